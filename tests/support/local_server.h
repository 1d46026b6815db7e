/*
 * Plays a web server for one caller at a time on the loopback address, so network code can be
 * tested against a real socket. The constructor listens at once, so a client can connect and wait
 * before Answer is called. Answer then accepts one caller on another thread, reads its request,
 * replies and hands the request back through the future.
 */
#pragma once

#include <future>
#include <string>

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace test {

// Listens on this machine. Until it is told to answer, it leaves its callers waiting.
class LocalServer {
public:
    LocalServer() {
        // Keeps clients that honour this variable from sending the local address through a proxy.
        setenv("no_proxy", "*", true);
        // The port is left at zero, so the system picks a free one, and getsockname reads it back
        // for `url`.
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        auto* any = reinterpret_cast<sockaddr*>(&address);
        EXPECT_TRUE(bind(_socket, any, size) == 0 && listen(_socket, 1) == 0 && getsockname(_socket, any, &size) == 0);
        url = fmt::format("http://127.0.0.1:{}/", ntohs(address.sin_port));
    }
    ~LocalServer() { close(_socket); }

    // Gives the request, which is read up to `ending`.
    std::future<std::string> Answer(std::string ending, std::string status, std::string body) {
        // Keep the returned future: its destructor waits for this thread, which sits in accept
        // until someone connects.
        return std::async(std::launch::async, [=, this] {
            const int caller = accept(_socket, nullptr, nullptr);
            std::string request;
            // Byte by byte, so nothing past the ending is awaited; a closed connection ends it
            // too.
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

} // namespace test
