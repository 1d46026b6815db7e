/*
 * Lets the player pick a language from a group of toggles and applies it on confirmation. Toggling
 * changes just _curSelectedLanguageType; OnClickConfirm stores the choice and raises _isChange,
 * and Close then reloads the font and fades to the title. Closing the page without confirming
 * drops the choice, as Open reads the stored language again.
 */
#include "lobby/options/language_change_ui.h"

#include "core/scene/scene_base.h"
#include "core/startup/game_initialize_manager.h"
#include "data/options/option_data_manager.h"
#include "data/play_data/play_data_manager.h"
#include "data/queries/language_utility.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "engine/canvas/toggle.h"
#include "lobby/options/option_support.h"
#include "ui/util/font_utility.h"

namespace KVRT {

std::string LanguageChangeUI::NameOf(LanguageType language) {
    return LanguageUtility::GetDescription(fmt::format("OPTION_TXT_LANG_{}", int(language)));
}

void LanguageChangeUI::Open() {
    _isChange = false;
    SetToggleGroup();
}

void LanguageChangeUI::SetToggleGroup() {
    _curSelectedLanguageType = OptionDataManager::Instance().LanguageType();
    int position = 0;
    for (auto& entry : _toggleGroup) {
        // The position decides the language: the first entry becomes LanguageType 0, the third
        // LanguageType 2. Reordering the toggles alone would put the wrong names and choices on
        // them.
        entry._languageType = LanguageType(position++);
        entry._label->SetText(NameOf(entry._languageType));
        if (IsSelectable(entry._languageType)) {
            entry._toggle->onValueChanged.Add(Bind(this, &LanguageChangeUI::OnToggleChanged));
        } else {
            entry._toggle->SetInteractable(false);
            entry._plate->SetColor(_toggleDisalbeColor);
            entry._label->SetColor(_disalbeColor);
        }
        if (entry._languageType == _curSelectedLanguageType) entry._toggle->SetIsOn(true);
    }
}

void LanguageChangeUI::OnToggleChanged(bool isOn) {
    // The toggle that goes off reports too; just the one that comes on matters.
    if (!isOn) return;
    for (const auto& entry : _toggleGroup) {
        if (entry._toggle->IsOn()) _curSelectedLanguageType = entry._languageType;
    }
}

void LanguageChangeUI::OnClickConfirm() {
    auto& options = OptionDataManager::Instance();
    // Confirming the language already in use leaves _isChange false, so Close returns without a
    // trip to the title.
    if (_curSelectedLanguageType != options.LanguageType()) {
        options.SetLanguageType(_curSelectedLanguageType);
        options.SaveOptionData();
        _isChange = true;
    }
    Close();
}

void LanguageChangeUI::Close() {
    // Closing the popups below closes this page once more.
    if (!std::exchange(_isChange, false)) return;
    FontUtility::Instance().ClearFont();
    // The selection is still the confirmed one here, so the emptied font store is filled for the
    // new language.
    FontUtility::Instance().GetFontResource(_curSelectedLanguageType);
    GameInitializeManager::Instance().SetIsInitProcessSuccess(false);
    PlayDataManager::LobbyProc().ChangeLanguage();
    // Popups are closed before the fade starts; without a current scene there are none to close
    // and the fade goes ahead.
    if (const auto scene = SceneBase::Current()) {
        scene->AllDisappearAction();
        scene->AllClosePopUp();
    }
    FadeOutToTitle();
}

} // namespace KVRT
