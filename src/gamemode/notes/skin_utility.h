/*
 * Holds sets of sprites for the note kinds, together with static state shared by the whole
 * program: the group now loaded and the skin index that is selected. A loaded group carries its
 * own index, so comparing the two shows whether the notes still need a change of skin.
 */
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "core/namespaces.h"

namespace engine {
class Sprite;
}

namespace KVRTUtility {

// Sprite sets that can re-dress a live note. The shipped skins are note templates instead.
class SkinUtility {
public:
    using SpritePtr = std::shared_ptr<Sprite>;

    struct TapNoteSkinInfo {
        SpritePtr NoteBase_Normal;
        std::vector<SpritePtr> NoteBase_SuccessAni;
    };
    struct StartNoteSkinInfo : TapNoteSkinInfo {};
    struct LongNoteSkinInfo {
        SpritePtr NoteBase_Start, NoteBase_Dot;
        SpritePtr Top_Normal, Center_Normal, Bottom_Normal;
        SpritePtr Top_Success, Center_Success, Bottom_Success;
        SpritePtr Top_Press, Center_Press, Bottom_Press;
    };
    struct MissNoteSkinInfo {
        SpritePtr NoteBase_Normal;
    };
    struct BonusNoteSkinInfo {
        SpritePtr NoteBase_Normal;
    };
    struct NoteSkinGroup {
        int Index;
        TapNoteSkinInfo TapNoteInfo;
        LongNoteSkinInfo LongNoteInfo;
        StartNoteSkinInfo StartNoteInfo;
        MissNoteSkinInfo MissNoteInfo;
        BonusNoteSkinInfo BonusNoteInfo;
    };

    static inline int DefaultSkinIndex = 0, SelectSkinIndex = 0;
    static inline std::optional<NoteSkinGroup> SelectNoteSkinGroup;

    // While no group is loaded, the default index stands in for the worn one. With default 0 and
    // selection 2 this is true, and it turns false once a group whose `Index` is 2 is stored.
    static bool IsChangedNoteSkin() {
        return (SelectNoteSkinGroup ? SelectNoteSkinGroup->Index : DefaultSkinIndex) != SelectSkinIndex;
    }
};

} // namespace KVRTUtility
