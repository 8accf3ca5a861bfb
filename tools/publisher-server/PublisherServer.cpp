/*
 * Answers three GET routes over HTTP, with replies that can be switched while it runs.
 * InstallRoutes passes each request through one helper, which records it, waits out a stall,
 * checks authorization and then sends either a canned reply or the real one. The server's threads
 * and the callers meet in Shared, whose fields are guarded by its mutex; SetBehaviour and Stop
 * change it and wake the requests being held. Start binds the port and runs the listening thread,
 * and Stop releases held requests before it joins that thread.
 */
#include "tools/publisher-server/PublisherServer.h"

#include <fmt/format.h>
#include <httplib.h>
#include <sys/socket.h>

#include <atomic>
#include <chrono>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>

namespace catnook::tools {

namespace {

constexpr const char* kLoopback = "127.0.0.1";
constexpr const char* kJson = "application/json";

// Path pieces name files in the configuration folder, so only plain names are let through.
bool IsPlainName(const std::string& piece) {
    // The character test below lets dots through, so "." and ".." have to be refused by name.
    // "1.2.0" passes, while "a b" and an empty piece do not.
    if (piece.empty() || piece == "." || piece == ".." || piece.size() > 128) return false;
    for (char c : piece) {
        const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                        c == '-' || c == '_' || c == '.';
        if (!ok) return false;
    }
    return true;
}

// A missing file or a folder gives nothing instead of an exception, while an empty file gives an
// empty string; callers rely on that difference for their fallbacks. Files are read on each
// request, so edits show without a restart.
std::optional<std::string> ReadFile(const std::filesystem::path& file) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) return std::nullopt;
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

void Plain(httplib::Response& res, int status, std::string message) {
    res.status = status;
    res.set_content(std::move(message), "text/plain");
}

}  // namespace

// Held through a shared pointer that the route handlers copy, so it lives as long as they do.
// Every field is read and written under the mutex.
struct PublisherServer::Shared {
    std::mutex mutex;
    std::condition_variable changed;
    std::map<Route, Behaviour> behaviours;
    std::optional<std::int64_t> serverTime;
    std::vector<SeenRequest> seen;
    bool stopping = false;

    // Records the request and returns how to answer it, after any stall has ended; nothing when
    // the server is stopping.
    std::optional<Behaviour> Admit(Route route, const httplib::Request& req) {
        std::unique_lock lock(mutex);
        std::string query;
        // "/info?a=1" gives "a=1"; without a '?' the query stays empty.
        if (auto at = req.target.find('?'); at != std::string::npos) query = req.target.substr(at + 1);
        // Recorded before the wait, so a test can see a stalled request in seen() while it is
        // still being held.
        seen.push_back(SeenRequest{req.path, std::move(query), req.has_header("Authorization")});
        // The wait releases the mutex, so other requests and the setters go on meanwhile. A route
        // that was never set gets its entry here with the enum's zero value, Serve.
        changed.wait(lock, [&] { return stopping || behaviours[route] != Behaviour::Stall; });
        // Stopping wins over any behaviour, so a route still set to Stall cannot hold up the
        // shutdown.
        if (stopping) return std::nullopt;
        // Read under the same lock that ended the wait, so it cannot have turned back into Stall
        // in between.
        return behaviours[route];
    }
};

PublisherServer::PublisherServer(Options options)
    : options_(std::move(options)),
      server_(std::make_unique<httplib::Server>()),
      shared_(std::make_shared<Shared>()) {
    // The library's default also sets SO_REUSEPORT, which lets a second server share a busy port
    // unnoticed; a quick restart after the first one ended is all that is wanted.
    server_->set_socket_options([](socket_t sock) {
        int yes = 1;
        setsockopt(sock, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof(yes));
    });
    // One request per connection: no idle connection holds Stop up.
    server_->set_keep_alive_max_count(1);
    InstallRoutes();
}

PublisherServer::~PublisherServer() {
    // Destroying a std::thread that is still joinable would terminate the process, so the server
    // is always stopped first.
    Stop();
}

