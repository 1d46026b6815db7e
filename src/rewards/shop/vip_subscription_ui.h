#pragma once

#include <map>
#include <optional>
#include <string_view>
#include <vector>

#include "core/app/common_behaviour.h"
#include "core/scene/pop_up.h"
#include "engine/base/date_time.h"
#include "engine/tween/tween.h"

namespace engine {
class CanvasGroup;
class Image;
class Text;
} // namespace engine

namespace KVRT {

namespace UI {
class CommonButton;
class CommonText;
} // namespace UI

// The chooser of the three VIP plans, with a button that buys the chosen one.
class VIPSubscriptionUI : public CommonBehaviour {
public:
    enum class SubOptions { Weekly, Monthly, Yearly };
    static const std::map<SubOptions, std::string_view> SubIDs;

    struct SubUI {
        Ref<Node> transform;
        Ref<CommonButton> button;
        Ref<Text> priceLabel, pricePerWeekLabel;
        SubOptions type = SubOptions::Monthly;
    };

    void Init();
    void SelectOption(SubOptions option);
    void ClickedBuy();
    static float GetPricePerWeek(SubOptions type, float price);
    SubOptions SelectedOption() const { return _selectedOption; }

    void OnCreate() override;
    // The pass may be granted after the purchase's answer, and it ends while the panel shows.
    void OnFrame() override;

    std::vector<SubUI> _subChoices;
    Ref<CommonButton> _buyButton;
    // A player who holds the pass is told until when, and a plan bought now adds its days to it.
    Ref<CommonText> _heldLabel, _buyLabel;
    Event<> OnBoughtVIP;

private:
    void OnBuyResult(bool success);
    void ShowHeld();

    std::optional<DateTime> HeldUntil() const;

    SubOptions _selectedOption = SubOptions::Monthly;
    std::vector<Tween> _scales;
    std::optional<DateTime> _shownEnd; // of the pass, as the panel says

    WIRED(_buyButton, _heldLabel, _buyLabel)
};

// The VIP row of the shop page.
class VIPSubscriptionShopButton : public CommonBehaviour {
public:
    void OnEnable() override {
        if (ui) ui->Init();
    }

    Ref<VIPSubscriptionUI> ui;

    WIRED(ui)
};

// The offer of the VIP plans in a popup of its own.
class VipSubscriptionPopup : public CommonBehaviour, public IPopUp {
public:
    static constexpr auto kAddress = "AssetBundle/Dynamic/Prefabs/Lobby/VipSubscriptionPopup.prefab";

    void Open();
    void Close(bool isDestory = false);
    void ClosePopUp(bool isUnconditional) override { Close(false); }
    bool IsShowing() const { return _isShowing; }

    void OnCreate() override;

    Ref<CanvasGroup> _canvasGroup;
    Ref<Image> _bgImage;
    float _bgAlphaMaxValue = 0.8f;
    Ref<Node> objMainUIGroup;
    Ref<VIPSubscriptionUI> _ui;

private:
    void OnClickClose() { Close(false); }
    void OnClosed(bool isDestory);

    bool _isShowing = false;

    WIRED(_canvasGroup, _bgImage, objMainUIGroup, _ui)
};

} // namespace KVRT
