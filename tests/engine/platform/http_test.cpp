/*
 * Sends requests through the curl client to a local server and checks what each side received,
 * then checks which links may be opened. One helper sends a request and polls the client until its
 * callback has run, so that the tests can treat an exchange as a plain call.
 */
#include <thread>

#include <gmock/gmock.h>

#include "engine/platform/desktop/curl_http.h"
#include "engine/platform/desktop/desktop_services.h"
#include "support/local_server.h"

namespace engine {
namespace {

using test::LocalServer;
using testing::HasSubstr;
using testing::Not;

// The answer must not come within Send, only from a later Poll. The loop has no limit of its own,
// so a request whose callback never ran would hang the test.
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
    // The name holds both separators of a form: unless & became %26 and = became %3D, the field
    // would be split in the wrong place.
    auto request = HttpRequest::PostForm(server.url + "pay", {{"name", "a&b=é"}, {"last", "1"}});
    // A line break inside a value could begin a header of its own, so no line of the request may
    // start with what follows it.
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

    // The server was given one answer, for the request before, so this one ends at its 0.05 s
    // limit.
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
    // The last one begins as an allowed link does: the scheme alone does not decide.
    for (const char* url : {"", "--help", "/bin/sh", "file:///etc/passwd", "https://example.org/\nmore"}) {
        EXPECT_FALSE(IsOpenableUrl(url)) << url;
    }
}

} // namespace
} // namespace engine
