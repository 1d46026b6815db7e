/*
 * Builds the cells of the song list and of the liked songs, and offers the mode colours and ad
 * icons to other popups. Both cells start hidden and share one view, put together in layers:
 * backgrounds, the song's identity, the controls of a playable song, the secret lock and the
 * hearts. The full list's cell then adds its lock, previews and group title. Everything is handed
 * over through fields of the view and the item, and later steps read what earlier ones stored, so
 * the order of the calls matters.
 */
#include "layouts/lobby/song_row_layout.h"

#include "engine/assets/atlas.h"
#include "engine/platform/settings.h"
#include "engine/skeleton/skeleton_graphic.h"
#include "lobby/music/music_like_scroll.h"
#include "lobby/music/music_list_scroll_controller.h"
#include "lobby/music/music_list_scroll_item.h"
#include "lobby/music/music_preview_button.h"
#include "lobby/music/song_play_road.h"

namespace KVRT {
namespace {

using namespace kit;

// Texts start this far from the left edge. The lower line is measured down from the row's middle
// and carries the stars, the key and the hints.
constexpr float kTextLeft = 140, kLowerLine = -32;
const Place kCard = Fill(0, 2, 0, 6);
const Place kSleeve = At(Align::Left, {68, 3}, {110, 110});
// Measured from the right edge, the button covers 13 to 163 and the heart 182 to 230. Texts on the
// lower line that stop 232 or more from that edge therefore stay clear of both.
const Place kMainButton = At(Align::Right, {-88, 2}, {150, 100});
const Place kLike = At(Align::Right, {-206, kLowerLine + 4}, {48, 48});
constexpr float kLooksLeft = 246; // from the right
// The centre lies 206 from the right and half the width is 40, so the left edge falls exactly on
// kLooksLeft, where title and artist end.
const Place kLooks = At(Align::Right, {-kLooksLeft + 40, 34}, {80, 72});
const Place kChartPreview = At(Align::Right, {-286, kLowerLine + 4}, {52, 52});

// Keeps the order of the paths, so a picture's position in the result is its position in the list.
SongRowView::Sprites Sprites(std::initializer_list<const char*> paths) {
    SongRowView::Sprites sprites;
    for (const char* path : paths) sprites.push_back(LoadSprite(path));
    return sprites;
}

Node& AddCell(Node& content, std::string name) {
    return Hidden(Group(content, std::move(name), TopBand(0, kSongRowHeight)));
}

// The three backgrounds each fill the whole view, so of those shown together the last would cover
// the others. A normal song has five sleeves to choose from, the other kinds one each.
void AddKinds(SongRowView& view) {
    Node& normal = Card(view, "Normal", Fill()).GetNode();
    Node& special = Picture(view, "Special", "Kit/card", Fill(), Color::Hex(0xFFF3CF)).GetNode();
    Node& secret = Picture(view, "Secret", "Kit/card", Fill(), Color::Hex(0xEEE9FF)).GetNode();
    view._kinds = {{{normal, Sprites({"Music/sleeve_sun", "Music/sleeve_coral", "Music/sleeve_sky", "Music/sleeve_mint",
                                      "Music/sleeve_violet"})},
                    {special, Sprites({"Music/sleeve_special"})},
                    {secret, Sprites({"Music/sleeve_secret"})}}};
    // The glitter hangs from its background, so it shows and hides with that kind, and it lies
    // behind the main button added later at the same place.
    for (Node* kind : {&special, &secret}) {
        view._syncSpineObjects.push_back(Group(*kind, "Glitter", kMainButton).Add<SkeletonGraphic>("Music/Glitter"));
    }
}

void AddIdentity(SongRowView& view) {
    view._sleeveImg = Picture(view, "Sleeve", "", kSleeve);
    Picture(view._sleeveImg, "Disc", "Icons/disc", Fill(8));
    Image& tag = Plate(view._sleeveImg, "Tag", At(Align::TopLeft, {14, -10}, {42, 32}), kWhite, 12);
    view._MusicIndextxt = Value(tag, "Number", Fill(), kBody.Sized(22));
    Image& badge = Picture(view._sleeveImg, "Badge", "Kit/circle", At(Align::BottomRight, {-13, 15}, {44, 44}));
    view._instrumentImg = Picture(badge, "Instrument", "", Fill(5));
    view._instruments = {{LoadSprite("Icons/guitar"), Color::Hex(0x94602F), Color::Hex(0x94602F)},
                         {LoadSprite("Icons/piano"), kSoftInk, kInk}};
    // AddSecretLock colours its count with this value, so it must be set before that call.
    view._specialIndexColor = Color::Hex(0x5B41E0);

    // The title ends where the looks button begins: room for the longest title of every language at its smallest.
    view._MusicTitletxt = Value(view, "Title", TopBand(10, 40, kTextLeft, kLooksLeft), kBody.Sized(30).Left());
    // A long title shrinks from 30 down to 22 at the least.
    view._MusicTitletxt->SetBestFit(22);
    view._MusicSingertxt = Value(view, "Artist", TopBand(47, 30, kTextLeft, kLooksLeft), kCaption.Left());
}

void AddPlayable(SongRowView& view, Action<> play) {
    view._unlockGroup = Group(view, "Open");
    for (int i = 0; i < 3; ++i) {
        // The centres fall at 159, 202 and 245, so the last star ends at 266. The two look icons
        // follow, from 273 to 303 and from 305 to 335; they hang from the view and not from the
        // open group, so hiding that group leaves them.
        const Place slot = At(Align::Left, {kTextLeft + 19 + 43 * float(i), kLowerLine}, {42, 42});
        view._starIconImg.push_back(Picture(view._unlockGroup, fmt::format("Star{}", i + 1), "", slot));
    }
    // After the stars, the looks that the song's objects give.
    view._themaObj =
        Picture(view, "Theme", "Icons/recipe_theme", At(Align::Left, {kTextLeft + 148, kLowerLine}, {30, 30}))
            .GetNode();
    view._noteSkinObj =
        Picture(view, "NoteSkin", "Icons/recipe_skin", At(Align::Left, {kTextLeft + 180, kLowerLine}, {30, 30}))
            .GetNode();
    // Each set has one empty picture and four filled ones, stars first and crowns second, although
    // the row has only three slots.
    view._starLooks = {
        {{LoadSprite("Icons/star_empty"), Sprites({"Music/star_1", "Music/star_2", "Music/star_3", "Music/star"})},
         {LoadSprite("Icons/crown_empty"),
          Sprites({"Music/crown_1", "Music/crown_2", "Music/crown_3", "Music/crown"})}}};

    const auto button =
        PriceButton(view._unlockGroup, "Play", "BUTTON_PLAY", "Icons/gold", Tone::Mint, kMainButton, play);
    ForTutorial(button.node);
    view._costTxt = button.amount;
    // Every button that can stand in the main place is added to this list with its colours for
    // both modes.
    view._playButtons.push_back(ModeColors(button, Tone::Mint, Tone::Coral));
}

void AddSecretLock(SongRowView& view) {
    // The key ends at 174 and the count starts at 180. The count stops 232 from the right, 2 short
    // of the heart's left edge.
    view._secretLockGroup = Group(view, "SecretLock");
    Picture(view._secretLockGroup, "Key", "Icons/gold_key", At(Align::Left, {kTextLeft + 16, kLowerLine}, {36, 36}));
    // Up to the heart: the count says what it counts in every language.
    view._remainAdTxt = Value(view._secretLockGroup, "Remain", MiddleBand(kLowerLine, 34, kTextLeft + 40, 232),
                              kCaption.Colored(view._specialIndexColor).Left());
}

// Beside the title: opens the collection book for this song.
void AddLooks(SongRowView& view, Action<> looks) {
    const auto button = Pressable(view, "Looks", kLooks, std::move(looks));
    ForTutorial(button.node);
    Picture(button.face, "Book", "Collection/book", At({0, 0}, {44, 44}));
}

// Without `like`, the heart can only be taken away.
SongRowView& AddSongView(Node& cell, Action<> play, Action<> looks, Action<> unlike, Action<> like = {}) {
    // The backgrounds come first so that all the rest is drawn over them. The hearts come last.
    auto& view = Group(cell, "View", kCard).Add<SongRowView>();
    AddKinds(view);
    AddIdentity(view);
    AddLooks(view, std::move(looks));
    AddPlayable(view, std::move(play));
    AddSecretLock(view);

    // Both hearts stand at the same place, one for each state.
    const auto heart = [&](const char* name, const char* picture, Action<> onClick) -> Node& {
        const auto button = Pressable(view, name, kLike, std::move(onClick));
        Picture(button.face, "Heart", picture, Fill());
        return button.node;
    };
    // Off names the state and not the action: this is the empty heart, and pressing it likes the
    // song. It is built even when no like action was given, so the view has both nodes in either
    // list.
    view._likeOffBtnObject = heart("Like", "Icons/heart_empty", std::move(like));
    view._likeOnBtnObject = heart("Unlike", "Icons/heart", std::move(unlike));
    return view;
}

// Needs the item's view to be set already. The press goes to the same handler as the video
// button's.
ButtonParts AddRubyButton(NodeArg parent, std::string name, std::string key, MusicListScrollItem& item) {
    const auto button = PriceButton(parent, std::move(name), std::move(key), "Icons/ruby", Tone::Sky, kMainButton,
                                    Bind(item, &MusicListScrollItem::OnClickPlayAD));
    // The price shown comes from the constant in SongPlayRoad, so the number is not repeated here.
    button.amount->SetText(std::to_string(SongPlayRoad::kAdPlayRuby));
    item._view->_playButtons.push_back(ModeColors(button, Tone::Sky, Tone::Violet));
    return button;
}

// The padlock of a button whose rubies stand for a video, or the crown of a player who needs none: beside the crown
// the button plays for nothing, so it says only what it does, where the price stood.
AdButtonIcons AddFreeForVip(MusicListScrollItem& item, const ButtonParts& button, std::string key) {
    AdButtonIcons icons = AddAdIcons(button.face, At(Align::TopRight, {-10, -6}, {40, 40}), "Icons/padlock");
    // The amount's parent is listed and not the amount alone, so whatever stands beside the number
    // goes with it.
    icons._price = {button.label->GetNode(), button.amount->GetNode().Parent()};
    CommonText& free = Label(button.face, "Free", std::move(key), MiddleBand(0, 44, 12), CaptionOn(Tone::Sky, 32));
    icons._free = free.GetNode();
    // ModeColors gathered the button's outlines before this caption existed, so its outline is
    // added by hand. The last entry is the right one only because AddRubyButton has just appended
    // it; nothing may be appended in between.
    item._view->_playButtons.back().outlines.push_back(free.GetComponent<Outline>());
    return icons;
}

// Plays a video for the song, or the crown of a player who needs none.
AdButtonIcons AddVideoButton(SongRowView& view, NodeArg parent, std::string name, std::string key, Action<> onClick) {
    const auto video = TileButton(parent, std::move(name), std::move(key), "", Tone::Sky, kMainButton, onClick);
    // The tile's own icon is switched off, and the ad icons take the room above the label.
    video.icon->SetActive(false);
    view._playButtons.push_back(ModeColors(video, Tone::Sky, Tone::Violet));
    return AddAdIcons(video.face, At({0, 19}, {48, 48}), "Kit/video");
}

// The channel edition pays rubies where the ordinary edition watches a video.
AdButtonIcons AddPlayForVideo(MusicListScrollItem& item, NodeArg parent, std::string name, std::string key) {
    // Without the setting the ordinary edition applies, and the button plays a video.
    if (!Settings::Get<bool>("channel/edition", false)) {
        return AddVideoButton(*item._view, parent, std::move(name), std::move(key),
                              Bind(item, &MusicListScrollItem::OnClickPlayAD));
    }
    // Name and key are copied here, not moved as above, because the key is used twice: for the
    // button and again for the free caption.
    return AddFreeForVip(item, AddRubyButton(parent, name, key, item), key);
}

void AddLock(MusicListScrollItem& item) {
    Node& lock = Group(item._view, "Lock");
    item._view->_lockGroup = lock;
    item._unlockTxt = Value(lock, "Hint", MiddleBand(kLowerLine - 2, 52, kTextLeft, 236), kCaption.Sized(22).Left());

    // The closed plate and the highlight button cover the same place. The highlight is added
    // later, so it is drawn on top if both show.
    item._normalLock = Plate(lock, "Closed", kMainButton, kSand, 26).GetNode();
    item._lockIconImg = Picture(item._normalLock, "Tower", "", At({-22, 0}, {80, 80}));
    Picture(item._normalLock, "Padlock", "Icons/padlock", At({36, -8}, {56, 56}));

    item._highlightIcons = AddPlayForVideo(item, lock, "Highlight", "BUTTON_HIGHLIGHT");
    // AddPlayForVideo returns only the icons, so the button is looked up by name. The name must
    // match the one passed above, and the button must already exist.
    item._specialLock = lock.Find("Highlight");
}

void AddPreviews(MusicListScrollItem& item) {
    // Puts a sign on a cream disc in the middle of the button, so that it stays readable over the
    // sleeve.
    const auto label = [](const ButtonParts& button, const char* sign) {
        Picture(Picture(button.face, "Label", "Kit/circle", At({0, 0}, {46, 46}), kCream), "Sign", sign, Fill(7), kInk);
    };
    // Listen and stop both cover the whole sleeve, one for the idle clip and one for the playing
    // clip.
    const auto listen =
        Pressable(item._view, "Listen", kSleeve, Bind(item, &MusicListScrollItem::OnClickPreviewMusicPlay));
    label(listen, "Kit/headphones");
    item._clipIdleGroup = listen.node;
    // Stopping is bound to the list and not to this item, so the item's list must be set before
    // this runs.
    const auto stop =
        Pressable(item._view, "Stop", kSleeve, Bind(item._list, &MusicListScrollController::StopPrevMusic));
    Group(stop.face, "Waves", At({0, 0})).Add<SkeletonGraphic>("Music/Listening", "Idle");
    label(stop, "Kit/stop");
    item._clipPlayingGroup = stop.node;

    // No action is passed here; the preview component receives the button itself. Hanging from the
    // open group, the preview hides with it when the song is locked.
    const auto chart = Pressable(item._view->_unlockGroup, "Preview", kChartPreview);
    auto& preview = chart.node.Add<MusicPreviewButton>();
    Picture(chart.face, "Plate", "Kit/circle", Fill(), Color::Hex(0xE4DEF1));
    preview.button = chart.button;
    preview.outlineImage = Picture(chart.face, "Ring", "Kit/ring", Fill(), kViolet);
    // The ring is filled radially from the top, so a part of it can be drawn.
    preview.outlineImage->SetFill(Image::Fill::RadialTop);
    preview.image = Picture(chart.face, "Sign", "Kit/play", Fill(11), kViolet);
    preview.playSprite = LoadSprite("Kit/play");
    preview.pauseSprite = LoadSprite("Kit/pause");
    item.previewButton = preview;
}

void AddGroupTitle(MusicListScrollItem& item) {
    // The centre lies 29 above the cell's top and the banner is 48 tall, so it covers 5 to 53
    // above the cell. The list has to leave that room over a cell that shows it.
    item._topImg = Picture(item, "GroupTitle", "Music/banner", At(Align::Top, {0, 29}, {440, 48}));
    item._lvTitleGroupObject = item._topImg->GetNode();
    item._groupTitletxt = Value(item._topImg, "Name", Fill(40, 0, 40, 4), kLight.Sized(26).Outlined());
    item._unlockTitle = {LoadSprite("Music/banner"), kWhite, Color::Hex(0xB8353F)};
    item._lockTitle = {LoadSprite("Music/banner_closed"), kWhite, kSoftInk};
}

} // namespace

// The order is clear, then challenge, for plates and outlines alike. Outlines are gathered at the
// time of the call, hidden ones included, so text added to the button later is missed. A tone
// whose caption has no outline makes value() throw.
ModeButtonLook ModeColors(const ButtonParts& button, Tone clear, Tone challenge) {
    return {button.plate,
            button.face.GetAllInChildren<Outline>(Search::All),
            {PlateOf(clear), PlateOf(challenge)},
            {CaptionOn(clear).outline.value(), CaptionOn(challenge).outline.value()}};
}

// All three icons take the same place, so showing more than one would stack them. Subscriber and
// Vip both show the crown; only the last picture is the caller's choice.
AdButtonIcons AddAdIcons(Node& face, Place place, std::string_view adIcon) {
    return {Picture(face, "Subscriber", "Icons/crown", place).GetNode(),
            Picture(face, "Vip", "Icons/crown", place).GetNode(), Picture(face, "Video", adIcon, place).GetNode()};
}

Node& AddSongCell(Node& content, MusicListScrollController& list) {
    Node& cell = AddCell(content, "Song");
    auto& item = cell.Add<MusicListScrollItem>();
    // Set before AddPreviews, which binds the stop button to it.
    item._list = list;
    // Both hearts call this one handler, for liking as well as for taking the like away.
    const Action<> bookMark = Bind(item, &MusicListScrollItem::OnClickBookMark);
    item._view = AddSongView(cell, Bind(item, &MusicListScrollItem::OnClickPlay),
                             Bind(item, &MusicListScrollItem::OnClickCustomCollection), bookMark, bookMark);

    // These icons belong to the secret song's button. The lock's highlight button has a set of its
    // own, stored on the item by AddLock.
    item._view->_adIcons = AddPlayForVideo(item, item._view->_secretLockGroup, "PlaySecret", "BUTTON_PLAY");
    AddLock(item);
    AddPreviews(item);
    AddGroupTitle(item);
    // On the sleeve's upper corner, clear of the title and the buttons on the right; a tap there still plays the clip.
    item._challengeMissionSpine =
        Group(item._view, "Mission", At(Align::TopLeft, {112, -22})).Add<SkeletonGraphic>("Music/MissionMark");
    return cell;
}

Node& AddLikedSongCell(Node& content, MusicLikeScrollController& list) {
    Node& cell = AddCell(content, "Liked");
    auto& item = cell.Add<MusicLikeScrollItem>();
    item._list = list;
    // The placeholder hangs from the cell beside the view and not inside it, so either can show
    // without the other.
    item._emptyGroup = Plate(cell, "Empty", kCard, kCream.WithAlpha(0.6f), 26).GetNode();
    Picture(item._emptyGroup, "Heart", "Kit/heart", At({0, 0}, {56, 56}), kSand);
    // No like action is passed, since a song in this list can only lose its heart.
    item._view = AddSongView(cell, Bind(item, &MusicLikeScrollItem::OnClickPlay),
                             Bind(item, &MusicLikeScrollItem::OnClickCustomCollection),
                             Bind(item, &MusicLikeScrollItem::OnClickLikeOff));

    // This list uses the video button directly and does not ask for the edition, so no ruby price
    // appears here.
    item._view->_adIcons = AddVideoButton(*item._view, item._view->_secretLockGroup, "PlaySecret", "BUTTON_PLAY",
                                          Bind(item, &MusicLikeScrollItem::OnClickAdVideo));
    return cell;
}

} // namespace KVRT
