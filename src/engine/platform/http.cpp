/*
 * Builds requests and carries their answers back through state that all copies of an HttpCall
 * share. Send stores the callback and hands the request to the concrete class's Start, which leads
 * to Finish once there is an answer. FakeHttp queues in Start and answers in Poll.
 */
#include "engine/platform/http.h"

#include <cctype>

#include <fmt/format.h>

namespace engine {

std::string UrlEncode(std::string_view text) {
    std::string encoded;
    for (const unsigned char c : text) {
        // Bytes from 128 up are always escaped, whatever the locale calls a letter: "é" in UTF-8
        // becomes "%C3%A9".
        const bool plain = c < 128 && (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~');
        encoded += plain ? std::string(1, char(c)) : fmt::format("%{:02X}", c);
    }
    return encoded;
}

std::string UrlEncode(const HttpFields& fields) {
    std::string encoded;
    for (const auto& [name, value] : fields) {
        encoded += fmt::format("{}{}={}", encoded.empty() ? "" : "&", UrlEncode(name), UrlEncode(value));
    }
    return encoded;
}

HttpRequest HttpRequest::Get(std::string url) {
    return {.url = std::move(url)};
}

HttpRequest HttpRequest::PostForm(std::string url, const HttpFields& form) {
    return {Method::Post, std::move(url), {{"Content-Type", "application/x-www-form-urlencoded"}}, UrlEncode(form)};
}

HttpRequest HttpRequest::PostJson(std::string url, std::string json) {
    return {Method::Post, std::move(url), {{"Content-Type", "application/json"}}, std::move(json)};
}

HttpCall Http::Send(const HttpRequest& request, Action<const HttpResponse&> done) {
    HttpCall call;
    call._state->callback = std::move(done);
    Start(request, call);
    return call;
}

void Http::Finish(const HttpCall& call, HttpResponse response) {
    // An error already given is kept; otherwise status 404 reads "HTTP 404".
    if (response.error.empty() && response.status >= 400) response.error = fmt::format("HTTP {}", response.status);
    call._state->response = std::move(response);
    call._state->done = true;
    // The response and the done flag are set by now, and the state no longer holds the callback.
    CallGuarded(std::exchange(call._state->callback, {}), call.Response());
}

void FakeHttp::Start(const HttpRequest& request, HttpCall call) {
    requests.push_back(request);
    _waiting.emplace_back(request, std::move(call));
}

void FakeHttp::Poll() {
    // The queue is emptied first, so a request sent from a callback waits for the next Poll
    // instead of growing the vector under this loop.
    for (const auto& [request, call] : std::exchange(_waiting, {})) {
        Finish(call, server ? server(request) : HttpResponse{.error = "No connection"});
    }
}

} // namespace engine
