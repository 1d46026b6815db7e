#pragma once

#include <deque>
#include <string>

#include "core/app/common_behaviour.h"
#include "core/scene/pop_up.h"

namespace engine {
class Text;
class TextField;
} // namespace engine

namespace KVRT {

// The channel's small panels over the shop page. Each closes by its button or the back key.
class YaroPanel : public CommonBehaviour, public IPopUp {
public:
    void Open();
    void Close();
    void ClosePopUp(bool isUnconditional) override { Close(); }
};

// Shares the game through the channel, and gives two looks for it without waiting for the outcome.
class YaroDeraziSharePanel : public YaroPanel {
public:
    static constexpr auto kAddress = "AssetBundle/Dynamic/Prefabs/Lobby/YaroDeraziSharePanel.prefab";
    void DeraziShare();
};

// Rewards for many ten-draws: a note skin after 30, a theme after 20.
class YaroActivityPanel : public YaroPanel {
public:
    void OnClickGetSkin(int code);
    void OnEnable() override;

    Ref<Text> _tipText;
};

// Redeems a gift code with the channel.
class YaroGiftPanel : public YaroPanel {
public:
    void GetGift();
    void OnRedeemResult(int propNumber, const std::string& propType, const std::string& msg, const std::string& list);

    Ref<TextField> _inputField;

private:
    // The codes sent, in order; the channel answers each in turn.
    std::deque<std::string> _asked;
};

} // namespace KVRT
