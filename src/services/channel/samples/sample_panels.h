// The SDK's sample components, for trying a channel out. They act only where a scene places them.
#pragma once

#include <vector>

#include "services/channel/client_events.h"
#include "services/channel/nib_sdk_interface.h"
#include "services/widgets_fwd.h"

namespace NibSDK {

// Logs in as the game starts, reports a sample role and moves on to the next scene.
class FirstIn : public DontDestroyOnLoadObject<FirstIn> {
public:
    void OnCreate() override;
    void OnStart() override;
};

// A page of the test menu: a button for each request, with sample values. The answers go to the log.
struct SamplePage {
    struct Request {
        std::string name;
        Action<> send;
    };

    // LoginPanel, AdsPanel, IOSPanel and OtherPanel.
    static std::vector<SamplePage> All();

    std::string name;
    std::vector<Request> requests;
};

class MenuPanel : public Component {
public:
    // Of the template that builds it, with all its pages.
    static constexpr auto kAddress = "Resources/Channel/SampleMenu";

    void Open(const std::string& page) { pages.at(page)->SetActive(true); }

    std::map<std::string, Ref<Node>> pages;
};

// Buys and redeems sample coins.
class PayPanel : public Component {
public:
    void OnStart() override;

    Ref<Button> Btn_Back, BtnBuyCoin1, BtnBuyCoin2, ResertButton, ExchangeButton;
    Ref<TextField> GetGiftInputField;
    Ref<Text> CoinSum;
    int CoinCount = 0;

private:
    void SetCoins(int count);
    void Exchange() const;
    void OnPayResult(int code, Str productId, Str orderId);
    void PayResults(Str productId);
    void OnRedeemResult(int propNumber, Str propType, Str msg, Str list);

    WIRED(Btn_Back, BtnBuyCoin1, BtnBuyCoin2, ResertButton, ExchangeButton, GetGiftInputField, CoinSum)
};

// A tab, and the page that shows while the tab of the same index is chosen.
class BtnPage : public Component, public IClientEventListener {
public:
    void OnCreate() override;
    void OnClientEventHandler(ClientEventType type, const ClientEventParams& param) override;

    int Index = 0;
    Ref<Button> Btn;
    Ref<Node> ObjSelected;
};

class Page : public Component, public IClientEventListener {
public:
    void OnCreate() override;
    void OnClientEventHandler(ClientEventType type, const ClientEventParams& param) override;

    int Index = 0;
};

// A placeholder advert for `NibSDKInterfaceDefault`. Closing the rewarded one earns its reward.
class TestAdCanvas : public Component, public IClientEventListener {
public:
    // Of the template that builds one for the video, the interstitial and the banner.
    static constexpr auto kAddress = "Resources/Channel/TestAdverts";

    explicit TestAdCanvas(ClientEventType opens, std::optional<ClientEventType> hides = {})
        : _opens(opens), _hides(hides) {}

    void OnCreate() override;
    void OnClientEventHandler(ClientEventType type, const ClientEventParams&) override { SetActive(type == _opens); }
    void Close();

private:
    ClientEventType _opens;
    std::optional<ClientEventType> _hides;
};

} // namespace NibSDK
