/*
 * Backs the engine's service interfaces with SDL, POSIX calls and small helper programs, and
 * registers them through InstallDesktopServices. Links from both the URL opener and the web view
 * pass through OpenInSystem, which checks them with IsOpenableUrl and then starts xdg-open by way
 * of Launch; due notifications go to Launch directly. Launch waits for its child on a detached
 * thread and hands the result back through MainThread::Post, so a callback never runs on that
 * waiting thread. Network reachability is timed by the engine clock, which is installed here too.
 */
#include "engine/platform/desktop/desktop_services.h"

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <thread>

#include <SDL2/SDL.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/platform/device.h"
#include "engine/platform/files.h"
#include "engine/platform/main_thread.h"
#include "engine/platform/picture_folder.h"

namespace engine {
namespace {

// Starts a program with exactly these arguments, with no shell in between, and does not wait for it. `ended`, on the
// main thread, hears whether it ended well.
bool Launch(std::vector<std::string> words, std::function<void(bool)> ended = {}) {
    // These pointers lead into the strings of `words`, which is taken by value so that they stay
    // valid and writable until the spawn. The list must end in a null pointer.
    std::vector<char*> arguments;
    for (auto& word : words) arguments.push_back(word.data());
    arguments.push_back(nullptr);
    pid_t child = 0;
    // The program is looked up on PATH. When it cannot be started, `ended` is never called: the
    // caller learns it from the false alone.
    if (posix_spawnp(&child, arguments[0], nullptr, nullptr, arguments.data(), environ) != 0) return false;
    // Somebody must wait for the child, or it would stay a zombie after it exits. Only a normal
    // exit with status 0 counts as well; death by a signal does not.
    std::thread([child, ended = std::move(ended)] {
        int status = 0;
        const bool well = waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
        if (ended) MainThread::Post([ended, well] { ended(well); });
    }).detach();
    return true;
}

// True means that the opener was started, not that the link opened. `done` hears once either way:
// before this returns when the link is refused or the start fails, else later, when xdg-open has
// exited.
bool OpenInSystem(const std::string& url, std::function<void(bool)> done = {}) {
    const auto report = [url, done](bool opened) {
        if (!opened) Log::Warning("Cannot open the link \"{}\"", url);
        if (done) done(opened);
    };
    if (IsOpenableUrl(url) && Launch({"xdg-open", url}, report)) return true;
    report(false);
    return false;
}

class SystemClock : public Clock::Source {
public:
    // Counted on the steady clock, so setting the system's time neither jumps it nor turns it
    // back, as it can UtcNow.
    double Seconds() const override {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - _start).count();
    }
    DateTime UtcNow() const override {
        using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, TimeSpan::kTicksPerSecond>>;
        const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
        return DateTime::UnixEpoch() + TimeSpan(std::chrono::duration_cast<Ticks>(sinceEpoch).count());
    }
    TimeSpan UtcOffsetAt(DateTime utc) const override {
        const std::time_t seconds = (utc - DateTime::UnixEpoch()).Ticks() / TimeSpan::kTicksPerSecond;
        std::tm local{};
        // The offset is the one in force at that moment, summer time included: a zone may give
        // 3600 seconds for a January date and 7200 for a July one.
        localtime_r(&seconds, &local);
        return TimeSpan::FromSeconds(double(local.tm_gmtoff));
    }

private:
    std::chrono::steady_clock::time_point _start = std::chrono::steady_clock::now();
};

// Reachable while some interface other than the loopback is up and has an address.
class SystemNetwork : public Network {
public:
    NetworkReachability Reachability() override {
        // The answer is kept between looks, since listing the interfaces asks the system each
        // time: after a look at second 10, calls before second 12 repeat its result.
        if (Clock::Seconds() >= _nextLook) {
            _nextLook = Clock::Seconds() + kSecondsBetweenLooks;
            _connected = IsConnected();
        }
        return _connected ? NetworkReachability::ViaLocalNetwork : NetworkReachability::NotReachable;
    }

private:
    static constexpr double kSecondsBetweenLooks = 2;

