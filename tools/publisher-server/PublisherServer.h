#pragma once
// A stand-in for the publisher's server, for tests and development: the configuration's version
// answer and the full configuration, read from a folder, and the server time. It listens on the
// loopback interface only. Tests can make each route fail, stall or answer garbage.
//
// Folder layout (all optional):
//   version.json         fields of the version answer (version, debug, mediation_debugger, gdpr,
//                        country; url is filled in to point back here unless the file sets it)
//   <gameId>.json        the full configuration for that game, else
//   config.json          the full configuration for any game

#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace httplib {
class Server;
}

namespace catnook::tools {

class PublisherServer {
public:
    enum class Route { Version, Config, Info };
    enum class Behaviour {
        Serve,
        ServerError,  // 500
        NotFound,     // 404
        Garbage,      // 200 with a body that is not JSON
        Empty,        // 200 with an empty body
        Stall,        // holds the answer until the behaviour changes or the server stops
    };

    struct Options {
        std::filesystem::path configsDir;
        // Port 0: any free port.
        int port = 0;
        // Set: requests that need authorization must carry exactly "Bearer " + this token.
        std::optional<std::string> appToken;
    };

    struct SeenRequest {
        std::string path;
        std::string query;  // without the '?'
        bool hadAuthorization = false;
    };

    explicit PublisherServer(Options options);
    ~PublisherServer();
    PublisherServer(const PublisherServer&) = delete;
    PublisherServer& operator=(const PublisherServer&) = delete;

    // Binds and serves on a thread of its own; false (and a message in `error`) when the port
    // cannot be bound.
    bool Start(std::string& error);
    // Releases stalled requests and waits for the server to end. Safe to call twice.
    void Stop();

    int port() const { return port_; }
    // "http://127.0.0.1:<port>"
    std::string baseUrl() const;

    void SetBehaviour(Route route, Behaviour behaviour);
    // The "ts_int" of "/info"; unset (the default) answers the system clock's Unix seconds.
    void SetServerTime(std::optional<std::int64_t> unixSeconds);
    std::vector<SeenRequest> seen() const;

private:
    struct Shared;
    void InstallRoutes();

    Options options_;
    std::unique_ptr<httplib::Server> server_;
    std::shared_ptr<Shared> shared_;
    std::thread thread_;
    int port_ = 0;
};

}  // namespace catnook::tools