bool PublisherServer::Start(std::string& error) {
    // A second call while the server runs keeps the present port and reports success.
    if (thread_.joinable()) return true;
    // The two bind calls report differently, one with the port and the other with a bool, so both
    // are brought to a port number or -1.
    const int bound = options_.port == 0
                          ? server_->bind_to_any_port(kLoopback)
                          : (server_->bind_to_port(kLoopback, options_.port) ? options_.port : -1);
    if (bound <= 0) {
        error = options_.port == 0 ? "could not bind a loopback port"
                                   : fmt::format("could not bind {}:{}", kLoopback, options_.port);
        return false;
    }
    port_ = bound;
    // Tells a listen call that has already failed from one that is not running yet. Without it the
    // loop below would spin forever after a failure. It is shared, so the thread's copy stays
    // valid after Start returns.
    auto ended = std::make_shared<std::atomic<bool>>(false);
    thread_ = std::thread([server = server_.get(), ended] {
        server->listen_after_bind();
        *ended = true;
    });
    // The server ignores a stop that comes before it runs, so Start returns only once it does.
    while (!server_->is_running() && !*ended) std::this_thread::yield();
    if (*ended) {
        // The thread is finishing, so this returns soon and leaves thread_ not joinable, which
        // keeps Stop and the destructor from joining it again.
        thread_.join();
        error = "the server could not listen";
        return false;
    }
    return true;
}

// The order matters: a held request keeps a server thread busy, so it must be released before the
// join, which would otherwise wait for it.
void PublisherServer::Stop() {
    {
        // Set under the mutex so that a request between testing its condition and going to sleep
        // cannot miss the notification.
        std::lock_guard lock(shared_->mutex);
        shared_->stopping = true;
    }
    shared_->changed.notify_all();
    server_->stop();
    if (thread_.joinable()) thread_.join();
}

std::string PublisherServer::baseUrl() const {
    // The port is 0 until Start has succeeded, so ask for the address only after that.
    return fmt::format("http://{}:{}", kLoopback, port_);
}

void PublisherServer::SetBehaviour(Route route, Behaviour behaviour) {
    {
        std::lock_guard lock(shared_->mutex);
        shared_->behaviours[route] = behaviour;
    }
    // Requests held on different routes share one condition variable, so all are woken; each tests
    // its own route and goes back to waiting if that still stalls.
    shared_->changed.notify_all();
}

void PublisherServer::SetServerTime(std::optional<std::int64_t> unixSeconds) {
    std::lock_guard lock(shared_->mutex);
    shared_->serverTime = unixSeconds;
}

std::vector<PublisherServer::SeenRequest> PublisherServer::seen() const {
    // Returns a copy made under the lock, so the caller can go through it while new requests are
    // being recorded.
    std::lock_guard lock(shared_->mutex);
    return shared_->seen;
}

