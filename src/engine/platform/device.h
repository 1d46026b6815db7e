// The small services of the device, each with its test form.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/callback.h"
#include "engine/base/date_time.h"
#include "engine/platform/service.h"

namespace engine {

enum class NetworkReachability { NotReachable, ViaCarrier, ViaLocalNetwork };

class Network : public Service<Network, struct FakeNetwork> {
public:
    virtual NetworkReachability Reachability() = 0;
    bool IsReachable() { return Reachability() != NetworkReachability::NotReachable; }
};

struct FakeNetwork : Network {
    NetworkReachability Reachability() override { return reachability; }
    NetworkReachability reachability = NetworkReachability::ViaLocalNetwork;
};

class Locale : public Service<Locale, struct FakeLocale> {
public:
    virtual std::string Language() const = 0; // "en", "zh"
    virtual std::string Country() const = 0;  // "US", "TW"; may be empty
};

struct FakeLocale : Locale {
    std::string Language() const override { return language; }
    std::string Country() const override { return country; }
    std::string language = "en", country = "US";
};

// Hands a link to the system's handler for it.
class UrlOpener : public Service<UrlOpener, struct FakeUrlOpener> {
public:
    virtual void Open(const std::string& url) { Open(url, {}); }
    // `done`, on the main thread, hears whether a program took the link.
    virtual void Open(const std::string& url, std::function<void(bool opened)> done) = 0;
};

struct FakeUrlOpener : UrlOpener {
    using UrlOpener::Open;
    void Open(const std::string& url, std::function<void(bool)> done) override {
        opened.push_back(url);
        if (done) done(!refuses);
    }
    std::vector<std::string> opened;
    bool refuses = false; // as a system without a program for the link
};

class Clipboard : public Service<Clipboard, struct FakeClipboard> {
public:
    virtual std::string Text() const = 0;
    virtual void SetText(const std::string& text) = 0;
};

struct FakeClipboard : Clipboard {
    std::string Text() const override { return text; }
    void SetText(const std::string& value) override { text = value; }
    std::string text;
};

class Vibration : public Service<Vibration, struct FakeVibration> {
public:
    virtual void Vibrate(float seconds) = 0;
};

struct FakeVibration : Vibration {
    void Vibrate(float seconds) override { pulses.push_back(seconds); }
    std::vector<float> pulses;
};

struct LocalNotification {
    std::string category, title, body;
    DateTime due;
    TimeSpan repeatEvery; // zero for once
};

class Notifications : public Service<Notifications, struct FakeNotifications> {
public:
    virtual void Schedule(LocalNotification notification) = 0;
    virtual void Cancel(const std::string& category) = 0;
    virtual void CancelAll() = 0;
    // Called by the application now and then, also in the background.
    virtual void Poll() {}
};

struct FakeNotifications : Notifications {
    void Schedule(LocalNotification notification) override { scheduled.push_back(std::move(notification)); }
    void Cancel(const std::string& category) override {
        std::erase_if(scheduled, [&](const auto& entry) { return entry.category == category; });
    }
    void CancelAll() override { scheduled.clear(); }
    std::vector<LocalNotification> scheduled;
};

struct DialogRequest {
    std::string title, message;
    std::vector<std::string> buttons;
    Action<int> pressed; // the button's position; closing the dialog counts as the last one
};

// A message box of the system's own. The answer may come inside `Show`, or later.
class NativeDialog : public Service<NativeDialog, struct FakeNativeDialog> {
public:
    virtual void Show(DialogRequest request) = 0;
};

struct FakeNativeDialog : NativeDialog {
    void Show(DialogRequest request) override { open = std::move(request); }
    void Press(int button) { std::exchange(open, {}).value().pressed(button); }
    std::optional<DialogRequest> open;
};

// Shows a web page. On a desktop that is the browser's job, and the page counts as loaded once it has been handed over.
class WebView : public Service<WebView, struct FakeWebView> {
public:
    virtual void Open(const std::string& url) = 0;
    virtual void Close() = 0;
    // For a view inside the game's window: where it lies, in screen pixels, and sliding it in under a toolbar.
    virtual void SetFrame(int x, int y, int width, int height) {}
    virtual void Show(float slideSeconds) {}

    Event<> closeRequested, orientationChanged;
    Event<const std::string&> loaded;  // the page's address
    Event<const std::string&> failed;  // the reason
    Event<const std::string&> message; // sent by the page
};

struct FakeWebView : WebView {
    void Open(const std::string& address) override { url = address; }
    void Close() override { url.clear(); }
    std::string url;
};

} // namespace engine
