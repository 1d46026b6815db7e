#pragma once

#include <memory>
#include <vector>

#include "engine/tween/tween.h"
#include "ui/popup/popup_window.h"

namespace engine {
class Image;
class Sprite;
class Text;
} // namespace engine

namespace KVRT {

namespace GameMode {
class InGameThemaBGManager;
}
struct MusicNoteSkinInfoCSVData;
struct MusicThemaInfoCSVData;
struct RecipeInfoCSVData;
struct ShopCSVData;

// Before a paid song: a look not yet owned, from a pack of the shop, to play once for free. Either answer lets the
// song go on; only the play button makes it a special-chance play.
class CollectionPurchaseInducePopup : public PopupWindow {
public:
    WIRED(_group, _bg, _themaObj, _themaPreview, _noteObj, _noteSkinImg, _noteSkinImgSecond, _descTxt)
    static constexpr auto kAddress = "AssetBundle/Dynamic/Prefabs/Lobby/CollectionPurchaseInducePopup.prefab";

    // `onClosed` hears whether the look was taken.
    void Open(int recipeIndex, const ShopCSVData* shopitem, Action<bool> onClosed);
    void OnClickPlayMusic();
    void OnClose();
    // The back key plays on as a normal song, and leaves the offer for another day unmarked.
    void ClosePopUp(bool isUnconditional) override { Close(false); }

    Ref<Node> _themaObj, _noteObj;
    Ref<GameMode::InGameThemaBGManager> _themaPreview;
    Ref<Image> _noteSkinImg, _noteSkinImgSecond;
    Ref<Text> _descTxt;
    std::vector<Ref<Image>> _gradeStars; // one lit for each grade
    float _fadeTime = 1, _waitTime = 1, _themaWaitTime = 5;

private:
    Routine Init();
    Routine ThemaCycle();
    void NoteSkininit();
    void StartNoteSkinPreview();
    void StampRecipes(bool setLooks);
    void Close(bool isPlay);
    void Release();

    int _recipeIndex = 0;
    const ShopCSVData* _shopitem = nullptr;
    Action<bool> _onClosed;
    const RecipeInfoCSVData* _recipeData = nullptr;
    const MusicThemaInfoCSVData* _themaData = nullptr;
    const MusicNoteSkinInfoCSVData* _noteSkinData = nullptr;
    std::vector<std::shared_ptr<Sprite>> _useIconSprites;
    Tween _previewSequence;
    Task _initProcess, _themaCycle;
    bool _playBtnOneTimePushCheck = false;
};

} // namespace KVRT
