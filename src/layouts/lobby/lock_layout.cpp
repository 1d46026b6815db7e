/*
 * Builds the notice and the padlock covers that bring it up. LockTile lays a second pressable over
 * a tile, so a press on the cover calls the notice's Show and not the tile's own action; the lock
 * component gets the tile's picture and the cover as its two looks. Several tiles can share one
 * notice, which must outlive their covers.
 */
#include "layouts/lobby/lock_layout.h"

#include "engine/canvas/canvas.h"
#include "lobby/buttons/lock_ui.h"

namespace KVRT {

using namespace kit;

LockedNoticeDisplay& AddLockedNotice(NodeArg parent, Place place) {
    Image& plate = Plate(parent, "LockedNotice", place, kInk.WithAlpha(0.94f), 26);
    Picture(plate, "Padlock", "Icons/padlock", At(Align::Left, {36, 0}, {40, 40}));
    Label(plate, "Text", "LOCKED_NOTICE", Fill(64, 6, 18, 6), kLight.Sized(24)).SetWrap(true);
    Node& node = plate.GetNode();
    auto& group = node.Add<CanvasGroup>(0);
    group.SetBlocksRaycasts(false);
    auto& notice = node.Add<LockedNoticeDisplay>();
    notice.canvasGroup = group;
    return notice;
}

template <class Lock>
Lock& LockTile(const ButtonParts& tile, int unlockedAt, LockedNoticeDisplay& notice) {
    auto& lock = tile.node.Add<Lock>();
    lock.unlockedAt = unlockedAt;
    // The tile must have been built with an icon: it is dereferenced here and again for the
    // padlock's place.
    lock.normal = tile.icon->GetNode();
    const ButtonParts cover = Pressable(tile.node, "Locked", Fill(), Bind(notice, &LockedNoticeDisplay::Show));
    // Where the tile's picture stands, which it replaces, clear of the caption below it.
    Node& padlock = Picture(cover.face, "Padlock", "Icons/padlock", Fill()).GetNode();
    const Node& picture = tile.icon->GetNode();
    padlock.SetAnchors(picture.AnchorMin(), picture.AnchorMax());
    padlock.SetOffsets(picture.OffsetMin(), picture.OffsetMax());
    lock.locked = cover.node;
    ForTutorial(cover.node);
    return lock;
}

// The template's body is in this source file, so a lock type used from another one has to be
// instantiated here, or the program will not link.
template LockUI& LockTile<LockUI>(const ButtonParts&, int, LockedNoticeDisplay&);
template MissionButtonLockUI& LockTile<MissionButtonLockUI>(const ButtonParts&, int, LockedNoticeDisplay&);

} // namespace KVRT
