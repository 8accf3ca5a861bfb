#pragma once
// Reading the arguments of a native call the way the Java side would: a missing or mistyped
// argument is a bug in the caller; it is logged and read as empty.

#include <string>
#include <string_view>
#include <vector>

#include "engine/bridge/NativeBridge.h"
#include "engine/core/Log.h"

namespace catnook::outside {

// The text is the argument's own, valid while the arguments are.
inline std::string_view TextArgument(const std::vector<engine::NativeValue>& args, std::size_t index,
                                     std::string_view call) {
    if (index < args.size())
        if (const auto* text = std::get_if<std::string>(&args[index])) return *text;
    engine::Log::Format(engine::LogLevel::Warning, "{}: argument {} is not a string", call, index + 1);
    return {};
}

}  // namespace catnook::outside