    static bool IsConnected() {
        ifaddrs* all = nullptr;
        if (getifaddrs(&all) != 0) return false;
        bool connected = false;
        for (const ifaddrs* entry = all; entry; entry = entry->ifa_next) {
            // An interface may be listed without an address, so the pointer is tested first;
            // entries of other families, such as link-layer ones, do not count.
            const int family = entry->ifa_addr ? entry->ifa_addr->sa_family : AF_UNSPEC;
            connected |= (family == AF_INET || family == AF_INET6) && (entry->ifa_flags & IFF_RUNNING) &&
                         !(entry->ifa_flags & IFF_LOOPBACK);
        }
        freeifaddrs(all);
        return connected;
    }

    double _nextLook = 0;
    bool _connected = false;
};

class SystemLocale : public Locale {
public:
    SystemLocale() {
        SDL_Locale* preferred = SDL_GetPreferredLocales();
        // The list ends with an entry whose language is null, so an empty list fails here as a
        // null one does. "C" names no real language; in all these cases English without a country
        // stays.
        if (preferred && preferred->language && std::string_view(preferred->language) != "C") {
            _language = preferred->language;
            _country = preferred->country ? preferred->country : "";
        }
        SDL_free(preferred);
    }
    std::string Language() const override { return _language; }
    std::string Country() const override { return _country; }

private:
    std::string _language = "en", _country;
};

struct SystemUrlOpener : UrlOpener {
    using UrlOpener::Open;
    void Open(const std::string& url, std::function<void(bool)> done) override { OpenInSystem(url, std::move(done)); }
};

struct SystemClipboard : Clipboard {
    std::string Text() const override {
        // SDL's text must be freed with SDL_free. The returned string is copied from it before the
        // temporary owner goes at the end of the statement.
        return std::unique_ptr<char, decltype(&SDL_free)>(SDL_GetClipboardText(), SDL_free).get();
    }
    void SetText(const std::string& text) override { SDL_SetClipboardText(text.c_str()); }
};

// Shakes the first force-feedback device, if there is one.
class SystemVibration : public Vibration {
public:
    SystemVibration() {
        if (SDL_InitSubSystem(SDL_INIT_HAPTIC) == 0 && SDL_NumHaptics() > 0) _haptic = SDL_HapticOpen(0);
        if (_haptic) SDL_HapticRumbleInit(_haptic);
    }
    void Vibrate(float seconds) override {
        // SDL takes milliseconds: 0.25 seconds becomes 250.
        if (_haptic) SDL_HapticRumblePlay(_haptic, kStrength, Uint32(seconds * 1000));
    }

private:
    static constexpr float kStrength = 0.6f;
    SDL_Haptic* _haptic = nullptr;
};

// A desktop has nobody to keep them for a program that has quit, so they show only while the game is running.
class SystemNotifications : public FakeNotifications {
public:
    void Poll() override {
        if (scheduled.empty()) return;
        const DateTime now = DateTime::Now();
        // The list is emptied first and refilled with what is still to come, so nothing is erased
        // while looping.
        for (auto& entry : std::exchange(scheduled, {})) {
            if (entry.due <= now) {
                // The "--" ends the options, so a title that starts with a dash is still shown as
                // text.
                Launch({"notify-send", "--", entry.title, entry.body});
                if (entry.repeatEvery <= TimeSpan()) continue;
                // Counted from now, not from the missed time, so a late poll shows one notice and
                // not a backlog: hourly, due at 9:00 and polled at 11:30, it comes next at 12:30.
                entry.due = now + entry.repeatEvery;
            }
            scheduled.push_back(std::move(entry));
        }
    }
};

struct SystemDialog : NativeDialog {
    void Show(DialogRequest request) override {
        std::vector<SDL_MessageBoxButtonData> buttons;
        // Each button's id is its index in the request. SDL gets only pointers to the texts, which
        // `request` keeps alive while the box is open.
        for (const auto& text : request.buttons) buttons.push_back({0, int(buttons.size()), text.c_str()});
        const SDL_MessageBoxData box{.flags = SDL_MESSAGEBOX_INFORMATION | SDL_MESSAGEBOX_BUTTONS_LEFT_TO_RIGHT,
                                     .title = request.title.c_str(),
                                     .message = request.message.c_str(),
                                     .numbuttons = int(buttons.size()),
                                     .buttons = buttons.data()};
        int pressed = -1;
        // Blocks the calling thread until the box is closed.
        SDL_ShowMessageBox(&box, &pressed);
        // A box closed without a button leaves -1, which is answered as the last button: 2 of
        // three.
        request.pressed(pressed < 0 ? box.numbuttons - 1 : pressed);
    }
};

struct BrowserWebView : WebView {
    void Open(const std::string& url) override {
        // The link is opened here, while the capture is made; only the answer is posted. The
        // "http" test shuts out the mailto and market links that OpenInSystem would take.
        MainThread::Post([url, opened = url.starts_with("http") && OpenInSystem(url)] {
            opened ? Instance().loaded(url) : Instance().failed("No browser could be started");
        });
    }
    void Close() override {}
};

// The folder that the desktop's own settings name for pictures, with "$HOME" in it filled in.
std::filesystem::path FolderFromUserDirs(const char* home) {
    const char* config = std::getenv("XDG_CONFIG_HOME");
    const std::filesystem::path dirs = config && *config
                                           ? std::filesystem::path(config) / "user-dirs.dirs"
                                           : std::filesystem::path(home ? home : "") / ".config" / "user-dirs.dirs";
    const auto text = Files::Read(dirs);
    if (!text) return {};
    constexpr std::string_view kKey = "XDG_PICTURES_DIR=\"";
    const auto start = text->find(kKey);
    if (start == std::string::npos) return {};
    // The key includes the opening quote, so the value runs to the next one. With a home of
    // /home/me, "$HOME/Pictures" loses its first five characters and becomes /home/me/Pictures.
    const auto begin = start + kKey.size(), end = text->find('"', begin);
    std::string value = text->substr(begin, end == std::string::npos ? std::string::npos : end - begin);
    if (value.starts_with("$HOME")) value = std::string(home ? home : "") + value.substr(5);
    return value;
}

struct SystemPictureFolder : PictureFolder {
    std::filesystem::path Path() const override {
        std::filesystem::path folder;
        if (const char* named = std::getenv("XDG_PICTURES_DIR"); named && *named) {
            folder = named;
        } else {
            folder = FolderFromUserDirs(std::getenv("HOME"));
        }
        // The error code keeps is_directory from throwing; a folder that cannot be examined falls
        // back to the data folder, like a missing one.
        std::error_code error;
        return !folder.empty() && std::filesystem::is_directory(folder, error)
                   ? folder
                   : std::filesystem::path(Files::DataFolder());
    }
};

} // namespace

bool IsOpenableUrl(const std::string& url) {
    constexpr std::string_view kSchemes[] = {"https://", "http://", "mailto:", "market://"};
    return std::ranges::any_of(kSchemes, [&](auto scheme) { return url.starts_with(scheme); }) &&
           std::ranges::none_of(url, [](unsigned char c) { return c < ' '; });
}

void InstallDesktopServices() {
    // Made once and never deleted, so it can still be read while static objects are destroyed at
    // exit, and a repeated call keeps the same starting point.
    static const auto* clock = new SystemClock;
    Clock::Use(clock);
    Network::Install<SystemNetwork>();
    Locale::Install<SystemLocale>();
    UrlOpener::Install<SystemUrlOpener>();
    Clipboard::Install<SystemClipboard>();
    Vibration::Install<SystemVibration>();
    Notifications::Install<SystemNotifications>();
    NativeDialog::Install<SystemDialog>();
    WebView::Install<BrowserWebView>();
    PictureFolder::Install<SystemPictureFolder>();
}

} // namespace engine
