#pragma once
// A scene load in progress. Progress climbs to 0.9 while the scene is prepared and stays there
// while activation is held back; activation brings it to 1 and isDone.

#include <any>
#include <atomic>
#include <future>
#include <string>

namespace engine {

class AsyncOperation {
public:
    float progress() const { return progress_.load(); }
    bool isDone() const { return done_; }
    // True when the scene is unknown: the operation is done and nothing was loaded.
    bool failed() const { return failed_; }
    const std::string& sceneName() const { return sceneName_; }

    // Set false to hold the new scene back once it is ready (progress then waits at 0.9).
    bool allowSceneActivation = true;

private:
    friend class SceneManager;
    std::string sceneName_;
    int mode_ = 0;
    std::atomic<float> progress_{0};
    bool done_ = false;
    bool failed_ = false;
    bool started_ = false;
    bool prepared_ = false;
    int requestFrame_ = 0;
    std::future<std::any> future_;
    std::any payload_;
};

}  // namespace engine
