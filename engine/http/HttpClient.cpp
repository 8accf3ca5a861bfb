#include "engine/http/HttpClient.h"

#include <fmt/format.h>
#include <algorithm>
#include <atomic>
#include <cctype>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/core/MainThreadQueue.h"

namespace engine {

namespace {

// Constant-initialised and lock-free: set from signal handlers.
std::atomic<bool> interrupted{false};
static_assert(std::atomic<bool>::is_always_lock_free);
// How often a wait looks at the interrupt flag; a signal handler cannot wake a condition variable.
constexpr std::chrono::milliseconds kInterruptPoll{5};

struct HttpStatics {
    std::mutex mutex;
    std::shared_ptr<HttpBackend> backend;
    std::size_t inFlight = 0;
    std::condition_variable idle;
};
HttpStatics& Statics() {
    static HttpStatics statics;
    return statics;
}

std::shared_ptr<HttpBackend> CurrentBackend() {
    auto& s = Statics();
    std::lock_guard lock(s.mutex);
    return s.backend;
}

HttpResponse Failure(std::string error) {
    HttpResponse r;
    r.error = std::move(error);
    return r;
}

// Only web URLs leave the process: a file:, ftp: or other scheme fails before any backend sees it.
bool IsWebUrl(std::string_view url) {
    auto colon = url.find("://");
    if (colon == std::string_view::npos) return false;
    std::string scheme(url.substr(0, colon));
    std::transform(scheme.begin(), scheme.end(), scheme.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return (scheme == "http" || scheme == "https") && url.size() > colon + 3;
}

// Why a request never started, or nothing when it may go to the backend.
std::optional<std::string> Rejection(const HttpRequest& request,
                                     const std::shared_ptr<HttpBackend>& backend) {
    if (!IsWebUrl(request.url)) {
        // The URL itself is not logged: a query may carry a token.
        const auto colon = request.url.find(':');
        const std::string scheme = colon < 16 ? request.url.substr(0, colon) : std::string("none");
        Log::Format(LogLevel::Warning,
                    "HTTP: refused a request with scheme '{}': only http and https are allowed", scheme);
        return "unsupported URL scheme (only http and https)";
    }
    if (!backend) return "no HTTP backend";
    return std::nullopt;
}

}  // namespace

std::string BodyTooLargeError(std::size_t maxBodyBytes) {
    return fmt::format("the answer is larger than {} bytes", maxBodyBytes);
}

void HttpOperation::Complete(HttpResponse response) {
    response_ = std::move(response);
    done_ = true;
}

void Http::SetBackend(std::shared_ptr<HttpBackend> backend) {
    auto& s = Statics();
    {
        std::lock_guard lock(s.mutex);
        s.backend.swap(backend);
    }
    // The old backend goes outside the lock: its destructor may wait for transfers whose
    // completions take that lock.
    backend.reset();
}

std::shared_ptr<HttpOperation> Http::Get(HttpRequest request) {
    auto op = std::make_shared<HttpOperation>();
    auto backend = CurrentBackend();
    if (auto why = Rejection(request, backend)) {
        op->Complete(Failure(std::move(*why)));
        return op;
    }
    {
        std::lock_guard lock(Statics().mutex);
        ++Statics().inFlight;
    }
    backend->Start(std::move(request), [op](HttpResponse response) {
        MainThreadQueue::Post(
            [op, response = std::move(response)]() mutable { op->Complete(std::move(response)); });
        auto& s = Statics();
        std::lock_guard lock(s.mutex);
        --s.inFlight;
        s.idle.notify_all();
    });
    return op;
}

HttpResponse Http::GetBlocking(HttpRequest request) {
    auto backend = CurrentBackend();
    if (auto why = Rejection(request, backend)) return Failure(std::move(*why));

    // Shared with the callback, which may still arrive after this call gave up waiting.
    struct Waiter {
        std::mutex mutex;
        std::condition_variable arrived;
        std::optional<HttpResponse> response;
    };
    auto waiter = std::make_shared<Waiter>();
    // A little past the request's own limit, so the backend's more telling error usually wins.
    const auto limit = std::chrono::duration<double>(std::max(request.timeoutSeconds, 0.0) + 0.5);
    backend->Start(std::move(request), [waiter](HttpResponse response) {
        std::lock_guard lock(waiter->mutex);
        waiter->response = std::move(response);
        waiter->arrived.notify_all();
    });
    const auto giveUp = std::chrono::steady_clock::now() + limit;
    std::unique_lock lock(waiter->mutex);
    while (!waiter->response) {
        if (interrupted) return Failure("cancelled");
        if (std::chrono::steady_clock::now() >= giveUp) return Failure("timed out");
        waiter->arrived.wait_for(lock, kInterruptPoll);
    }
    return std::move(*waiter->response);
}

void Http::WaitForTransfers() {
    auto& s = Statics();
    std::unique_lock lock(s.mutex);
    while (s.inFlight != 0 && !interrupted) s.idle.wait_for(lock, kInterruptPoll);
}

void Http::Interrupt() {
    interrupted = true;
}

void Http::Reset() {
    SetBackend(nullptr);
    interrupted = false;
}

}  // namespace engine
