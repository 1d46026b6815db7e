/*
 * Builds the settings popup: a main page of rows and three further pages, stacked in one masked
 * body. AddPage gives each page a slide, stored in the popup, and returns an inner content node
 * for a builder to fill. The builders of the three further pages put their controller on the
 * content's parent, the node that slides, and return it for the popup to keep. The main page's
 * rows and tiles call the popup's handlers, while the controls of the other pages call their own
 * controllers.
 */
#include <boost/describe/enum_to_string.hpp>

#include "engine/assets/atlas.h"
#include "engine/canvas/toggle.h"
#include "engine/skeleton/skeleton_graphic.h"
#include "layouts/kit/kit.h"
#include "lobby/options/data_sync_ui.h"
#include "lobby/options/language_change_ui.h"
#include "lobby/options/option_popup.h"
#include "lobby/options/sound_option_ui.h"
#include "ui/effects/appear_disappear_move_object.h"

namespace KVRT {
namespace {

using namespace kit;

constexpr Vec2 kFrameSize{656, 920};
// Rows are 10 apart. The main page's five rows, which start at 8, end at 8 + 4 * 118 + 108 = 588.
constexpr float kRowHeight = 108, kRowPitch = 118;
constexpr Color kGrey = Color::Hex(0x8A84A3);

// A page's content goes out like a light while the next one slides in.
Node& AddPage(Node& body, std::string name, Ref<AppearDisappearMoveObject>& slide, float side) {
    Node& page = Group(body, std::move(name));
    Node& content = Group(page, "Content");
    // The slide sits on the outer node and lists just the content for switching on and off, so a
    // controller that a builder adds to the outer node is not switched with it.
    slide = page.Add<AppearDisappearMoveObject>();
    // A full frame width to the side, -656 for the main page and 656 for the others, takes a page
    // right out of the body.
    slide->_disAppearPosition = {side * kFrameSize.x, 0};
    slide->_tweenType = Ease::OutCubic;
    slide->_directOnOffObj = {content};
    return content;
}

// A sign on a coloured tile and a caption, along the top of a card.
void AddHeading(NodeArg card, std::string key, std::string_view icon, Color color) {
    // Tile and caption share a middle line, 51 below the card's top: the caption's band starts at
    // 21 and is 60 high.
    Image& tile = Plate(card, "Tile", At(Align::TopLeft, {54, -51}, {68, 68}), color, 20);
    Picture(tile, "Icon", icon, Fill(13));
    Label(card, "Label", std::move(key), TopBand(21, 60, 106, 200), kBody.Sized(30).Left());
}

Node& AddRow(Node& page, std::string name, int index, std::string key, std::string_view icon, Color color,
             Action<> onClick) {
    // The index alone sets the place: row 3 starts at 8 + 3 * 118 = 362 below the parent's top.
    const ButtonParts row =
        Pressable(page, std::move(name), TopBand(8 + float(index) * kRowPitch, kRowHeight), onClick);
    ForTutorial(row.node);
    Node& face = row.face;
    Card(face, "Card", Fill());
    AddHeading(face, std::move(key), icon, color);
    // Callers get the face, not the pressable's node, so the arrows, values and switches they add
    // are drawn over the card.
    return face;
}

Node& WithArrow(Node& row) {
    Picture(row, "Arrow", "Kit/next", At(Align::Right, {-42, 3}, {34, 34}), kSoftInk);
    return row;
}

SkeletonGraphic& AddSwitch(Node& row) {
    return Group(row, "Switch", At(Align::Right, {-76, 3})).Add<SkeletonGraphic>("Lobby/Switch");
}

void BuildMainPage(Node& page, OptionPopup& popup) {
    // The counter lives in the lambda, which is why it is mutable, and goes up by one with each
    // call. The rows therefore stand in the order of the calls below, and moving a call moves its
    // row.
    auto next = [&, index = 0](std::string name, std::string key, std::string_view icon, Color color,
                               void (OptionPopup::*onClick)()) mutable -> Node& {
        return AddRow(page, std::move(name), index++, std::move(key), icon, color, Bind(popup, onClick));
    };
    WithArrow(next("Sound", "OPTION_SOUND", "Kit/speaker", kCoral, &OptionPopup::OnClickChangeVolume));

    Node& language =
        WithArrow(next("Language", "OPTION_LANGUAGE", "Kit/globe", kSky, &OptionPopup::OnClickChangeLanguage));
    popup._curLanguageTxt =
        Value(language, "Current", At(Align::Right, {-190, 3}, {240, 60}), kBody.Colored(kSoftInk).Right());

    Node& data = WithArrow(next("Data", "OPTION_DATA", "Kit/upload", kViolet, &OptionPopup::OnClickDataSync));
    popup._autoSaveIconImg = Picture(data, "AutoSaveIcon", "", At(Align::Right, {-108, 3}, {72, 56}));
    // The on sprite comes first and the off sprite second; only their order tells them apart.
    popup._autoSaveIconSprites = {LoadSprite("Options/sync_on"), LoadSprite("Options/sync_off")};
    // The badge sits at the upper right corner of the heading's tile, which is at 54 + 34 = 88
    // across and 51 - 34 = 17 down.
    popup._noticeIcon = Badge(data, "Notice", At(Align::TopLeft, {86, -20})).node;

    popup._vibrateToggle =
        AddSwitch(next("Vibrate", "OPTION_VIBRATE", "Kit/vibrate", kMint, &OptionPopup::OnClickVibrate));
    popup._localPushToggle =
        AddSwitch(next("Push", "OPTION_PUSH", "Kit/bell", Color::Hex(0xFFAE34), &OptionPopup::OnClickLocalPushAllow));

    // Tiles 294 wide, centred 153 to either side of the middle, leave 12 between them. Their lower
    // edge is at 138 - 64 = 74, clear of the text lines below, which reach up to 52.
    TileButton(page, "Restore", "OPTION_RESTORE", "Kit/bag", Tone::Quiet, At(Align::Bottom, {-153, 138}, {294, 128}),
               Bind(popup, &OptionPopup::OnClickRestore));
    TileButton(page, "Support", "OPTION_SUPPORT", "Kit/mail", Tone::Quiet, At(Align::Bottom, {153, 138}, {294, 128}),
               Bind(popup, &OptionPopup::OnClickBtn_CustomerCenter));
    popup._IDTxt = Value(page, "Account", BottomBand(12, 40, 12, 300), kCaption.Left());
    popup._gameVersionTxt = Value(page, "Version", BottomBand(12, 40, 300, 12), kCaption.Right());
}

engine::Slider& AddVolume(Node& page, std::string name, float top, std::string key, std::string_view icon, Color color,
                          Action<> onRelease) {
    // The card's name is made from a copy of `name`, so this must come before `name` is moved into
    // the slider.
    Image& card = Card(page, name + "Card", TopBand(top, 204));
    AddHeading(card, std::move(key), icon, color);
    auto& slider = kit::Slider(card, std::move(name), BottomBand(24, 80, 28), color);
    // There is no release event here: a return to the Normal state stands for one. The callback
    // thus runs on any change to Normal, not just after a drag, and it gets no value, so the
    // handler has to read the slider.
    slider.onStateChanged.Add([onRelease](Selectable::State state) {
        if (state == Selectable::State::Normal) onRelease();
    });
    return slider;
}

SoundOptionUI& BuildSoundPage(Node& page) {
    // `page` must be the content node from AddPage: its parent is the sliding page, where the
    // controller goes.
    auto& sound = page.Parent()->Add<SoundOptionUI>();
    Group(page, "Band", At(Align::Top, {0, -270})).Add<SkeletonGraphic>("Lobby/Gramophone", "Idle");
    sound._noteVolume = AddVolume(page, "NoteVolume", 300, "OPTION_NOTE_VOLUME", "Kit/notes", kViolet,
                                  Bind(sound, &SoundOptionUI::NoteVolumeChange));
    sound._effectVolume = AddVolume(page, "EffectVolume", 520, "OPTION_EFFECT_VOLUME", "Kit/speaker", kCoral,
                                    Bind(sound, &SoundOptionUI::EffectVolumeChange));
    Label(page, "Hint", "OPTION_SOUND_HINT", BottomBand(20, 60), kCaption);
    // Both lists have four entries, one wait for each sound, 0.82 in all. Keep their lengths equal
    // when adding a sound.
    sound._fXSounds = {FXSound::C3_6, FXSound::E3_6, FXSound::G3_6, FXSound::C4_6};
    sound._waitTime = {0.14f, 0.14f, 0.14f, 0.4f};
    return sound;
}

LanguageChangeUI& BuildLanguagePage(Node& page) {
    auto& languages = page.Parent()->Add<LanguageChangeUI>();
    auto& group = page.Add<ToggleGroup>();
    // Walks the values from 0 up to Max, so the languages must be numbered without gaps. Each one
    // must also be described to Boost, or its toggle gets the default name.
    for (int i = 0; i < int(LanguageType::Max); ++i) {
        // Two columns, filled left then right, with rows 87 apart. Number 5 is odd and goes right,
        // in row 5 / 2 = 2, at -48 - 174 = -222. The integer division is what pairs the
        // neighbours.
        const Place place = At(Align::Top, {i % 2 == 0 ? -153 : 153, -48 - i / 2 * 87}, {294, 80});
        const auto choice = BareToggle(page, boost::describe::enum_to_string(LanguageType(i), ""), place);
        // The shared group keeps two languages from being on at once.
        choice.toggle.SetGroup(group);
        Image& plate = Card(choice.off, "Card", Fill());
        Picture(choice.off, "Ring", "Kit/circle", At(Align::Left, {40, 3}, {34, 34}), kSand);
        Picture(choice.on, "Card", "Kit/card", Fill(), Color::Hex(0xC4F5E6));
        Picture(Picture(choice.on, "Dot", "Kit/circle", At(Align::Left, {40, 3}, {40, 40}), Color::Hex(0x1FAF8C)),
                "Tick", "Kit/check", Fill(8));
        // The label is on the face common to both looks, so it stays when the ring gives way to
        // the tick. The plate stored with it is the off look's card.
        CommonText& label = Value(choice.face, "Label", Fill(72, 0, 12, 6), kBody.Left());
        languages._toggleGroup.push_back({LanguageType(i), choice.toggle, label, plate});
    }
    languages._disalbeColor = kGrey;
    languages._toggleDisalbeColor = kSand;
    Button(page, "Confirm", "OPTION_LANGUAGE_CONFIRM", Tone::Mint, At(Align::Bottom, {0, 56}, {420, 96}),
           Bind(languages, &LanguageChangeUI::OnClickConfirm));
    return languages;
}

// The parts of one summary card that change with the data, so that one builder can serve both
// cards and the caller can wire each to its own fields.
struct Summary {
    Ref<Image> icon;
    Ref<Text> floor, gold, ruby, ticket;
};

Summary AddSummary(Node& page, std::string name, float x, std::string key, std::string_view icon) {
    Image& card = Card(page, std::move(name), At(Align::Top, {x, -208}, {294, 400}));
    // Sets the icon only; the text references stay empty until they are assigned below.
    Summary summary{Picture(card, "Icon", icon, At(Align::Top, {0, -60}, {104, 84}))};
    Label(card, "Title", std::move(key), TopBand(106, 40, 12), kBody.Sized(30));
    summary.floor = Value(card, "Floor", TopBand(148, 36, 12), kCaption);
    // Wells are 52 high and their tops 60 apart; the last ends at 318 + 52 = 370, inside the
    // card's 400. The well's name is built before `goods` is moved into the value.
    const auto amount = [&](std::string goods, std::string_view picture, float top) -> Text& {
        Image& well = Pill(card, goods + "Well", TopBand(top, 52, 24), kCream);
        Picture(well, "Icon", picture, At(Align::Left, {30, 0}, {48, 48}));
        return Value(well, std::move(goods), Fill(64, 0, 24, 0), kBody.Right());
    };
    summary.gold = amount("Gold", "Icons/gold", 198);
    summary.ruby = amount("Ruby", "Icons/ruby", 258);
    summary.ticket = amount("Ticket", "Icons/ticket", 318);
    return summary;
}

DataSyncUI& BuildDataPage(Node& page) {
    auto& data = page.Parent()->Add<DataSyncUI>();
    const Summary local = AddSummary(page, "Local", -153, "OPTION_DATA_LOCAL", "Options/device");
    data._local_userLv = local.floor;
    data._local_goldCount = local.gold;
    data._local_rubyCount = local.ruby;
    data._local_ticketCount = local.ticket;
    const Summary cloud = AddSummary(page, "Cloud", 153, "OPTION_DATA_CLOUD", "");
    data._serverInfoIcon = cloud.icon;
    data._cloud_userFloorLv = cloud.floor;
    data._cloud_goldCount = cloud.gold;
    data._cloud_rubyCount = cloud.ruby;
    data._cloud_ticketCount = cloud.ticket;
    data._platformIconSprites = {LoadSprite("Options/cloud")};

    data._upLoadBtnIcon =
        Button(page, "Upload", "OPTION_DATA_UPLOAD", Tone::Mint, At(Align::Top, {-153, -472}, {294, 92}),
               Bind(data, &DataSyncUI::OnClickUpLoad), "Options/cloud")
            .icon;
    const auto download =
        Button(page, "Download", "OPTION_DATA_DOWNLOAD", Tone::Sky, At(Align::Top, {153, -472}, {294, 92}),
               Bind(data, &DataSyncUI::OnClickDownLoad), "Options/device");
    data._downLoadBtnImage = download.plate;
    // The usual plate comes first, the switched-off one second. Plate, outline and both colours
    // are handed over so that the controller can change the button's whole look.
    data._downLoadBtnSprietes = {LoadSprite("Kit/button_sky"), LoadSprite("Kit/button_off")};
    // The label must carry an Outline, as the next line dereferences it. Its colour is read while
    // the button still has its usual look, and is the one to go back to after gray.
    data._btnOutline = download.label->GetComponent<Outline>();
    data._blueColor = data._btnOutline->GetColor();
    data._grayColor = kGrey;

    // AddRow counts from its parent's top, so this group moves row 0 down to 536 + 8 = 544, below
    // the two buttons, which end at 472 + 46 = 518.
    Node& lower = Group(page, "Lower", Fill(0, 536, 0, 0));
    data._AutoSaveToggle = AddSwitch(AddRow(lower, "AutoSave", 0, "OPTION_DATA_AUTO", "Kit/retry", kViolet,
                                            Bind(data, &DataSyncUI::OnClickAutoSave)));
    Label(page, "Hint", "OPTION_DATA_HINT", BottomBand(20, 130, 16), kCaption);
    return data;
}

void BuildOptionPopup(Node& root) {
    auto& popup = root.Add<OptionPopup>();
    const auto frame = PopupFrame(root, At({0, -20}, kFrameSize), "OPTION_TITLE", Bind(popup, &OptionPopup::Close));
    popup._bgImage = frame.backdrop;
    popup._bgAlphaMaxValue = frame.backdrop.Alpha();
    popup.objMainUIGroup = frame.group;
    // Hangs from the frame's group and not from the body, whose mask would cut it: it sticks out
    // 12 to the left of the frame and 18 above it. One button serves all the pages.
    popup._backBtnObj = RoundButton(frame.group, "Back", "Kit/back", Tone::Violet,
                                    At(Align::TopLeft, {26, -20}, {76, 76}), Bind(popup, &OptionPopup::OnClickBack))
                            .node;

    // Hides the pages that wait beside the body, and the part of a moving page that is past its
    // edge.
    frame.body.Add<RectMask>();
    // AddPage runs before the builder it feeds and sets the slide in the popup through the
    // reference. The main page is added first, so the others are drawn over it as they slide in.
    BuildMainPage(AddPage(frame.body, "MainOptions", popup._mainMoveGroup, -1), popup);
    popup._dataSyncUI = BuildDataPage(AddPage(frame.body, "DataPage", popup._dataMoveGroup, 1));
    popup._languageChangeUI = BuildLanguagePage(AddPage(frame.body, "LanguagePage", popup._languageMoveGroup, 1));
    popup._soundOptionUI = BuildSoundPage(AddPage(frame.body, "SoundPage", popup._soundMoveGroup, 1));
    ForTutorialWithin(frame.group);
}

const TemplateRegistration kOptionPopup{OptionPopup::kAddress, BuildOptionPopup};

} // namespace
} // namespace KVRT
