// Http on the scripted backend: results arrive on the main thread in a later frame, a routine
// can await them, and requests that must not leave the process fail at once.

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/MainThreadQueue.h"
#include "engine/http/HttpClient.h"
#include "engine/object/GameObject.h"
#include "engine/routine/Routine.h"
#include "tests/engine/core/EngineFixture.h"
#include "tests/support/FakeHttpBackend.h"

namespace engine {
namespace {

// The queue is emptied before and after each test, so an answer left waiting by one test is not
// delivered in a frame of the next. The fake is shared with Http, which lets a test go on
// scripting it after it has been installed.
class HttpTest : public testing::EngineTest {
protected:
    HttpTest() {
        MainThreadQueue::Reset();
        Http::SetBackend(fake);
    }
    ~HttpTest() override {
        Http::Reset();
        MainThreadQueue::Reset();
    }

    std::shared_ptr<FakeHttpBackend> fake = std::make_shared<FakeHttpBackend>();
};

TEST_F(HttpTest, TheLongestMatchingPrefixAnswersAndTheRestIsRefused) {
    fake->Respond("https://host/", 200, "any");
    fake->Respond("https://host/info", 404, "missing");
    fake->Fail("https://down/", "could not resolve host");
    struct Case {
        const char* url;
        bool transportOk;
        long status;
        const char* body;
        const char* error;
    } cases[] = {
        {"https://host/configs", true, 200, "any", ""},
        {"https://host/info?x=1", true, 404, "missing", ""},
        {"https://down/x", false, 0, "", "could not resolve host"},
        {"https://elsewhere/", false, 0, "", "connection refused"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        auto r = Http::GetBlocking({c.url});
        EXPECT_EQ(r.transportOk, c.transportOk);
        EXPECT_EQ(r.statusCode, c.status);
        EXPECT_EQ(r.body, c.body);
        EXPECT_EQ(r.error, c.error);
    }
}

TEST_F(HttpTest, AnOperationCompletesOnTheMainThreadInTheNextFrame) {
    fake->Respond("http://host/", 200, "hello");
    auto op = Http::Get({"http://host/a"});
    EXPECT_FALSE(op->isDone());  // the backend answered already, but only the frame delivers it
    Step();
    ASSERT_TRUE(op->isDone());
    EXPECT_TRUE(op->response().transportOk);
    EXPECT_EQ(op->response().body, "hello");
}

TEST_F(HttpTest, AnAnswerFromAnotherThreadIsStillDeliveredByTheFrame) {
    class ThreadedBackend : public HttpBackend {
    public:
        void Start(HttpRequest, std::function<void(HttpResponse)> onDone) override {
            // The join means the answer has been given on the other thread before Start returns.
            // An operation that is still not done after Get is therefore waiting for its frame,
            // not for the backend.
            std::thread([onDone] { onDone(HttpResponse{true, 200, "from a thread", {}}); }).join();
        }
    };
    Http::SetBackend(std::make_shared<ThreadedBackend>());
    auto op = Http::Get({"http://host/"});
    EXPECT_FALSE(op->isDone());
    Step();
    ASSERT_TRUE(op->isDone());
    EXPECT_EQ(op->response().body, "from a thread");
}

TEST_F(HttpTest, WaitingForTransfersMakesALateAnswerArriveInTheNextFrame) {
    // Answers from its own thread some time after being asked, as a real transfer does.
    class LateBackend : public HttpBackend {
    public:
        // Destroying a std::thread that is still joinable ends the program, so the backend joins
        // its threads before the vector goes.
        ~LateBackend() override {
            for (auto& t : threads) t.join();
        }
        void Start(HttpRequest, std::function<void(HttpResponse)> onDone) override {
            // Start returns while the thread still sleeps, so both transfers are in flight when
            // WaitForTransfers is called.
            threads.emplace_back([onDone] {
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
                onDone(HttpResponse{true, 200, "late", {}});
            });
        }
        std::vector<std::thread> threads;
    };
    Http::SetBackend(std::make_shared<LateBackend>());
    auto first = Http::Get({"http://host/1"});
    auto second = Http::Get({"http://host/2"});
    // Waits until both answers are in but does not deliver them. The single Step after it does
    // that, which is why one frame is enough.
    Http::WaitForTransfers();
    Step();
    EXPECT_TRUE(first->isDone());
    EXPECT_TRUE(second->isDone());
    Http::WaitForTransfers();  // nothing in flight: returns at once
}

class Fetcher : public Component {
public:
    std::string body;

    // The URL is taken by value because a coroutine copies its parameters into its frame. A
    // reference could outlive the caller's string once the routine is suspended.
    Routine<> Fetch(std::string url) {
        auto op = Http::Get({std::move(url)});
        // Keeps its own copy of op, and as a named local it stays in the coroutine frame for the
        // whole wait.
        auto done = [op] { return op->isDone(); };
        co_await WaitUntil(done);
        body = op->response().body;
    }
};

TEST_F(HttpTest, ARoutineAwaitsAStalledRequestUntilItIsAnswered) {
    fake->Stall("http://slow/");
    auto& fetcher = GameObject::Create("fetcher").AddComponent<Fetcher>();
    auto handle = fetcher.StartRoutine(fetcher.Fetch("http://slow/config"));
    // Frames alone do not finish the routine: after five of them the condition is still false and
    // the fake still holds the request.
    Step(5);
    EXPECT_TRUE(handle.IsRunning());
    EXPECT_EQ(fake->stalledCount(), 1u);

    // A held request is answered by the script in force when it is released, so the new answer
    // must be set before ReleaseStalled.
    fake->Respond("http://slow/", 200, "late");
    fake->ReleaseStalled();
    // Two frames leave room for the delivery of the answer and for the routine to look at isDone()
    // again, whichever comes first within a frame.
    Step(2);
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_EQ(fetcher.body, "late");
}

TEST_F(HttpTest, AStalledRequestReleasedWithoutAnAnswerTimesOut) {
    fake->Stall("http://slow/");
    auto op = Http::Get({"http://slow/"});
    // The prefix is still scripted as a stall, so the release has no answer to give and the
    // request ends as a time-out.
    fake->ReleaseStalled();
    Step();
    ASSERT_TRUE(op->isDone());
    EXPECT_FALSE(op->response().transportOk);
    EXPECT_EQ(op->response().error, "timed out");
}

TEST_F(HttpTest, GetBlockingGivesUpAtTheRequestsTimeOut) {
    fake->Stall("http://slow/");
    HttpRequest request{"http://slow/"};
    // A zero time-out makes the blocking wait give up straight away. The fake is still holding the
    // request at that point, so the error comes from the wait and not from the backend.
    request.timeoutSeconds = 0;
    auto r = Http::GetBlocking(request);
    EXPECT_FALSE(r.transportOk);
    EXPECT_EQ(r.error, "timed out");
    fake->ReleaseStalled();  // the late answer goes nowhere
}

// As a signal handler does: from another thread, while the main thread waits on a stall.
TEST_F(HttpTest, AnInterruptEndsBothWaitsOnAStalledRequest) {
    fake->Stall("http://slow/");
    auto op = Http::Get({"http://slow/"});
    std::thread interrupter([] {
        // The pause gives the main thread time to enter WaitForTransfers, so that the interrupt
        // normally meets a wait already under way.
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        Http::Interrupt();
    });
    Http::WaitForTransfers();
    interrupter.join();
    // The interrupt ended the wait, not the request: the transfer is still held by the fake and
    // nothing was delivered.
    EXPECT_FALSE(op->isDone());
    // This request is made after the interrupt and is still cancelled, so an interrupt stays in
    // force for later waits until Reset ends it.
    EXPECT_EQ(Http::GetBlocking({"http://slow/"}).error, "cancelled");
    fake->ReleaseStalled();  // the transfer count goes back to nothing for later tests

    Http::Reset();  // ends the interrupt
    // Reset also removed the backend, so it has to be installed again before the next request.
    Http::SetBackend(fake);
    fake->Respond("http://fast/", 200, "ok");
    EXPECT_EQ(Http::GetBlocking({"http://fast/"}).body, "ok");
}

TEST_F(HttpTest, RequestsThatMayNotLeaveFailAtOnceWithoutReachingTheBackend) {
    // The backend is ready to answer 200, as the HTTPS request at the end shows, so the failures
    // in the loop are refusals made by Http itself.
    fake->Respond("", 200, "should not be served");
    const char* refused[] = {
        "file:///etc/passwd", "ftp://host/x", "gopher://host/", "http://", "host/path", "",
        "javascript:alert(1)"};
    for (const char* url : refused) {
        SCOPED_TRACE(url);
        auto op = Http::Get({url});
        // No Step comes before this check: a refused request is already done when Get returns.
        ASSERT_TRUE(op->isDone());
        EXPECT_FALSE(op->response().transportOk);
        EXPECT_FALSE(op->response().error.empty());
        EXPECT_FALSE(Http::GetBlocking({url}).transportOk);
    }
    // Has to stay ahead of the HTTPS request below, which does reach the backend and would be
    // listed.
    EXPECT_TRUE(fake->seen().empty());
    // A refused URL is named by its scheme only: its query may carry a token.
    Http::Get({"h/?token=secret"});
    Http::Get({"ftp://host/?token=secret"});
    for (const auto& line : log.lines)
        EXPECT_EQ(line.message.find("secret"), std::string::npos) << line.message;
    EXPECT_TRUE(Http::GetBlocking({"HTTPS://host/"}).transportOk);  // schemes ignore case
}

TEST_F(HttpTest, WithoutABackendEveryRequestFailsAtOnce) {
    // The destructor calls Reset again, so Reset has to cope with a backend that is already gone.
    Http::Reset();
    auto op = Http::Get({"https://host/"});
    ASSERT_TRUE(op->isDone());
    EXPECT_FALSE(op->response().transportOk);
    EXPECT_FALSE(Http::GetBlocking({"https://host/"}).transportOk);
}

TEST_F(HttpTest, TheBackendSeesTheHeadersAndNoLogLineDoes) {
    // A failing answer and the refused ftp request below take two different error paths, and the
    // header must stay out of the log on both.
    fake->Fail("https://host/", "refused");
    HttpRequest request{"https://host/info", {{"Authorization", "Bearer secret-token"}}};
    auto op = Http::Get(request);
    Http::Get({"ftp://host/", {{"Authorization", "Bearer secret-token"}}});
    Step();
    auto seen = fake->seen();
    // Only the https request is listed, since the ftp one was refused before reaching the backend.
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].url, "https://host/info");
    EXPECT_EQ(seen[0].headers, request.headers);
    for (const auto& line : log.lines) EXPECT_EQ(line.message.find("secret-token"), std::string::npos);
}

}  // namespace
}  // namespace engine
