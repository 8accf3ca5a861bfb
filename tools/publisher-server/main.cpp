// publisher-server --port N --configs DIR [--app-token TOKEN]: the publisher's server stand-in
// for development, on the loopback interface, until interrupted.

#include <CLI/CLI.hpp>

#include <chrono>
#include <csignal>
#include <iostream>
#include <thread>

#include "tools/publisher-server/PublisherServer.h"

namespace {
// Set by the handler and polled by main's loop; a handler may portably write this type, so it does
// nothing else.
volatile std::sig_atomic_t stopRequested = 0;
void OnSignal(int) {
    stopRequested = 1;
}
}  // namespace

int main(int argc, char** argv) {
    CLI::App cli{"Serves the publisher's configuration and server time on 127.0.0.1"};
    catnook::tools::PublisherServer::Options options;
    std::string token;
    cli.add_option("--port", options.port, "Port to listen on (0: any free port)")
        ->check(CLI::Range(0, 65535));
    cli.add_option("--configs", options.configsDir, "Folder with version.json, <gameId>.json or config.json")
        ->required()
        ->check(CLI::ExistingDirectory);
    cli.add_option("--app-token", token, "Only accept this bearer token (default: any bearer token)");
    // Returns from main here on --help or a failed check, before any server exists.
    CLI11_PARSE(cli, argc, argv);
    // An omitted or empty token leaves the option at its default.
    if (!token.empty()) options.appToken = token;

    catnook::tools::PublisherServer server(std::move(options));
    std::string error;
    if (!server.Start(error)) {
        std::cerr << "publisher-server: " << error << "\n";
        return 1;
    }
    // Installed after Start succeeds, so until then a signal takes its default action.
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);
    // std::endl flushes, so a script reading a pipe sees the address immediately.
    std::cout << "publisher-server: listening on " << server.baseUrl() << std::endl;
    while (!stopRequested) {
        // 100,000,000 ns is 100 ms, which bounds the delay when another thread takes the signal;
        // on this thread it interrupts the sleep.
        struct timespec pause {
            0, 100'000'000
        };
        nanosleep(&pause, nullptr);
    }
    server.Stop();
    return 0;
}
