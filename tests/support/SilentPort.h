#pragma once
// A loopback port that takes connections and never answers: the kernel completes them into the
// backlog of a socket nobody accepts on, so a request there waits until it is cut off.

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <fmt/format.h>
#include <string>

namespace catnook::testing {

class SilentPort {
public:
    SilentPort() : fd_(socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof(address);
        if (fd_ < 0 || bind(fd_, reinterpret_cast<sockaddr*>(&address), size) != 0 || listen(fd_, 64) != 0 ||
            getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &size) != 0)
            ADD_FAILURE() << "could not hold a listening loopback port";
        port_ = ntohs(address.sin_port);
    }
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
    int fd_;
    int port_ = 0;
};

}  // namespace catnook::testing
