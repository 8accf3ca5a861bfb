#pragma once
// What keeps standard error readable when bad input makes the same error come back on every retry:
// an error line is written the first time; each later identical one is only counted, and the
// count is written once, when the log is flushed (at exit). The log asks only for error lines.

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace engine {

class LogRepeats {
public:
    // Kinds beyond this are written every time: the table never grows without bound.
    static constexpr std::size_t kMaxKinds = 4096;

    // Whether the line is to be written now (false: a repeat, counted).
    bool Admit(std::string_view message);
    // The repeated lines with how many times each came back since it was written, in the order
    // they were first written; the counts start again.
    std::vector<std::pair<std::string, std::size_t>> TakeRepeats();
    void Clear();

private:
    struct Seen {
        std::size_t order = 0;
        std::size_t repeats = 0;
    };
    std::unordered_map<std::string, Seen> seen_;
};

}  // namespace engine
