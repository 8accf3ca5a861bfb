#pragma once
// The libcurl backend: one worker thread drives every transfer, so the main thread never waits
// on the network. TLS peers and host names are verified; only http and https are spoken, on
// redirects too. Destroying the backend cancels what is still in flight (each gets a failure).

#include <memory>

#include "engine/http/HttpClient.h"

namespace engine {

class CurlHttpBackend : public HttpBackend {
public:
    CurlHttpBackend();
    ~CurlHttpBackend() override;
    CurlHttpBackend(const CurlHttpBackend&) = delete;
    CurlHttpBackend& operator=(const CurlHttpBackend&) = delete;

    void Start(HttpRequest request, std::function<void(HttpResponse)> onDone) override;

private:
    struct Worker;
    std::unique_ptr<Worker> worker_;
};

}  // namespace engine
