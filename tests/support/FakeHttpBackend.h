#pragma once
// A scripted backend for tests: answers by URL prefix (the longest matching rule wins) with a
// canned response, a transport failure, or a stall that answers only when released. Requests
// with no matching rule fail as a refused connection, and a body past the request's limit fails
// as a real transfer would. Records every request it saw.

#include <functional>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "engine/http/HttpClient.h"

namespace engine {

class FakeHttpBackend : public HttpBackend {
public:
    struct SeenRequest {
        std::string url;
        std::vector<std::pair<std::string, std::string>> headers;
    };

    // Each prefix has one rule; Respond and Fail set its answer and end a stall on it.
    void Respond(std::string urlPrefix, long statusCode, std::string body);
    void Fail(std::string urlPrefix, std::string error);
    // New requests under the prefix wait until ReleaseStalled (or forever).
    void Stall(std::string urlPrefix);
    // Answers every waiting request with its rule's answer now, or a time-out failure when the
    // rule has none.
    void ReleaseStalled();
    // Drops the rules and the record; waiting requests are never answered.
    void Clear();

    std::vector<SeenRequest> seen() const;
    std::size_t stalledCount() const;

    void Start(HttpRequest request, std::function<void(HttpResponse)> onDone) override;

private:
    struct Rule {
        std::string prefix;
        bool stall = false;
        bool answered = false;
        HttpResponse response;
    };
    struct Stalled {
        std::string url;
        std::size_t maxBodyBytes;
        std::function<void(HttpResponse)> onDone;
    };
    Rule& RuleFor(std::string prefix);
    const Rule* Match(const std::string& url) const;
    static HttpResponse Limited(const HttpResponse& response, std::size_t maxBodyBytes);

    mutable std::mutex mutex_;
    std::vector<Rule> rules_;
    std::vector<SeenRequest> seen_;
    std::vector<Stalled> stalled_;
};

}  // namespace engine
