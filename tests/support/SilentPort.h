#pragma once
// A loopback port that takes connections and never answers: the kernel completes them into the
// backlog of a socket nobody accepts on, so a request there waits until it is cut off.

#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <fmt/format.h>
#include <string>

#include "tests/support/LoopbackSocket.h"

namespace catnook::testing {

class SilentPort {
public:
    SilentPort() : fd_(BindLoopback(port_, 64)) {}
    ~SilentPort() {
        if (fd_ >= 0) close(fd_);
    }
    SilentPort(const SilentPort&) = delete;
    SilentPort& operator=(const SilentPort&) = delete;

    std::string url() const { return fmt::format("http://127.0.0.1:{}", port_); }
    // Someone connected and is waiting for an answer.
    bool HasCaller() const {
        pollfd waiting{fd_, POLLIN, 0};
        return poll(&waiting, 1, 0) > 0;
    }
    // Closes the waiting connections, so HasCaller waits for a new one.
    void HangUp() {
        while (HasCaller()) {
            const int caller = accept(fd_, nullptr, nullptr);
            if (caller < 0) return;
            close(caller);
        }
    }

private:
    int port_ = 0;
    int fd_;
};

}  // namespace catnook::testing
