#pragma once

#include <string>
#include <vector>

#include "core/app/common_behaviour.h"
#include "data/tables/language_type.h"

namespace engine {
class Image;
class Text;
class Toggle;
} // namespace engine

namespace KVRT {

struct ToggleGroupInfo {
    LanguageType _languageType = LanguageType::Korean;
    Ref<Toggle> _toggle;
    Ref<Text> _label;
    Ref<Image> _plate; // takes the disabled colour
};

// The language page of the options. A confirmed change goes back through the title, which starts the game anew.
class LanguageChangeUI : public CommonBehaviour {
public:
    static std::string NameOf(LanguageType language);

    void Open();
    // Does nothing unless a change has been confirmed.
    void Close();
    void OnClickConfirm();

    std::vector<ToggleGroupInfo> _toggleGroup; // in the order of `LanguageType`
    Color _disalbeColor, _toggleDisalbeColor;

private:
    void SetToggleGroup();
    void OnToggleChanged(bool isOn);

    LanguageType _curSelectedLanguageType = LanguageType::Korean;
    bool _isChange = false;
};

} // namespace KVRT
