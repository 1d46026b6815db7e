#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/callback.h"
#include "engine/platform/service.h"

namespace engine {

using HttpFields = std::vector<std::pair<std::string, std::string>>;

// Percent-encodes all but letters, digits and "-._~".
std::string UrlEncode(std::string_view text);
// "a=1&b=2", encoded.
std::string UrlEncode(const HttpFields& fields);

struct HttpRequest {
    enum class Method { Get, Post };

    static HttpRequest Get(std::string url);
    static HttpRequest PostForm(std::string url, const HttpFields& form);
    static HttpRequest PostJson(std::string url, std::string json);

    Method method = Method::Get;
    std::string url;
    HttpFields headers;
    std::string body;
    float timeoutSeconds = 30;
};

struct HttpResponse {
    bool Ok() const { return error.empty() && status >= 200 && status < 300; }

    int status = 0; // 0 when no answer came
    std::string body;
    std::string error; // why the request failed, also for a status of 400 or more
};

// A request under way; a routine can `co_await` it.
class HttpCall {
public:
    bool IsDone() const { return _state->done; }
    const HttpResponse& Response() const { return _state->response; }

private:
    friend class Http;
    struct State {
        bool done = false;
        HttpResponse response;
        Action<const HttpResponse&> callback;
    };
    std::shared_ptr<State> _state = std::make_shared<State>();
};

class FakeHttp;

class Http : public Service<Http, FakeHttp> {
public:
    // The answer comes on the main thread, in a later frame.
    HttpCall Send(const HttpRequest& request, Action<const HttpResponse&> done = {});
    // Called by the application every frame.
    virtual void Poll() = 0;

protected:
    virtual void Start(const HttpRequest& request, HttpCall call) = 0;
    static void Finish(const HttpCall& call, HttpResponse response);
};

// Answers in the next frame: as `server` says, or else that there is no connection.
class FakeHttp : public Http {
public:
    void Poll() override;

    std::function<HttpResponse(const HttpRequest&)> server;
    std::vector<HttpRequest> requests;

private:
    void Start(const HttpRequest& request, HttpCall call) override;

    std::vector<std::pair<HttpRequest, HttpCall>> _waiting;
};

} // namespace engine
