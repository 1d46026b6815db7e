/*
 * Builds the popup that lists songs to listen to, with one hidden row that the scroll controller
 * receives as its base cell. The builder makes the frame, then the scroll view with its
 * controller, and last the row, which needs the controller to point back to. The row's buttons
 * bind to the item component on the cell, and the item gets its labels, pictures and colours
 * through its fields. Row sizes are shared between the cell's layout and the controller's
 * settings.
 */
#include "engine/assets/atlas.h"
#include "engine/canvas/layout.h"
#include "engine/skeleton/skeleton_graphic.h"
#include "layouts/kit/kit.h"
#include "lobby/music/prev_music_list_popup.h"

namespace KVRT {
namespace {

using namespace kit;

// The cell is laid out with these heights and the list is given the same ones, so a change here
// reaches both.
constexpr float kRow = 120, kGroupTitle = 56;

Node& AddRow(Node& content, PrevMusicListScrollController& list) {
    Node& cell = Hidden(Group(content, "Song", TopBand(0, kRow)));
    auto& item = cell.Add<PrevMusicListScrollItem>();
    item._list = list;
    // The title band and the card share one cell. The card is 108 tall and stands 6 above the
    // foot, so in a cell of 120 it would lie under the title; with a title the cell needs 120 + 56
    // = 176.
    item._topGroupObject = Group(cell, "Group", TopBand(0, kGroupTitle));
    item._grouptxt = Value(item._topGroupObject, "Name", Fill(24, 6, 24, 6), kHeading.Sized(30).Left());

    // The song hangs from the cell's foot, so that it sits under the group's name when there is one.
    Image& card = Card(cell, "Card", BottomBand(6, kRow - 12, 16));
    item._uiObject = card.GetNode();
    Image& disc = Picture(card, "Number", "Kit/circle", At(Align::Left, {58, 0}, {76, 76}), kSand);
    // Both number labels fill the same disc, so if they showed together one would be drawn over
    // the other.
    item._MusicIndextxt_Normal = Value(disc, "Normal", Fill(), kHeading.Sized(30));
    item._MusicIndextxt = Value(disc, "Special", Fill(), kHeading.Sized(30));
    item._instrumentIcon = Picture(card, "Instrument", "Icons/piano", At(Align::Left, {124, 0}, {44, 44}));
    // Title and artist stand centred together, however many lines the title takes.
    Node& words = Column(card, "Words", Fill(156, 4, 200, 4), 2);
    // Title and artist both ask for the full area; the column has to control their heights for
    // them to stack as lines.
    words.Get<VerticalLayout>()->controlHeight = true;
    item._MusicTitletxt = Value(words, "Title", Fill(), kBody.Sized(item._titleSize).Left());
    item._MusicSingertxt = Value(words, "Artist", Fill(), kCaption.Sized(23).Left());
    item._MusicSingertxt->SetWrap(false);
    // The mark is centred 154 from the card's right edge and the Listen button 150, so the two
    // share a spot.
    item._playingMark = Hidden(Group(card, "Listening", At(Align::Right, {-154, 0})))
                            .Add<SkeletonGraphic>("Music/Listening", "Idle")
                            .GetNode();
    const auto listen = RoundButton(card, "Listen", "Kit/headphones", Tone::Mint, At(Align::Right, {-150, 0}),
                                    Bind(item, &PrevMusicListScrollItem::OnClickPreviewMusicPlay));
    ForTutorial(listen.node);
    const auto video = RoundButton(card, "PlayForVideo", "Kit/video", Tone::Sky, At(Align::Right, {-54, 0}),
                                   Bind(item, &PrevMusicListScrollItem::OnClickPlayAD));
    ForVideo(*video.icon);
    item._adButton = video.node;
    ForTutorial(item._adButton);

    // Guitar comes first and piano second. The special icons below are a copy of this array, so it
    // has to be filled before them.
    item._instrumentIconArray = {LoadSprite("Icons/guitar"), LoadSprite("Icons/piano")};
    item._instrumentSpecialIconArray = item._instrumentIconArray;
    item._guitarSinger = item._normalIndexGuitarColor = Color::Hex(0x94602F);
    item._pianoSinger = kSoftInk;
    item._normalIndexPianoColor = kInk;
    item._specialIndexColor = Color::Hex(0xB36F00);
    return cell;
}

void BuildPrevMusicList(Node& root) {
    auto& popup = root.Add<PrevMusicListPopup>();
    const PopupParts frame = PopupFrame(root, {660, 1000}, "PREV_MUSIC_TITLE", Bind(popup, &PrevMusicListPopup::Close));
    popup._group = frame.group;
    popup._bg = frame.backdrop;
    ForTutorial(frame.close->GetNode());
    popup._hint = Label(frame.body, "Hint", "PREV_MUSIC_HINT", TopBand(0, 60), kCaption.Sized(24));
    auto& scroll = ScrollView(frame.body, "List", Fill(0, 70, 0, 0));
    auto& list = scroll.GetNode().Add<PrevMusicListScrollController>();
    list._spacingHeight = 0;
    list._baseActiveMusicItemHeight = list._baseSpecialMusicItemHeight = kRow;
    list._groupTitleHeight = kGroupTitle;
    list._baseLineHeight = 30;
    // The row is built last, once the controller exists, because its item stores the controller.
    list._cellBase = AddRow(*scroll.content, list);
    popup._prevMusicListScrollController = list;
}

const TemplateRegistration kPrevMusicList{PrevMusicListPopup::kAddress, BuildPrevMusicList};

} // namespace
} // namespace KVRT
