#pragma once
// The shipped content with its publisher settings pointed at a publisher server stand-in running
// in the test process, so a run of the real binary gets real answers (or the failures a test
// sets) instead of a refused connection. The content's files are linked, not copied.

#include <filesystem>
#include <string>

#include "tools/publisher-server/PublisherServer.h"

namespace catnook::app::test {

class ServedContent {
public:
    // `folder` is created; the server starts on a free port serving the shipped configuration.
    explicit ServedContent(const std::filesystem::path& folder);
    ~ServedContent();
    ServedContent(const ServedContent&) = delete;
    ServedContent& operator=(const ServedContent&) = delete;

    // For --content-dir.
    const std::filesystem::path& Folder() const { return content_; }
    tools::PublisherServer& Server() { return *server_; }

private:
    std::filesystem::path content_;
    std::filesystem::path configs_;
    std::unique_ptr<tools::PublisherServer> server_;
};

}  // namespace catnook::app::test
