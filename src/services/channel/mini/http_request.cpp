/*
 * Builds GET, form and JSON requests and passes them through one Send, which adds the timeout and
 * the token. It also has an upper-case MD5 helper and a delayed, repeatable call.
 */
#include "services/channel/mini/http_request.h"

#include "engine/platform/crypto.h"
#include "engine/platform/settings.h"
#include "services/channel/mini/mini_config.h"

namespace NibSDK {
namespace {

Routine Repeat(float time, int count, Action<> action) {
    // Runs at least once: a count of 0 or 1 gives one call, 3 gives three, and a negative count
    // never ends. Each call comes after its own wait.
    for (int calls = 0; calls == 0 || count < 0 || calls < count; ++calls) {
        co_await Wait::Seconds(time);
        CallGuarded(action);
    }
}

} // namespace

std::string NibSDKMD5::EncryptMD5_32(std::string_view text) {
    std::string digest = Crypto::Md5Hex(text);
    std::ranges::transform(digest, digest.begin(), [](unsigned char c) { return std::toupper(c); });
    return digest;
}

std::string HttpRequest::Baseurl() {
    return Settings::Text("channel/serverUrl");
}

std::string HttpRequest::trackBaseurl() {
    return Settings::Text("channel/trackUrl");
}

void HttpRequest::HttpRequestGet(Str url, Done callback) const {
    Send(engine::HttpRequest::Get(url), callback);
}

void HttpRequest::HttpRequestPost(Str url, const HttpFields& form, Done callback) const {
    Send(engine::HttpRequest::PostForm(url, form), callback);
}

void HttpRequest::HttpRequestPostJson(Str url, Str json, Done callback) const {
    auto request = engine::HttpRequest::PostJson(url, json);
    // Replaces the whole header list, so it must come before Send appends the authorization.
    request.headers = {{"Content-Type", "application/json;charset=utf-8"}};
    Send(request, callback);
}

void HttpRequest::Send(engine::HttpRequest request, Done callback) const {
    request.timeoutSeconds = timeoutSeconds;
    if (!MiniSDKConfig::token.empty()) request.headers.emplace_back("Authorization", MiniSDKConfig::token);
    Http::Instance().Send(request, callback);
}

void HttpRequest::setDelayTime(float time, int count, Action<> action) {
    // A zero time runs the action once, at once, whatever the count.
    if (time == 0) return action();
    StartTask(Repeat(time, count, action));
}

} // namespace NibSDK
