#pragma once
// The catnook executable's entry point: parses the command line and runs the game or the
// preferences tool.

#include <iosfwd>

namespace catnook::app {

class App {
public:
    static constexpr int kFailure = 1;
    static constexpr int kUsageError = 2;

    static int Main(int argc, char** argv);
    // Returns the exit code; never throws.
    static int Main(int argc, const char* const* argv, std::ostream& out, std::ostream& err);
};

}  // namespace catnook::app
