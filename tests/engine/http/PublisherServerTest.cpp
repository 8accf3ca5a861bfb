// The publisher server stand-in, through the curl backend: the version answer points at the
// configuration it serves, authorization is checked, and path pieces cannot leave its folder.

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/http/CurlHttpBackend.h"
#include "engine/http/HttpClient.h"
#include "tests/support/TempFolder.h"
#include "tools/publisher-server/PublisherServer.h"

namespace {

using catnook::tools::PublisherServer;

// Every request goes through GetBlocking, so no frames have to be stepped and the plain gtest
// fixture is enough.
class PublisherServerTest : public ::testing::Test {
protected:
    PublisherServerTest() { engine::Http::SetBackend(std::make_shared<engine::CurlHttpBackend>()); }
    ~PublisherServerTest() override { engine::Http::Reset(); }

    void Write(const std::string& name, const std::string& text) {
        std::ofstream(configs.Path() / name) << text;
    }

    // Returns a pointer so that a test can run several servers side by side, each on a port of its
    // own. EXPECT is used because ASSERT only works in functions returning void.
    std::unique_ptr<PublisherServer> StartServer(std::optional<std::string> token = std::nullopt) {
        auto server = std::make_unique<PublisherServer>(PublisherServer::Options{configs.Path(), 0, token});
        std::string error;
        EXPECT_TRUE(server->Start(error)) << error;
        return server;
    }

    engine::HttpResponse Get(const PublisherServer& server, const std::string& path,
                             const std::string& authorization = "Bearer token") {
        engine::HttpRequest request{server.baseUrl() + path};
        // An empty authorization leaves the header out altogether instead of sending one with no
        // value.
        if (!authorization.empty()) request.headers.emplace_back("Authorization", authorization);
        return engine::Http::GetBlocking(request);
    }

    engine::test::TempFolder configs;
};

TEST_F(PublisherServerTest, TheVersionAnswerLeadsToThisGamesConfiguration) {
    Write("version.json", R"({"version":"7","country":"DE","gdpr":true})");
    Write("config.json", R"({"for":"any game"})");
    // A file named after the game id wins over config.json: 0000-game gets this text, while
    // other-game has no file of its own and falls back to the general one.
    Write("0000-game.json", R"({"for":"this game"})");
    auto server = StartServer();

    auto first =
        Get(*server, "/configs/version/0000-game/1.2.3?request_id=123456789&device_idfa=a&device_id=b");
    // Must stop the test on failure, since parse throws on a body that is not JSON.
    ASSERT_EQ(first.statusCode, 200) << first.body;
    auto answer = nlohmann::json::parse(first.body);
    EXPECT_EQ(answer["version"], "7");
    EXPECT_EQ(answer["country"], "DE");
    EXPECT_EQ(answer["gdpr"], true);
    // version.json has no debug member, so this false is filled in by the server.
    EXPECT_EQ(answer["debug"], false);
    const std::string url = answer["url"];
    ASSERT_TRUE(url.starts_with(server->baseUrl()));

    auto full = engine::Http::GetBlocking({url});  // no authorization, as the client sends it
    EXPECT_EQ(full.statusCode, 200);
    EXPECT_EQ(full.body, R"({"for":"this game"})");
    EXPECT_EQ(Get(*server, "/configs/full/other-game/1.0", "").body, R"({"for":"any game"})");

    auto seen = server->seen();
    ASSERT_FALSE(seen.empty());
    // The target is recorded in two parts, split at the question mark, with the query kept as it
    // was sent.
    EXPECT_EQ(seen[0].path, "/configs/version/0000-game/1.2.3");
    EXPECT_EQ(seen[0].query, "request_id=123456789&device_idfa=a&device_id=b");
}

TEST_F(PublisherServerTest, AuthorizedRoutesNeedTheBearerToken) {
    // Without a token the server checks only for the Bearer scheme, so "Bearer anything" passes
    // and "Basic abc" does not. The strict server also compares the token itself.
    auto open = StartServer();
    auto strict = StartServer("the-token");
    struct Case {
        const PublisherServer* server;
        const char* path;
        const char* authorization;
        long status;
    } cases[] = {
        {open.get(), "/info", "Bearer anything", 200},
        {open.get(), "/info", "", 401},
        {open.get(), "/info", "Basic abc", 401},
        {open.get(), "/configs/version/g/1", "", 401},
        {strict.get(), "/info", "Bearer the-token", 200},
        {strict.get(), "/info", "Bearer another", 401},
        {strict.get(), "/configs/version/g/1", "Bearer another", 401},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.path) + " with '" + c.authorization + "'");
        EXPECT_EQ(Get(*c.server, c.path, c.authorization).statusCode, c.status);
    }
}

TEST_F(PublisherServerTest, ServerTimeIsTheSetValueOrTheClock) {
    auto server = StartServer();
    server->SetServerTime(1700000000);
    EXPECT_EQ(nlohmann::json::parse(Get(*server, "/info").body)["ts_int"], 1700000000);
    // Clearing the value returns the server to the clock. The comparison below needs a machine
    // whose clock is past the fixed number.
    server->SetServerTime(std::nullopt);
    EXPECT_GT(nlohmann::json::parse(Get(*server, "/info").body)["ts_int"].get<std::int64_t>(), 1700000000);
}

TEST_F(PublisherServerTest, PathPiecesCannotReachOutsideTheFolder) {
    Write("config.json", "{}");
    // Placed one level above the served folder, where a piece that escaped would find it:
    // "..%2Foutside-secret" decodes to "../outside-secret", and the server adds ".json" to game
    // names.
    std::ofstream(configs.Path().parent_path() / "outside-secret.json") << "secret";
    auto server = StartServer();
    for (const char* path : {"/configs/full/..%2Foutside-secret/1", "/configs/full/../1",
                             "/configs/full/%2E%2E/1", "/configs/version/..%2F..%2Fetc/1"}) {
        SCOPED_TRACE(path);
        auto r = Get(*server, path);
        EXPECT_NE(r.statusCode, 200);
        EXPECT_EQ(r.body.find("secret"), std::string::npos);
    }
    // The file lies in the temporary folder's parent, so it is removed by name here.
    std::filesystem::remove(configs.Path().parent_path() / "outside-secret.json");
}

TEST_F(PublisherServerTest, AMalformedVersionFileIsAServerError) {
    // The bracket is never closed, so the file cannot be parsed. The server reports that as a 500
    // and does not fall back to default values.
    Write("version.json", "[not an object");
    auto server = StartServer();
    EXPECT_EQ(Get(*server, "/configs/version/g/1").statusCode, 500);
}

TEST_F(PublisherServerTest, ABusyPortIsReported) {
    auto first = StartServer();
    // Asks for the very port the first server is listening on. Start reports the clash through its
    // result and error text, and first must stay alive until then.
    PublisherServer second({configs.Path(), first->port(), std::nullopt});
    std::string error;
    EXPECT_FALSE(second.Start(error));
    EXPECT_FALSE(error.empty());
}

}  // namespace
