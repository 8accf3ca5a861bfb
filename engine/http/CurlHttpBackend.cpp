/*
 * Runs HTTP GET requests on a single worker thread through one curl multi handle. Start wraps a
 * request in a heap-allocated Transfer and queues it under the mutex; the worker takes the queue,
 * configures each transfer, drives them together and reaps those that finish. Finish turns curl's
 * result into the HttpResponse handed to onDone. Callbacks run without the mutex held, normally on
 * the worker thread, but on the caller's thread when Start finds the worker stopping.
 */
#include "engine/http/CurlHttpBackend.h"

#include <curl/curl.h>

#include <algorithm>
#include <cmath>
#include <list>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <utility>
#include <vector>

#include "engine/core/Log.h"

namespace engine {

namespace {

// One request with everything curl points into while it runs. The easy handle keeps raw pointers
// to this object, its error buffer and its header list, so a Transfer must stay at one address
// until the handle is gone; hence the unique_ptrs.
struct Transfer {
    HttpRequest request;
    std::function<void(HttpResponse)> onDone;
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    std::string body;
    bool tooLarge = false;
    char errorBuffer[CURL_ERROR_SIZE] = {};

    ~Transfer() {
        // The handle goes before the header list, because curl does not copy the list and the
        // handle still refers to it.
        if (easy) curl_easy_cleanup(easy);
        curl_slist_free_all(headers);
    }
};

// Gets the body as curl decodes it, so the limit counts decompressed bytes.
std::size_t AppendBody(char* data, std::size_t size, std::size_t count, void* user) {
    auto& t = *static_cast<Transfer*>(user);
    const std::size_t n = size * count;
    // The subtraction cannot wrap, since the body never grows past the limit. With a limit of 100
    // and 90 bytes held, a chunk of 10 is accepted and one of 11 aborts.
    if (n > t.request.maxBodyBytes - t.body.size()) {
        t.tooLarge = true;
        t.body.clear();
        return 0;  // anything but n aborts the transfer
    }
    t.body.append(data, n);
    return n;
}

// Rounds to whole milliseconds: 0.25 becomes 250, while 0.0002 rounds to 0 and is raised to 1, as
// is a negative value.
long Milliseconds(double seconds) {
    // Zero would mean "no limit" to curl; a request always has one.
    return std::max(1L, std::lround(seconds * 1000.0));
}

// Sets up the easy handle; returns the reason when it cannot.
std::string Prepare(Transfer& t) {
    t.easy = curl_easy_init();
    if (!t.easy) return "could not create a transfer";
    for (const auto& [name, value] : t.request.headers) {
        auto line = fmt::format("{}: {}", name, value);
        auto* grown = curl_slist_append(t.headers, line.c_str());
        // A failed append leaves the old list intact and still owned by the Transfer, so
        // overwriting t.headers before this check would leak it.
        if (!grown) return "could not set request headers";
        t.headers = grown;
    }
    CURL* e = t.easy;
    // The && chain stops at the first option curl refuses, so a transfer never starts with only
    // part of its limits and protocol restrictions applied.
    bool ok = curl_easy_setopt(e, CURLOPT_URL, t.request.url.c_str()) == CURLE_OK &&
              curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https") == CURLE_OK &&
              curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https") == CURLE_OK &&
              curl_easy_setopt(e, CURLOPT_HTTPGET, 1L) == CURLE_OK &&
              curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L) == CURLE_OK &&
              curl_easy_setopt(e, CURLOPT_MAXREDIRS, 10L) == CURLE_OK &&
              curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L) == CURLE_OK &&
              curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L) == CURLE_OK &&
              curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L) == CURLE_OK &&
              curl_easy_setopt(e, CURLOPT_ACCEPT_ENCODING, "") == CURLE_OK &&
              curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, Milliseconds(t.request.connectTimeoutSeconds)) ==
                  CURLE_OK &&
              curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, Milliseconds(t.request.timeoutSeconds)) == CURLE_OK &&
              // Refuses at once an answer that announces more bytes than allowed.
              curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE,
                               static_cast<curl_off_t>(t.request.maxBodyBytes)) == CURLE_OK &&
              curl_easy_setopt(e, CURLOPT_HTTPHEADER, t.headers) == CURLE_OK &&
              curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &AppendBody) == CURLE_OK &&
              curl_easy_setopt(e, CURLOPT_WRITEDATA, &t) == CURLE_OK &&
              curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t.errorBuffer) == CURLE_OK &&
              curl_easy_setopt(e, CURLOPT_PRIVATE, &t) == CURLE_OK;
    return ok ? std::string{} : "could not configure the transfer";
}

HttpResponse Finish(Transfer& t, CURLcode result) {
    HttpResponse r;
    // Checked before the general failure, because an abort from AppendBody reaches here as a plain
    // write error that would hide the real reason.
    if (t.tooLarge || result == CURLE_FILESIZE_EXCEEDED) {
        r.error = BodyTooLargeError(t.request.maxBodyBytes);
        return r;
    }
    if (result != CURLE_OK) {
        r.error = t.errorBuffer[0] ? std::string(t.errorBuffer) : std::string(curl_easy_strerror(result));
        return r;
    }
    // Transport success only means an answer arrived: a 404 also gets here, with its code in
    // statusCode and no error text.
    r.transportOk = true;
    curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &r.statusCode);
    r.body = std::move(t.body);
    return r;
}