void PublisherServer::InstallRoutes() {
    // The token is compared, never logged or echoed.
    auto authorized = [this](const httplib::Request& req) {
        // A missing header reads as an empty string and fails both tests below.
        const std::string value = req.get_header_value("Authorization");
        if (options_.appToken) return value == "Bearer " + *options_.appToken;
        // "Bearer " is 7 characters long, so with no token configured "Bearer x" passes and a bare
        // "Bearer " does not.
        return value.starts_with("Bearer ") && value.size() > 7;
    };

    // Answers by the route's behaviour; `serve` gives the real answer.
    auto answer = [shared = shared_, authorized](Route route, bool needsAuthorization,
                                                 const httplib::Request& req, httplib::Response& res,
                                                 const std::function<void()>& serve) {
        // Runs before the authorization check, so rejected requests are recorded and can be
        // stalled too.
        auto behaviour = shared->Admit(route, req);
        if (!behaviour) return Plain(res, 503, "stopping");
        // Checked ahead of the behaviour: a request without authorization gets 401 even on a route
        // set to ServerError or Garbage.
        if (needsAuthorization && !authorized(req)) return Plain(res, 401, "unauthorized");
        switch (*behaviour) {
            case Behaviour::Serve:
                return serve();
            case Behaviour::ServerError:
                return Plain(res, 500, "server error");
            case Behaviour::NotFound:
                return Plain(res, 404, "not found");
            case Behaviour::Garbage:
                // Sent with status 200 and a JSON type, so only parsing the body can reveal the
                // problem.
                return res.set_content("<html>not json{", kJson);
            case Behaviour::Empty:
                return res.set_content("", kJson);
            // Admit returns only once the route no longer stalls, so this case merely completes
            // the switch.
            case Behaviour::Stall:
                return Plain(res, 503, "stalled");
        }
    };

    // Each group matches one path piece without a slash: "/configs/version/game1/1.2" gives
    // "game1" and "1.2".
    server_->Get(R"(/configs/version/([^/]+)/([^/]+))",
                 [this, answer](const httplib::Request& req, httplib::Response& res) {
                     answer(Route::Version, true, req, res, [&] {
                         const std::string gameId = req.matches[1], version = req.matches[2];
                         if (!IsPlainName(gameId) || !IsPlainName(version))
                             return Plain(res, 400, "bad game id or version");
                         nlohmann::ordered_json body = {
                             {"version", ""},
                             {"debug", false},
                             {"mediation_debugger", false},
                             {"gdpr", false},
                             {"country", ""},
                             {"url", fmt::format("{}/configs/full/{}/{}", baseUrl(), gameId, version)}};
                         if (auto text = ReadFile(options_.configsDir / "version.json")) {
                             // The last argument turns exceptions off, so broken text comes back
                             // as a discarded value and is answered with 500.
                             auto overrides = nlohmann::ordered_json::parse(*text, nullptr, false);
                             if (overrides.is_discarded() || !overrides.is_object())
                                 return Plain(res, 500, "version.json is not a JSON object");
                             // Replaces whole top-level values and adds unknown keys:
                             // {"debug":true} changes debug and leaves the rest, url included, at
                             // the defaults above.
                             for (auto& [key, value] : overrides.items()) body[key] = value;
                         }
                         res.set_content(body.dump(), kJson);
                     });
                 });

    server_->Get(R"(/configs/full/([^/]+)/([^/]+))",
                 [this, answer](const httplib::Request& req, httplib::Response& res) {
                     // No authorization is asked for here, unlike the other two routes. The
                     // version in the path has to be present to match but does not affect which
                     // file is chosen.
                     answer(Route::Config, false, req, res, [&] {
                         const std::string gameId = req.matches[1];
                         if (!IsPlainName(gameId)) return Plain(res, 400, "bad game id");
                         // For "game1" this tries game1.json, then config.json, and answers 404 if
                         // neither can be read.
                         auto text = ReadFile(options_.configsDir / (gameId + ".json"));
                         if (!text) text = ReadFile(options_.configsDir / "config.json");
                         if (!text) return Plain(res, 404, "no configuration for this game");
                         // The text goes out as it stands, without being parsed, so a malformed
                         // file reaches the client unchanged.
                         res.set_content(*text, kJson);
                     });
                 });

    server_->Get("/info", [shared = shared_, answer](const httplib::Request& req, httplib::Response& res) {
        answer(Route::Info, true, req, res, [&] {
            std::optional<std::int64_t> fixed;
            {
                // Held only while the value is copied, not while the answer is built.
                std::lock_guard lock(shared->mutex);
                fixed = shared->serverTime;
            }
            // Tests whether a time was set, not its value, so a fixed time of 0 is honoured.
            // SetServerTime(1000) gives {"ts_int":1000}.
            const std::int64_t now = fixed ? *fixed
                                           : std::chrono::duration_cast<std::chrono::seconds>(
                                                 std::chrono::system_clock::now().time_since_epoch())
                                                 .count();
            res.set_content(nlohmann::ordered_json{{"ts_int", now}}.dump(), kJson);
        });
    });
}

}  // namespace catnook::tools
