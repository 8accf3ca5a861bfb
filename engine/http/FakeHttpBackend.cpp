/*
 * Answers requests from rules keyed by URL prefix, without a network. Start records each request,
 * then either answers it at once on the calling thread or holds it if its rule stalls. Held
 * requests wait for ReleaseStalled. One mutex guards the rules, the record and the held requests,
 * and callbacks run after it is released.
 */
#include "engine/http/FakeHttpBackend.h"

namespace engine {

// The caller holds the mutex. Reusing the rule keeps one per prefix, so a later setting replaces
// the earlier one.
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
    // An answer set earlier stays in the rule and is given on release.
    RuleFor(std::move(urlPrefix)).stall = true;
}

void FakeHttpBackend::ReleaseStalled() {
    std::vector<std::pair<std::function<void(HttpResponse)>, HttpResponse>> answers;
    {
        std::lock_guard lock(mutex_);
        for (auto& [url, onDone] : stalled_) {
            // Matched at release, not at arrival: a Respond made while the request was held
            // decides its answer, and without one it times out.
            const Rule* rule = Match(url);
            answers.emplace_back(std::move(onDone), rule && rule->answered
                                                        ? rule->response
                                                        : HttpResponse{false, 0, {}, "timed out"});
        }
        stalled_.clear();
    }
    // Outside the lock, so a callback may start another request on this backend.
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
    // Stands when no rule matches.
    HttpResponse response{false, 0, {}, "connection refused"};
    {
        std::lock_guard lock(mutex_);
        seen_.push_back(SeenRequest{request.url, request.headers});
        const Rule* rule = Match(request.url);
        if (rule && rule->stall) {
            stalled_.emplace_back(std::move(request.url), std::move(onDone));
            return;
        }
        if (rule && rule->answered) response = rule->response;
    }
    onDone(std::move(response));
}

// The longest matching prefix wins: if prefixes of 10 and 14 characters both fit, the second is
// chosen. The pointer leads into rules_, so it is used only under the caller's lock.
const FakeHttpBackend::Rule* FakeHttpBackend::Match(const std::string& url) const {
    const Rule* best = nullptr;
    for (const auto& rule : rules_)
        if (url.starts_with(rule.prefix) && (!best || rule.prefix.size() > best->prefix.size())) best = &rule;
    return best;
}

}  // namespace engine
