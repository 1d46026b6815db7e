/*
 * Runs HTTP calls through one libcurl multi handle, without waiting on the network. Start sets up
 * a Transfer and adds its easy handle to the multi handle; Poll moves the transfers along, and
 * takes each finished one out of the list and answers its call. A Transfer owns the header list
 * and the body that curl points to, so it must outlive its use by curl.
 */
#include "engine/platform/desktop/curl_http.h"

#include <curl/curl.h>

namespace engine {
namespace {

constexpr size_t kMaxBodyBytes = 64 << 20;
constexpr long kMaxRedirects = 8;

size_t AppendToBody(char* bytes, size_t, size_t count, void* target) {
    auto& body = *static_cast<std::string*>(target);
    // Taking fewer bytes than curl offered makes it fail the transfer, so a body that would pass
    // 64 MiB ends in an error.
    if (body.size() + count > kMaxBodyBytes) return 0;
    body.append(bytes, count);
    return count;
}

// A line break in a value would start a header of the value's choosing.
std::string HeaderLine(const std::string& name, const std::string& value) {
    auto line = name + ": " + value;
    std::erase_if(line, [](char c) { return c == '\r' || c == '\n'; });
    return line;
}

} // namespace

struct CurlHttp::Transfer {
    Transfer(CURLM* multi, HttpCall call) : multi(multi), call(std::move(call)) {}
    Transfer(const Transfer&) = delete;
    ~Transfer() {
        // The easy handle leaves the multi handle before it is cleaned up, and the headers it
        // points to are freed last.
        curl_multi_remove_handle(multi, easy);
        curl_easy_cleanup(easy);
        curl_slist_free_all(headers);
    }

    CURLM* multi;
    CURL* easy = curl_easy_init();
    curl_slist* headers = nullptr;
    HttpCall call;
    std::string body;
};

CurlHttp::CurlHttp() = default;

CurlHttp::~CurlHttp() {
    // The transfers go first, as their destructors still use the multi handle.
    _transfers.clear();
    if (_multi) curl_multi_cleanup(_multi);
}

void CurlHttp::Start(const HttpRequest& request, HttpCall call) {
    // Most runs send nothing, and setting up TLS would only slow their start.
    if (!_multi) {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        _multi = curl_multi_init();
    }
    // A list does not move its elements, so the pointer to the body given to curl below stays good
    // as others come and go.
    auto& transfer = _transfers.emplace_back(_multi, std::move(call));
    for (const auto& [name, value] : request.headers) {
        transfer.headers = curl_slist_append(transfer.headers, HeaderLine(name, value).c_str());
    }
    CURL* easy = transfer.easy;
    curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    // A request that starts on HTTPS cannot be redirected to plain HTTP.
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, request.url.starts_with("https:") ? "https" : "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, kMaxRedirects);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, long(request.timeoutSeconds * 1000));
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer.headers);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, AppendToBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &transfer.body);
    if (request.method == HttpRequest::Method::Post) {
        // Set before the copy, which takes this many bytes; otherwise curl would measure the body
        // up to its first zero byte.
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE, long(request.body.size()));
        curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, request.body.c_str());
    }
    curl_multi_add_handle(_multi, easy);
}

void CurlHttp::Poll() {
    if (_transfers.empty()) return;
    int count = 0;
    curl_multi_perform(_multi, &count);
    while (const CURLMsg* message = curl_multi_info_read(_multi, &count)) {
        const auto transfer = std::ranges::find(_transfers, message->easy_handle, &Transfer::easy);
        long status = 0;
        curl_easy_getinfo(transfer->easy, CURLINFO_RESPONSE_CODE, &status);
        // Read before the erase, since the message does not outlive its handle's removal.
        const CURLcode result = message->data.result;
        HttpResponse response{int(status), std::move(transfer->body), result ? curl_easy_strerror(result) : ""};
        const HttpCall call = transfer->call;
        // Out of the list before the call is answered, so that an answer that starts another
        // request finds this one gone.
        _transfers.erase(transfer);
        Finish(call, std::move(response));
    }
}

} // namespace engine