void GlobalInitOnce() {
    // The static runs the global initialisation once, even with several threads constructing
    // backends, and keeps its result, so after a failure every later construction throws too.
    static const CURLcode init = curl_global_init(CURL_GLOBAL_DEFAULT);
    if (init != CURLE_OK) throw std::runtime_error("CurlHttpBackend: libcurl could not be initialised");
}

}  // namespace

struct CurlHttpBackend::Worker {
    CURLM* multi = nullptr;
    std::mutex mutex;
    std::vector<std::unique_ptr<Transfer>> incoming;  // guarded by mutex
    bool stopping = false;                            // guarded by mutex
    std::list<std::unique_ptr<Transfer>> running;     // worker thread only
    std::thread thread;

    void Run();
    void Admit(std::unique_ptr<Transfer> t);
    void Reap();
};

void CurlHttpBackend::Worker::Admit(std::unique_ptr<Transfer> t) {
    // A transfer that fails here never enters running; its onDone is called at once and the
    // Transfer is then destroyed.
    auto why = Prepare(*t);
    if (why.empty() && curl_multi_add_handle(multi, t->easy) != CURLM_OK)
        why = "could not start the transfer";
    if (!why.empty()) {
        t->onDone(HttpResponse{false, 0, {}, std::move(why)});
        return;
    }
    running.push_back(std::move(t));
}

void CurlHttpBackend::Worker::Reap() {
    int left = 0;
    while (CURLMsg* msg = curl_multi_info_read(multi, &left)) {
        if (msg->msg != CURLMSG_DONE) continue;
        Transfer* done = nullptr;
        curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, &done);
        // The result is read before the handle is removed, because removal invalidates the message
        // curl returned.
        auto result = msg->data.result;
        curl_multi_remove_handle(multi, msg->easy_handle);
        auto it = std::find_if(running.begin(), running.end(), [&](auto& t) { return t.get() == done; });
        if (it == running.end()) continue;
        // Ownership leaves the list before onDone runs, so the Transfer lives through its callback
        // and is freed at the end of this iteration.
        auto owned = std::move(*it);
        running.erase(it);
        owned->onDone(Finish(*owned, result));
    }
}

void CurlHttpBackend::Worker::Run() {
    for (;;) {
        std::vector<std::unique_ptr<Transfer>> admitted;
        {
            std::lock_guard lock(mutex);
            if (stopping) break;
            // Swapping the queue out keeps the lock short and lets a callback from Admit call
            // Start without deadlocking on the mutex.
            admitted.swap(incoming);
        }
        for (auto& t : admitted) Admit(std::move(t));
        int active = 0;
        curl_multi_perform(multi, &active);
        Reap();
        // Sleeps until a socket is ready, a curl timer is due, a wakeup arrives or a second
        // passes. A wakeup sent before the poll begins still makes it return at once, so a request
        // queued in between is not delayed.
        curl_multi_poll(multi, nullptr, 0, 1000, nullptr);
    }
    std::vector<std::unique_ptr<Transfer>> unstarted;
    {
        std::lock_guard lock(mutex);
        // Nothing can join the queue after this swap: stopping is already set, and Start checks it
        // under the same mutex.
        unstarted.swap(incoming);
    }
    for (auto& t : running) {
        curl_multi_remove_handle(multi, t->easy);
        t->onDone(HttpResponse{false, 0, {}, "cancelled"});
    }
    running.clear();
    for (auto& t : unstarted) t->onDone(HttpResponse{false, 0, {}, "cancelled"});
}

CurlHttpBackend::CurlHttpBackend() : worker_(std::make_unique<Worker>()) {
    GlobalInitOnce();
    worker_->multi = curl_multi_init();
    if (!worker_->multi) throw std::runtime_error("CurlHttpBackend: could not create a transfer set");
    // Started last, because Run uses the multi handle immediately. The raw pointer stays valid
    // since the destructor joins the thread before worker_ is released.
    worker_->thread = std::thread([w = worker_.get()] { w->Run(); });
}

CurlHttpBackend::~CurlHttpBackend() {
    {
        std::lock_guard lock(worker_->mutex);
        worker_->stopping = true;
    }
    // Cuts the poll short so the join need not wait out its timeout. The multi handle is cleaned
    // up only after the join, when the worker no longer uses it. Joining also means the backend
    // must not be destroyed from a callback on the worker thread.
    curl_multi_wakeup(worker_->multi);
    worker_->thread.join();
    curl_multi_cleanup(worker_->multi);
}

void CurlHttpBackend::Start(HttpRequest request, std::function<void(HttpResponse)> onDone) {
    auto t = std::make_unique<Transfer>();
    t->request = std::move(request);
    t->onDone = std::move(onDone);
    {
        std::lock_guard lock(worker_->mutex);
        if (!worker_->stopping) worker_->incoming.push_back(std::move(t));
    }
    // Still non-null only when the push was skipped, as moving a unique_ptr empties it. The
    // callback then runs here, after the lock is released.
    if (t) {
        t->onDone(HttpResponse{false, 0, {}, "cancelled"});
        return;
    }
    curl_multi_wakeup(worker_->multi);
}

}  // namespace engine
