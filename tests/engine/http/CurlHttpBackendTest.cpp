// The libcurl backend against the publisher server stand-in on loopback: answers of every kind,
// a stall cut off by the request's own time-out, a closed port, and schemes curl must not speak.

#include <gtest/gtest.h>

#include "tests/support/ClosedPort.h"
#include "tests/support/LoopbackSocket.h"
#include "tests/support/SilentPort.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>
#include <zlib.h>

#include <fstream>
#include <future>
#include <memory>
#include <string>
#include <thread>

#include "engine/core/MainThreadQueue.h"
#include "engine/http/CurlHttpBackend.h"
#include "engine/http/HttpClient.h"
#include "tests/engine/core/EngineFixture.h"
#include "tests/support/TempFolder.h"
#include "tools/publisher-server/PublisherServer.h"

namespace engine {
namespace {

using catnook::tools::PublisherServer;
using Behaviour = PublisherServer::Behaviour;
using Route = PublisherServer::Route;

// Members are built in declaration order before the constructor body runs, so the folder exists
// when the server is given its path. They are destroyed in reverse after the destructor body,
// which has by then taken the backend out of Http.
class CurlHttpTest : public testing::EngineTest {
protected:
    CurlHttpTest() {
        MainThreadQueue::Reset();
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // the server starts. The Serve case below expects exactly this text back.
        std::ofstream(configs.Path() / "config.json") << R"({"ad_config":{"after_start":10}})";
        std::string error;
        // The ASSERT macros return from the enclosing function and cannot be used in a
        // constructor. A failed start is therefore recorded as a non-fatal failure, and the test
        // body still runs.
        if (!server.Start(error)) ADD_FAILURE() << error;
        Http::SetBackend(curl);
    }
    ~CurlHttpTest() override {
        Http::Reset();
        MainThreadQueue::Reset();
    }

    // Carries a bearer header because /info answers 401 without one.
    HttpRequest Request(const std::string& path, double timeout = 15) {
        HttpRequest r{server.baseUrl() + path, {{"Authorization", "Bearer token"}}};
        r.timeoutSeconds = timeout;
        return r;
    }

