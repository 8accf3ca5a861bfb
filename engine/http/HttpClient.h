#pragma once
// HTTP GET for the game and the SDK: a pluggable backend does the transfer off the main thread;
// results are delivered on the main thread, so routines can await them.

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine {

struct HttpRequest {
    std::string url;
    std::vector<std::pair<std::string, std::string>> headers = {};
    double connectTimeoutSeconds = 5;
    double timeoutSeconds = 15;
    // The most body bytes, after decompression, the answer may have; past it the transfer is
    // cut off and fails with BodyTooLargeError, so a huge answer never fills memory.
    std::size_t maxBodyBytes = std::size_t{1} << 20;
};

// The error of an answer whose body went past the request's maxBodyBytes.
std::string BodyTooLargeError(std::size_t maxBodyBytes);

struct HttpResponse {
    bool transportOk = false;  // a response arrived (any status); false: error holds why
    long statusCode = 0;
    std::string body;
    std::string error;
};

// One request in flight; done and response are read on the main thread.
class HttpOperation {
public:
    bool isDone() const { return done_; }
    const HttpResponse& response() const { return response_; }

private:
    friend class Http;
    void Complete(HttpResponse response);

    bool done_ = false;
    HttpResponse response_;
};

class HttpBackend {
public:
    virtual ~HttpBackend() = default;
    // Starts a transfer; onDone may be called from any thread, exactly once.
    virtual void Start(HttpRequest request, std::function<void(HttpResponse)> onDone) = 0;
};

class Http {
public:
    static void SetBackend(std::shared_ptr<HttpBackend> backend);  // null: every request fails at once
    // Starts a GET; the operation completes on the main thread (via MainThreadQueue).
    // Await it in a routine: auto done = [op] { return op->isDone(); }; co_await WaitUntil(done);
    static std::shared_ptr<HttpOperation> Get(HttpRequest request);
    // Blocks the calling (main) thread until the response or the request's time-out.
    static HttpResponse GetBlocking(HttpRequest request);
    // Blocks until every transfer started by Get has its answer queued for the main thread. The
    // headless runner calls it before each frame, so an answer always arrives on the frame after
    // it was asked for and a run stays the same every time. Needs a backend that always answers.
    static void WaitForTransfers();
    // Makes GetBlocking and WaitForTransfers give up within a few milliseconds (GetBlocking
    // failing with "cancelled") until Reset, which also cancels what is in flight by letting the
    // backend go. Only sets a lock-free flag, so a signal handler may call it.
    static void Interrupt();
    static void Reset();
};

}  // namespace engine
