#pragma once
// A scene canvas that its installer initialises.

namespace catnook {

class ICanvas {
public:
    virtual ~ICanvas() = default;
    virtual void Initialize() = 0;
};

}  // namespace catnook
