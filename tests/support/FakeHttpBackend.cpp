/*
 * Answers HTTP requests from a list of prefix rules instead of a network. Start records the
 * request, finds its rule and either calls back before returning or parks the callback until
 * ReleaseStalled. One mutex guards the rules, the record and the parked requests, and callbacks
 * run only after it is released.
 */
#include "tests/support/FakeHttpBackend.h"

namespace engine {

// Call with mutex_ held. Prefixes are compared whole, and the returned reference lasts only until
// another rule is added.
FakeHttpBackend::Rule& FakeHttpBackend::RuleFor(std::string prefix) {
    for (auto& rule : rules_)
        if (rule.prefix == prefix) return rule;
    rules_.push_back(Rule{std::move(prefix), false, false, {}});
    return rules_.back();
}

void FakeHttpBackend::Respond(std::string urlPrefix, long statusCode, std::string body) {
    std::lock_guard lock(mutex_);
    auto& rule = RuleFor(std::move(urlPrefix));
    rule.stall = false;
    rule.answered = true;
    rule.response = HttpResponse{true, statusCode, std::move(body), {}};
}

void FakeHttpBackend::Fail(std::string urlPrefix, std::string error) {
    std::lock_guard lock(mutex_);
    auto& rule = RuleFor(std::move(urlPrefix));
    rule.stall = false;
    rule.answered = true;
    rule.response = HttpResponse{false, 0, {}, std::move(error)};
}

void FakeHttpBackend::Stall(std::string urlPrefix) {
    std::lock_guard lock(mutex_);
    // Leaves an earlier answer in the rule, so that releasing the stall can deliver it.
    RuleFor(std::move(urlPrefix)).stall = true;
}

void FakeHttpBackend::ReleaseStalled() {
    std::vector<std::pair<std::function<void(HttpResponse)>, HttpResponse>> answers;
    {
        std::lock_guard lock(mutex_);
        for (auto& waiting : stalled_) {
            // Rules are matched at release, so an answer scripted after the request was parked
            // still applies.
            const Rule* rule = Match(waiting.url);
            answers.emplace_back(std::move(waiting.onDone),
                                 rule && rule->answered ? Limited(rule->response, waiting.maxBodyBytes)
                                                        : HttpResponse{false, 0, {}, "timed out"});
        }
        stalled_.clear();
    }
    // Outside the lock because a callback may start another request here, and the mutex is not
    // recursive.
    for (auto& [onDone, response] : answers) onDone(std::move(response));
}

void FakeHttpBackend::Clear() {
    std::lock_guard lock(mutex_);
    rules_.clear();
    seen_.clear();
    stalled_.clear();
}

std::vector<FakeHttpBackend::SeenRequest> FakeHttpBackend::seen() const {
    std::lock_guard lock(mutex_);
    return seen_;
}

std::size_t FakeHttpBackend::stalledCount() const {
    std::lock_guard lock(mutex_);
    return stalled_.size();
}

void FakeHttpBackend::Start(HttpRequest request, std::function<void(HttpResponse)> onDone) {
    HttpResponse response{false, 0, {}, "connection refused"};
    {
        std::lock_guard lock(mutex_);
        // Recorded before matching, so refused and stalled requests count as seen.
        seen_.push_back(SeenRequest{request.url, request.headers});
        const Rule* rule = Match(request.url);
        if (rule && rule->stall) {
            stalled_.push_back(Stalled{std::move(request.url), request.maxBodyBytes, std::move(onDone)});
            return;
        }
        if (rule && rule->answered) response = Limited(rule->response, request.maxBodyBytes);
    }
    onDone(std::move(response));
}

HttpResponse FakeHttpBackend::Limited(const HttpResponse& response, std::size_t maxBodyBytes) {
    // A body exactly at the limit passes: with a limit of 10, 10 bytes are delivered and 11 fail.
    if (response.body.size() <= maxBodyBytes) return response;
    return HttpResponse{false, 0, {}, BodyTooLargeError(maxBodyBytes)};
}

// Call with mutex_ held; null means no prefix fits.
const FakeHttpBackend::Rule* FakeHttpBackend::Match(const std::string& url) const {
    const Rule* best = nullptr;
    for (const auto& rule : rules_)
        if (url.starts_with(rule.prefix) && (!best || rule.prefix.size() > best->prefix.size())) best = &rule;
    return best;
}

}  // namespace engine