    test::TempFolder configs;
    // Port 0 lets the system pick a free port, so tests take the address from baseUrl(). With no
    // token set, the server accepts whatever bearer token a request brings.
    PublisherServer server{{configs.Path(), 0, std::nullopt}};
    // Shared with Http, so the backend lives until both references are gone. A test that wants it
    // destroyed has to drop both.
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
        // An error status is still a delivered answer: 404 and 500 leave transportOk true, and
        // only statusCode tells them from a 200.
        EXPECT_TRUE(r.transportOk) << r.error;
        EXPECT_EQ(r.statusCode, c.status);
        EXPECT_EQ(r.body, c.body);
    }
}

TEST_F(CurlHttpTest, AnOperationIsDeliveredByAFrameAfterTheWorkerFinishes) {
    // The transfer runs on a worker, so the number of frames before it completes is not fixed. The
    // loop steps until one delivers it; the request's 15 second time-out is what bounds the wait.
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
    // The server is new for each test, so it has recorded just these two requests, in the order
    // they were made. The one refused with 401 is recorded as well.
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_FALSE(seen[0].hadAuthorization);
    EXPECT_TRUE(seen[1].hadAuthorization);
}

TEST_F(CurlHttpTest, AStallEndsAtTheRequestsTimeOut) {
    server.SetBehaviour(Route::Info, Behaviour::Stall);
    auto r = Http::GetBlocking(Request("/info", 0.2));
    EXPECT_FALSE(r.transportOk);
    // Leaving out the first letter lets both "Timed out" and "timed out" match.
    EXPECT_NE(r.error.find("imed out"), std::string::npos) << r.error;
}

using catnook::testing::ClosedPort;

TEST_F(CurlHttpTest, AClosedPortIsATransportFailure) {
    ClosedPort closed;
    auto r = Http::GetBlocking({"http://127.0.0.1:" + std::to_string(closed.port()) + "/info"});
    EXPECT_FALSE(r.transportOk);
    // No status line ever arrived, so the status stays 0.
    EXPECT_EQ(r.statusCode, 0);
    EXPECT_FALSE(r.error.empty());
}

// Http refuses these before any backend; the backend refuses them too when handed one directly.
TEST_F(CurlHttpTest, TheBackendSpeaksOnlyHttpAndHttps) {
    for (const char* url : {"file:///etc/hostname", "ftp://127.0.0.1/", "dict://127.0.0.1/"}) {
        SCOPED_TRACE(url);
        // Start answers through a callback, and the future turns that into a wait. The callback
        // holds answer by reference, so get() must return before this scope ends; a backend that
        // never called back would hang the test here.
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
    // Http's reference goes first and the fixture's second, so it is the second line that destroys
    // the backend, while the stalled transfer is still open.
    Http::Reset();
    curl.reset();
    // A cancellation is delivered by a frame like any other answer, so op is not checked until one
    // has run.
    Step();
    ASSERT_TRUE(op->isDone());
    EXPECT_FALSE(op->response().transportOk);
    EXPECT_EQ(op->response().error, "cancelled");
}

// Answers one connection with the given bytes, status line and headers included, then hangs up.
class OneAnswer {
public:
    // Members are initialised in declaration order, not in the order listed here: port_ gets its 0
    // before BindLoopback fills it in. Moving port_ below fd_ would overwrite the bound port with
    // 0.
    explicit OneAnswer(std::string raw)
        : raw_(std::move(raw)), fd_(catnook::testing::BindLoopback(port_, 1)) {
        // Started in the body, once raw_ and fd_ are ready, because Serve uses both from the new
        // thread.
        thread_ = std::thread([this] { Serve(); });
    }
    // The order matters: join would wait forever on a thread still blocked in accept, and closing
    // before the join would free the descriptor number while the thread may still use it.
    ~OneAnswer() {
        shutdown(fd_, SHUT_RDWR);  // ends an accept that never got a caller
        thread_.join();
        close(fd_);
    }
    // The thread works on this object and the destructor closes fd_, so a copy would close the
    // same descriptor twice.
    OneAnswer(const OneAnswer&) = delete;
    OneAnswer& operator=(const OneAnswer&) = delete;

    std::string url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/config"; }

private:
    void Serve() {
        const int caller = accept(fd_, nullptr, nullptr);
        // This is the way out when the destructor shuts the socket down before a client came.
        if (caller < 0) return;
        std::string request;
        char buffer[1024];
        // Reads up to the blank line that ends the request headers, since closing a socket with
        // unread data can reset the connection and lose the answer. The whole text is searched
        // each time because the marker may be split between two reads.
        while (request.find("\r\n\r\n") == std::string::npos) {
            const ssize_t n = recv(caller, buffer, sizeof buffer, 0);
            if (n <= 0) break;
            request.append(buffer, static_cast<std::size_t>(n));
        }
        // The client may hang up part way; that is what some cases are about.
        for (std::size_t sent = 0; sent < raw_.size();) {
            // send may take only part of the bytes, so the loop goes on from sent. MSG_NOSIGNAL
            // makes a client that hung up an error return instead of a SIGPIPE, which would end
            // the test process.
            const ssize_t n = send(caller, raw_.data() + sent, raw_.size() - sent, MSG_NOSIGNAL);
            if (n <= 0) break;
            sent += static_cast<std::size_t>(n);
        }
        close(caller);
    }

    std::string raw_;
    int port_ = 0;  // set while fd_ is made
    int fd_;
    std::thread thread_;
};

std::string Gzip(const std::string& text) {
    z_stream z{};
    // Window bits of 15 select the largest window, and the added 16 asks zlib for a gzip wrapper
    // instead of its own, to match the Content-Encoding sent with it.
    deflateInit2(&z, Z_BEST_COMPRESSION, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY);
    // Asked for after deflateInit2, so the bound covers the chosen settings and wrapper. A buffer
    // of this size lets the single Z_FINISH call below write everything.
    std::string out(deflateBound(&z, text.size()), '\0');
    // zlib declares its input pointer non-const by default, but deflate only reads from it.
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(text.data()));
    z.avail_in = static_cast<uInt>(text.size());
    z.next_out = reinterpret_cast<Bytef*>(out.data());
    z.avail_out = static_cast<uInt>(out.size());
    deflate(&z, Z_FINISH);
    out.resize(z.total_out);
    deflateEnd(&z);
    return out;
}

// Each header passed in brings its own line end, so the extra one here is the blank line before
// the body. Without a Content-Length, the closing of the connection marks the end of the body.
std::string Answer(const std::string& body, const std::string& headers) {
    return "HTTP/1.1 200 OK\r\nConnection: close\r\n" + headers + "\r\n" + body;
}

// The length is that of the bytes sent, so for a compressed body it says nothing about the
// inflated size.
std::string Sized(const std::string& body, const std::string& extra = "") {
    return Answer(body, "Content-Length: " + std::to_string(body.size()) + "\r\n" + extra);
}

// A huge answer, or a small one that inflates to a huge one, is cut off at the request's limit
// instead of being held in memory.
TEST_F(CurlHttpTest, AnAnswerPastItsBodyLimitFailsAndIsNotKept) {
    constexpr std::size_t kLimit = 64 * 1024;
    const std::string atLimit(kLimit, 'a');
    const std::string past(kLimit + 1, 'a');
    // 64 times the limit is 4 MiB of one letter, which compresses to a few kilobytes. The
    // announced length is thus far below the limit, and only counting the inflated bytes can catch
    // it.
    const std::string inflating = Gzip(std::string(64 * kLimit, 'a'));
    struct Case {
        const char* what;
        std::string raw;
        bool ok;
    } cases[] = {
        {"at the limit", Sized(atLimit), true},
        {"at the limit, compressed", Sized(Gzip(atLimit), "Content-Encoding: gzip\r\n"), true},
        {"announced past it", Sized(past), false},
        {"past it with no length given", Answer(past, ""), false},
        {"inflating past it", Sized(inflating, "Content-Encoding: gzip\r\n"), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Hides the fixture's server inside the loop. OneAnswer takes a single caller, so each
        // case needs its own.
        OneAnswer server(c.raw);
        HttpRequest request{server.url()};
        request.maxBodyBytes = kLimit;
        const auto r = Http::GetBlocking(request);
        EXPECT_EQ(r.transportOk, c.ok) << r.error;
        if (c.ok) {
            EXPECT_EQ(r.body, atLimit);
        } else {
            EXPECT_EQ(r.error, BodyTooLargeError(kLimit));
            EXPECT_TRUE(r.body.empty());
        }
    }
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
