#pragma once

#include <list>

#include "engine/platform/http.h"

namespace engine {

// Speaks only HTTP and HTTPS, checks certificates, and never blocks the frame.
class CurlHttp : public Http {
public:
    CurlHttp();
    CurlHttp(const CurlHttp&) = delete;
    ~CurlHttp() override;

    void Poll() override;

private:
    struct Transfer;

    void Start(const HttpRequest& request, HttpCall call) override;

    void* _multi = nullptr;
    std::list<Transfer> _transfers;
};

} // namespace engine
