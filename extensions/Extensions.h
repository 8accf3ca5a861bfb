#pragma once
// The game's shared helpers, one static class whose functions are grouped by subject in their own
// source files (UIExtensions.cpp: pointer and UI).

#include <span>
#include <string>

namespace extensions {

class Extensions {
public:
    Extensions() = delete;

    // True while the primary pointer is held over a UI element whose tag is not one of
    // exceptionTags (elements that should not stop taps on the scene carry such tags).
    static bool IsPointerOverUIObject(std::span<const std::string> exceptionTags = {});
};

}  // namespace extensions
