#pragma once
// A TCP socket on an ephemeral loopback port, for the test servers and port holders.

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace catnook::testing {

// Binds a new socket to a free loopback port and, with a backlog, listens on it. Returns the
// socket (or -1, after a test failure) and sets `port`.
inline int BindLoopback(int& port, int backlog) {
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof(address);
    if (fd < 0 || bind(fd, reinterpret_cast<sockaddr*>(&address), size) != 0 ||
        (backlog > 0 && listen(fd, backlog) != 0) ||
        getsockname(fd, reinterpret_cast<sockaddr*>(&address), &size) != 0)
        ADD_FAILURE() << "could not hold a loopback port";
    port = ntohs(address.sin_port);
    return fd;
}

}  // namespace catnook::testing
