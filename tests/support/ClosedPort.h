#pragma once
// A loopback port that refuses connections: a socket bound but not listening holds it, so no
// other process can answer there while a test runs.

#include <sys/socket.h>
#include <unistd.h>

#include <fmt/format.h>
#include <string>

#include "tests/support/LoopbackSocket.h"

namespace catnook::testing {

class ClosedPort {
public:
    ClosedPort() : fd_(BindLoopback(port_, 0)) {}
    ~ClosedPort() {
        if (fd_ >= 0) close(fd_);
    }
    ClosedPort(const ClosedPort&) = delete;
    ClosedPort& operator=(const ClosedPort&) = delete;

    int port() const { return port_; }
    std::string url() const { return fmt::format("http://127.0.0.1:{}", port_); }

private:
    int port_ = 0;
    int fd_;
};

}  // namespace catnook::testing
