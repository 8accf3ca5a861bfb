// The libcurl backend against the publisher server stand-in on loopback: answers of every kind,
// a stall cut off by the request's own time-out, a closed port, and schemes curl must not speak.

#include <gtest/gtest.h>

#include "tests/support/ClosedPort.h"
#include "tests/support/SilentPort.h"

#include <fstream>
#include <future>
#include <memory>
#include <string>

#include "engine/core/MainThreadQueue.h"
#include "engine/http/CurlHttpBackend.h"
#include "engine/http/HttpClient.h"
#include "tests/engine/core/EngineFixture.h"
#include "tests/engine/prefs/TempDir.h"
#include "tools/publisher-server/PublisherServer.h"

namespace engine {
namespace {

using catnook::tools::PublisherServer;
using Behaviour = PublisherServer::Behaviour;
using Route = PublisherServer::Route;

class CurlHttpTest : public testing::EngineTest {
protected:
    CurlHttpTest() {
        MainThreadQueue::Reset();
        std::ofstream(configs.Path() / "config.json") << R"({"ad_config":{"after_start":10}})";
        std::string error;
        if (!server.Start(error)) ADD_FAILURE() << error;
        Http::SetBackend(curl);
    }
    ~CurlHttpTest() override {
        Http::Reset();
        MainThreadQueue::Reset();
    }

    HttpRequest Request(const std::string& path, double timeout = 15) {
        HttpRequest r{server.baseUrl() + path, {{"Authorization", "Bearer token"}}};
        r.timeoutSeconds = timeout;
        return r;
    }

    test::TempDir configs;
    PublisherServer server{{configs.Path(), 0, std::nullopt}};
    std::shared_ptr<CurlHttpBackend> curl = std::make_shared<CurlHttpBackend>();
};

TEST_F(CurlHttpTest, EachKindOfAnswerArrivesAsTheServerGaveIt) {
    struct Case {
        Behaviour behaviour;
        long status;
        const char* body;
    } cases[] = {
        {Behaviour::Serve, 200, R"({"ad_config":{"after_start":10}})"},
        {Behaviour::NotFound, 404, "not found"},
        {Behaviour::ServerError, 500, "server error"},
        {Behaviour::Garbage, 200, "<html>not json{"},
        {Behaviour::Empty, 200, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.behaviour));
        server.SetBehaviour(Route::Config, c.behaviour);
        auto r = Http::GetBlocking(Request("/configs/full/game/1.0"));
        EXPECT_TRUE(r.transportOk) << r.error;
        EXPECT_EQ(r.statusCode, c.status);
        EXPECT_EQ(r.body, c.body);
    }
}

TEST_F(CurlHttpTest, AnOperationIsDeliveredByAFrameAfterTheWorkerFinishes) {
    auto op = Http::Get(Request("/info"));
    while (!op->isDone()) Step();
    EXPECT_TRUE(op->response().transportOk);
    EXPECT_EQ(op->response().statusCode, 200);
    EXPECT_NE(op->response().body.find("\"ts_int\""), std::string::npos);
}

TEST_F(CurlHttpTest, HeadersReachTheServer) {
    HttpRequest bare{server.baseUrl() + "/info"};
    EXPECT_EQ(Http::GetBlocking(bare).statusCode, 401);
    EXPECT_EQ(Http::GetBlocking(Request("/info")).statusCode, 200);
    auto seen = server.seen();
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_FALSE(seen[0].hadAuthorization);
    EXPECT_TRUE(seen[1].hadAuthorization);
}

TEST_F(CurlHttpTest, AStallEndsAtTheRequestsTimeOut) {
    server.SetBehaviour(Route::Info, Behaviour::Stall);
    auto r = Http::GetBlocking(Request("/info", 0.2));
    EXPECT_FALSE(r.transportOk);
    EXPECT_NE(r.error.find("imed out"), std::string::npos) << r.error;
}

using catnook::testing::ClosedPort;

TEST_F(CurlHttpTest, AClosedPortIsATransportFailure) {
    ClosedPort closed;
    auto r = Http::GetBlocking({"http://127.0.0.1:" + std::to_string(closed.port()) + "/info"});
    EXPECT_FALSE(r.transportOk);
    EXPECT_EQ(r.statusCode, 0);
    EXPECT_FALSE(r.error.empty());
}

// Http refuses these before any backend; the backend refuses them too when handed one directly.
TEST_F(CurlHttpTest, TheBackendSpeaksOnlyHttpAndHttps) {
    for (const char* url : {"file:///etc/hostname", "ftp://127.0.0.1/", "dict://127.0.0.1/"}) {
        SCOPED_TRACE(url);
        std::promise<HttpResponse> answer;
        curl->Start({url}, [&](HttpResponse r) { answer.set_value(std::move(r)); });
        auto r = answer.get_future().get();
        EXPECT_FALSE(r.transportOk);
        EXPECT_TRUE(r.body.empty());
        EXPECT_FALSE(Http::GetBlocking({url}).transportOk);
    }
}

TEST_F(CurlHttpTest, DestroyingTheBackendCancelsWhatIsInFlight) {
    server.SetBehaviour(Route::Info, Behaviour::Stall);
    auto op = Http::Get(Request("/info"));
    Http::Reset();
    curl.reset();
    Step();
    ASSERT_TRUE(op->isDone());
    EXPECT_FALSE(op->response().transportOk);
    EXPECT_EQ(op->response().error, "cancelled");
}

// Http holding the only reference destroys the backend itself; the worker's cancellations must
// not wait for a lock the destroying thread holds. Repeated, since it used to hang every time.
TEST_F(CurlHttpTest, ResettingWithATransferInFlightCancelsIt) {
    catnook::testing::SilentPort silent;
    for (int i = 0; i < 5; ++i) {
        Http::SetBackend(std::make_shared<CurlHttpBackend>());
        auto op = Http::Get({silent.url() + "/info"});
        Http::Reset();
        Step();
        ASSERT_TRUE(op->isDone());
        EXPECT_EQ(op->response().error, "cancelled");
    }
}

}  // namespace
}  // namespace engine
