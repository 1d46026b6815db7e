#include <future>
#include <thread>

#include <gmock/gmock.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "engine/platform/desktop/curl_http.h"
#include "engine/platform/desktop/desktop_services.h"

namespace engine {
namespace {

using testing::HasSubstr;
using testing::Not;

// Listens on this machine. Until it is told to answer, it leaves its callers waiting.
class LocalServer {
public:
    LocalServer() {
        setenv("no_proxy", "*", true);
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        auto* any = reinterpret_cast<sockaddr*>(&address);
        EXPECT_TRUE(bind(_socket, any, size) == 0 && listen(_socket, 1) == 0 && getsockname(_socket, any, &size) == 0);
        url = fmt::format("http://127.0.0.1:{}/", ntohs(address.sin_port));
    }
    ~LocalServer() { close(_socket); }

    // Gives the request, which is read up to `ending`.
    std::future<std::string> Answer(std::string ending, std::string status, std::string body) {
        return std::async(std::launch::async, [=, this] {
            const int caller = accept(_socket, nullptr, nullptr);
            std::string request;
            for (char c; !request.ends_with(ending) && read(caller, &c, 1) == 1;) request += c;
            dprintf(caller, "HTTP/1.1 %s\r\nContent-Length: %zu\r\n\r\n%s", status.c_str(), body.size(), body.c_str());
            close(caller);
            return request;
        });
    }

    std::string url;

private:
    int _socket = socket(AF_INET, SOCK_STREAM, 0);
};

HttpResponse Fetch(const HttpRequest& request) {
    CurlHttp http;
    std::optional<HttpResponse> answer;
    http.Send(request, [&answer](const HttpResponse& response) { answer = response; });
    EXPECT_FALSE(answer);
    for (; !answer; std::this_thread::sleep_for(std::chrono::milliseconds(1))) http.Poll();
    return *answer;
}

TEST(CurlHttp, PostsAnEncodedFormWithItsHeaders) {
    LocalServer server;
    auto received = server.Answer("last=1", "200 OK", "thanks");
    auto request = HttpRequest::PostForm(server.url + "pay", {{"name", "a&b=é"}, {"last", "1"}});
    request.headers.emplace_back("Token", "t\r\nSmuggled: yes");

    const auto response = Fetch(request);
    EXPECT_TRUE(response.Ok());
    EXPECT_EQ(response.body, "thanks");
    EXPECT_THAT(received.get(), AllOf(HasSubstr("POST /pay "), HasSubstr("\r\n\r\nname=a%26b%3D%C3%A9&last=1"),
                                      HasSubstr("\r\nToken: t"), Not(HasSubstr("\nSmuggled"))));
}

TEST(CurlHttp, ReportsRefusalsSilenceAndOtherProtocolsAsErrors) {
    LocalServer server;
    auto received = server.Answer("\r\n\r\n", "404 Not Found", "");
    const auto refused = Fetch(HttpRequest::Get(server.url));
    EXPECT_EQ(refused.status, 404);

    const auto unanswered = Fetch({.url = server.url, .timeoutSeconds = 0.05f});
    const auto localFile = Fetch(HttpRequest::Get("file:///etc/passwd"));
    for (const auto& response : {refused, unanswered, localFile}) {
        EXPECT_FALSE(response.Ok());
        EXPECT_NE(response.error, "");
        EXPECT_EQ(response.body, "");
    }
}

TEST(Links, OnlyWebMailAndStoreLinksAreHandedToTheSystem) {
    for (const char* url : {"https://example.org/?a=$(b)", "mailto:a@example.org", "market://details?id=a"}) {
        EXPECT_TRUE(IsOpenableUrl(url)) << url;
    }
    for (const char* url : {"", "--help", "/bin/sh", "file:///etc/passwd", "https://example.org/\nmore"}) {
        EXPECT_FALSE(IsOpenableUrl(url)) << url;
    }
}

} // namespace
} // namespace engine
