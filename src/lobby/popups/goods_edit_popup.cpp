/*
 * Collects typed amounts as text and writes them to the player's data only on confirm. Open resets
 * everything through Init, each finished edit lands in _values under its field's index, and
 * OnClickConfirm parses, stores and saves before it sends the player back to the lobby. The game
 * service field has its own path through OnClickGameService.
 */
#include "lobby/popups/goods_edit_popup.h"

#include <charconv>
#include <optional>

#include "core/scene/fade_in_out.h"
#include "core/scene/scene_loader.h"
#include "data/save/off_line_data_manager.h"
#include "data/state/data_manager.h"
#include "engine/canvas/text_field.h"
#include "services/device/game_service_manager.h"
#include "ui/top_bar/common_top_ui_popup.h"

namespace KVRT {
namespace {

// The order is shared with the fields array in Init and with _values, so a change here has to be
// made there too.
enum Field { kGold, kRuby, kTicket, kMaterial1, kMaterial2, kMaterial3, kMaterial4 };

// Nothing for a text that is not a whole decimal number, so that a slip of the keyboard changes nothing.
std::optional<int> WholeNumber(const std::string& text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Both checks are needed: "12a" parses as 12 but stops before the end, while an empty text or
    // a number too large for int reports an error. A minus sign passes, so "-5" gives -5.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

} // namespace

void GoodsEditPopup::Open() {
    Init();
    Show();
}

void GoodsEditPopup::Init() {
    _isChangeValue = _confirmOneTimeCheck = false;
    _values = {};
    _gameserviceValue.clear();
    const std::array fields{_goldInputField,       _rubyInputField,       _ticketInputField,    _materialInputField_1,
                            _materialInputField_2, _materialInputField_3, _materialInputField_4};
    for (int field = 0; field < int(fields.size()); ++field) {
        fields[field]->SetText("");
        // Init runs at each opening, so without this the handlers would pile up.
        fields[field]->onEndEdit.Clear();
        fields[field]->onEndEdit.Add(Bind(this, &GoodsEditPopup::OnGoodsEdited, field));
    }
    _gameService->SetText("");
    _gameService->onEndEdit.Clear();
    _gameService->onEndEdit.Add(
        Bind(this, [](GoodsEditPopup& self, const std::string& text) { self._gameserviceValue = text; }));
}

void GoodsEditPopup::OnGoodsEdited(int field, const std::string& text) {
    _values[field] = text;
    _isChangeValue = true;
}

void GoodsEditPopup::OnClickConfirm() {
    if (std::exchange(_confirmOneTimeCheck, true)) return;
    if (_isChangeValue) {
        auto& player = DataManager::PlayerInfo;
        for (int field = 0; field < int(_values.size()); ++field) {
            const std::optional<int> value = WholeNumber(_values[field]);
            // A field left alone is still empty, so the player keeps that amount.
            if (!value) continue;
            switch (field) {
                case kGold: player.SetRealGold(*value); break;
                case kRuby: player.SetRealRuby(*value); break;
                case kTicket: player.SetRealTicket(*value); break;
                // Materials count from 1: field 4 is kMaterial2, and 4 - 3 + 1 gives 2.
                default: player.MaterialInfo.SetMaterialCount(field - kMaterial1 + 1, *value); break;
            }
        }
        OffLineDataManager::Instance().SaveGameData(false);
        if (const auto topBar = CommonTopUIPopup::Instance()) topBar->DisappearTopUI();
        auto& loader = *SceneLoader::Instance();
        loader._loadsceneType = SceneType::Lobby;
        loader._useLoadScene = false;
        FadeInOut::Instance()->FadeOut();
    }
    Close();
}

void GoodsEditPopup::OnClickGameService() {
    GameServiceManager::Instance().UpdateAchievements(WholeNumber(_gameserviceValue).value_or(0));
}

} // namespace KVRT
