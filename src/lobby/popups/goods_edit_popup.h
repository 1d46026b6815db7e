#pragma once

#include <array>
#include <string>

#include "ui/popup/popup_window.h"

namespace engine {
class TextField;
}

namespace KVRT {

// A developer's editor of the player's goods: typed amounts replace the real ones, and the lobby loads again.
class GoodsEditPopup : public PopupWindow {
public:
    WIRED(_group, _bg, _goldInputField, _rubyInputField, _ticketInputField, _materialInputField_1,
          _materialInputField_2, _materialInputField_3, _materialInputField_4, _gameService)
    static constexpr auto kAddress = "AssetBundle/Dynamic/Prefabs/Lobby/GoodsEditPopup.prefab";

    void Open();
    void Close() { Hide(); }
    // The back key leaves it open; only closing everything closes it.
    void ClosePopUp(bool isUnconditional) override {
        if (isUnconditional) Close();
    }
    void OnClickConfirm();
    void OnClickGameService();
    void OnClickExit() { Close(); }

    Ref<TextField> _goldInputField, _rubyInputField, _ticketInputField, _materialInputField_1, _materialInputField_2,
        _materialInputField_3, _materialInputField_4, _gameService;

private:
    void Init();
    void OnGoodsEdited(int field, const std::string& text);

    // Gold, rubies, tickets and the four materials, as typed.
    std::array<std::string, 7> _values;
    std::string _gameserviceValue;
    bool _isChangeValue = false, _confirmOneTimeCheck = false;
};

} // namespace KVRT
