/*
 * Builds a popup of eight rows, each with an icon beside a text field, and gives every field to
 * the popup through a member of its own. The rows share one list node and are placed by index
 * alone. The close control, the footer and the button in the last row only call the popup's
 * handlers; the layout itself reads no field.
 */
#include "engine/canvas/text_field.h"
#include "layouts/kit/kit.h"
#include "lobby/popups/goods_edit_popup.h"

namespace KVRT {
namespace {

using namespace kit;

constexpr float kRow = 76;

// Rows are 84 apart, kRow plus a gap of 8: row 2 runs from 168 to 244. Two rows with the same
// index would cover each other.
Ref<TextField> AddField(Node& list, std::string name, std::string_view icon, int row) {
    Node& line = Group(list, name, TopBand(row * (kRow + 8), kRow));
    Picture(line, "Icon", icon, At(Align::Left, {40, 0}, {56, 56}));
    Image& well = Plate(line, "Well", Fill(90, 4, 10, 4), kSand, 18);
    // Lets a press anywhere on the well reach the field, not just one on its text.
    well.SetRaycastTarget(true);
    auto& field = well.GetNode().Add<TextField>();
    // The largest number that nine digits can make, 999,999,999, still fits a signed 32-bit int.
    field.characterLimit = 9;
    field.SetParts(Value(well, "Text", Fill(20, 0, 20, 0), kBody.Left().Unfitted()));
    return field;
}

void BuildGoodsEdit(Node& root) {
    auto& popup = root.Add<GoodsEditPopup>();
    const PopupParts frame =
        PopupFrame(root, {600, 1080}, "GOODS_EDIT_TITLE", Bind(popup, &GoodsEditPopup::OnClickExit));
    popup._group = frame.group;
    popup._bg = frame.backdrop;
    Label(frame.body, "Hint", "GOODS_EDIT_HINT", TopBand(0, 50), kCaption.Sized(24));
    Node& list = Group(frame.body, "Fields", Fill(10, 60, 10, 120));
    popup._goldInputField = AddField(list, "Gold", "Icons/gold", 0);
    popup._rubyInputField = AddField(list, "Ruby", "Icons/ruby", 1);
    popup._ticketInputField = AddField(list, "Ticket", "Icons/ticket", 2);
    popup._materialInputField_1 = AddField(list, "Material1", "Icons/material_1", 3);
    popup._materialInputField_2 = AddField(list, "Material2", "Icons/material_2", 4);
    popup._materialInputField_3 = AddField(list, "Material3", "Icons/material_3", 5);
    popup._materialInputField_4 = AddField(list, "Material4", "Icons/material_4", 6);
    popup._gameService = AddField(list, "GameService", "Icons/trophy", 7);
    // Finds the row by the name given just above, so the two names must change together. The
    // button covers the field's right end, from 4 to 76 off the row's edge.
    RoundButton(*list.Find("GameService"), "SendAchievements", "Kit/upload", Tone::Sky,
                At(Align::Right, {-40, 0}, {72, 72}), Bind(popup, &GoodsEditPopup::OnClickGameService));

    Node& footer = Footer(frame);
    kit::Button(footer, "Exit", "CANCEL", Tone::Quiet, kFooterButton, Bind(popup, &GoodsEditPopup::OnClickExit));
    kit::Button(footer, "ConfirmGoods", "CONFIRM", Tone::Mint, kFooterButton,
                Bind(popup, &GoodsEditPopup::OnClickConfirm));
}

const TemplateRegistration kGoodsEdit{GoodsEditPopup::kAddress, BuildGoodsEdit};

} // namespace
} // namespace KVRT
