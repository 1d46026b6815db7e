/*
 * Downloads files and pictures and can keep them in a cache folder. DownloadFile and DownloadImage
 * differ only in the consumer they build; both run the same Download routine as a task of the
 * owner. The last part of the address names the cached file, and the time of saving is kept in the
 * preferences under that name.
 */
#include "services/publisher/internet_utils.h"

#include <cstring>

#include "engine/base/date_time.h"
#include "engine/platform/files.h"
#include "engine/platform/http.h"
#include "engine/platform/preferences.h"
#include "engine/render/sprite.h"

namespace CorvinaGames::GifCrossPromo {
namespace {

// A folder of their own, so that no address can name the player's settings or preferences.
constexpr auto kCacheFolder = "/CrossPromo/";

// Takes the bytes and their path, and answers whether they were of any use.
using Consumer = Callback<bool(const std::string&, const std::string&)>;

std::string SavedAtKey(const std::filesystem::path& file) {
    return "CrossPromo.SavedAt." + file.filename().string();
}

// The address is taken by value because the coroutine runs on after the caller's reference may
// have ended.
Routine Download(std::string url, bool useFiles, Consumer consume, Action<DownloadResult> onFail) {
    const auto path = InternetUtils::GetFilePathFromURL(url);
    // The address must give a file name even when useFiles is off, since the consumer is handed
    // the path.
    if (!path) co_return onFail(DownloadResult::DataProcessingError);

    // Empty when caching is off, when the copy is too old or has no saved time, or when it cannot
    // be read. Each of these leads to a fresh download.
    auto bytes = useFiles && InternetUtils::CheckForSaveThresold(*path) ? Files::Read(*path) : std::nullopt;
    if (!bytes) {
        const HttpCall call = Http::Instance().Send(HttpRequest::Get(url));
        co_await call;
        const HttpResponse& response = call.Response();
        // A status of 0 is reported as a connection error; any other failing status, such as 404,
        // as a protocol error.
        if (!response.Ok())
            co_return onFail(response.status ? DownloadResult::ProtocolError : DownloadResult::ConnectionError);
        bytes = response.body;
        if (useFiles) {
            if (!Files::Write(*path, *bytes)) co_return onFail(DownloadResult::DataProcessingError);
            // Written only after the file itself, so a failed write does not make an old copy look
            // new.
            Preferences::Instance().SetString(SavedAtKey(*path), DateTime::UtcNow().ToString());
        }
    }
    if (!consume(*bytes, *path)) {
        // Removes the rejected copy, which would otherwise be read again until it expired.
        Files::Delete(*path);
        onFail(DownloadResult::DataProcessingError);
    }
}

} // namespace

void InternetUtils::DownloadFile(Component& owner, const std::string& url, Action<const std::string&> onSuccess,
                                 Action<DownloadResult> onFail, bool useFiles) {
    // Accepts whatever arrived, without a look at the content. DownloadImage, by contrast, rejects
    // bytes that do not decode.
    const auto consume = [onSuccess](const std::string&, const std::string& path) {
        onSuccess(path);
        return true;
    };
    owner.StartTask(Download(url, useFiles, consume, onFail));
}

void InternetUtils::DownloadImage(Component& owner, const std::string& url, Action<std::shared_ptr<Sprite>> onSuccess,
                                  Action<DownloadResult> onFail, bool useFiles) {
    const auto consume = [onSuccess](const std::string& bytes, const std::string&) {
        const auto picture = Picture::Decode(bytes);
        if (picture) onSuccess(SpriteOf(*picture));
        return picture.has_value();
    };
    owner.StartTask(Download(url, useFiles, consume, onFail));
}

std::optional<std::string> InternetUtils::GetFilePathFromURL(const std::string& url) {
    // With no slash, rfind returns npos and adding 1 wraps to 0, so the whole string is the name.
    // "a/b.gif" gives "b.gif", and an address that ends in a slash gives an empty name, refused
    // below.
    const std::string name = url.substr(url.rfind('/') + 1);
    // A backslash separates folders on Windows, and a zero byte would cut the path short in C
    // calls.
    const bool hasSeparator = name.find('\\') != name.npos || name.find('\0') != name.npos;
    if (name.empty() || name == "." || name == ".." || hasSeparator) return std::nullopt;
    return Files::DataFolder() + kCacheFolder + name;
}

bool InternetUtils::CheckForSaveThresold(const std::filesystem::path& filePath) {
    const auto savedAt = DateTime::Parse(Preferences::Instance().GetString(SavedAtKey(filePath)));
    // A missing or unreadable date counts as expired. A copy exactly ten days old is expired too.
    return savedAt && (DateTime::UtcNow() - *savedAt).TotalDays() < SAVE_THRESOLD_IN_DAYS;
}

std::string InternetUtils::RemoveSpecialCharacters(std::string str) {
    // Bytes from 0x80 up are kept, so that letters in UTF-8 survive whole: "a-b c_1!" becomes
    // "abc_1", while an accented letter stays.
    std::erase_if(str, [](unsigned char c) { return c < 0x80 && !std::isalnum(c) && c != '_'; });
    return str;
}

std::shared_ptr<Sprite> InternetUtils::SpriteOf(const Picture& picture) {
    std::vector<Color32> pixels(picture.rgba.size() / sizeof(Color32));
    // A raw copy, which relies on Color32 having the same byte layout as the decoded RGBA data.
    std::memcpy(pixels.data(), picture.rgba.data(), pixels.size() * sizeof(Color32));
    auto sprite = std::make_shared<Sprite>(std::make_shared<Texture>(picture.width, picture.height, std::move(pixels)));
    sprite->pivot = {0, 0};
    sprite->pixelsPerUnit = 1;
    return sprite;
}

} // namespace CorvinaGames::GifCrossPromo
