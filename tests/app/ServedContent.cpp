/*
 * Builds a content folder out of links to the shipped one, with a single file of its own:
 * publisher settings that name a local server as host. The server has to be started before those
 * settings are written, because its address is known only then.
 */
#include "tests/app/ServedContent.h"

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

namespace catnook::app::test {

namespace fs = std::filesystem;

ServedContent::ServedContent(const fs::path& folder)
    : content_(folder / "content"), configs_(folder / "configs") {
    const fs::path shipped = CATNOOK_CONTENT_DIR;
    fs::create_directories(content_ / "publisher");
    fs::create_directories(configs_);
    // The publisher folder is made for real and filled link by link. Were it a link itself, the
    // new settings would be written into the shipped content.
    for (const auto& entry : fs::directory_iterator(shipped))
        if (entry.path().filename() != "publisher")
            fs::create_directory_symlink(entry.path(), content_ / entry.path().filename());
    for (const auto& entry : fs::directory_iterator(shipped / "publisher"))
        if (entry.path().filename() != "publisher.json")
            fs::create_symlink(entry.path(), content_ / "publisher" / entry.path().filename());
    fs::copy_file(shipped / "publisher" / "GameConfig.json", configs_ / "config.json");
    std::ofstream(configs_ / "version.json") << R"({"gdpr":false,"country":"DE"})";

    server_ = std::make_unique<tools::PublisherServer>(tools::PublisherServer::Options{configs_, 0, {}});
    std::string error;
    if (!server_->Start(error)) ADD_FAILURE() << "publisher stand-in: " << error;
    std::ifstream in(shipped / "publisher" / "publisher.json");
    auto settings = nlohmann::json::parse(in);
    settings["serverHost"] = server_->baseUrl();
    std::ofstream(content_ / "publisher" / "publisher.json") << settings.dump(2);
}

ServedContent::~ServedContent() {
    server_->Stop();
}

}  // namespace catnook::app::test
