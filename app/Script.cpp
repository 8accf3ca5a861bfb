/*
 * Reads a play script into a list of timed commands, or into a list of errors if any line is bad.
 * Parse cuts the text into lines and Words cuts each line into views; the third word picks a
 * Shape, which tells ReadArguments how many arguments to expect and which fields to fill. A bad
 * line is recorded and parsing moves on, so one pass can report several mistakes. Commands are
 * handed out, sorted by time, only when there were no errors.
 */
#include "app/Script.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>

namespace catnook::app {

namespace {

// Counts bad lines, not lines read: a long script with few mistakes is checked to its end.
constexpr std::size_t maxErrors = 20;
constexpr std::size_t maxQuoted = 80;

// The words of a line up to a comment: a word that starts with '#' ends the line, so a '#' inside
// a word (a button's name) is kept.
std::vector<std::string_view> Words(std::string_view line) {
    // The views point into the caller's text and copy nothing, so they must not outlive it; names
    // that are kept are copied into the command.
    std::vector<std::string_view> words;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
        std::size_t start = i;
        while (i < line.size() && line[i] != ' ' && line[i] != '\t') ++i;
        // Happens only when blanks run to the end of the line; without it an empty word would be
        // looked at.
        if (i == start) continue;
        // For "press Play#2 # start" the result is press and Play#2: the first '#' is inside its
        // word, the second begins one.
        if (line[start] == '#') break;
        words.push_back(line.substr(start, i - start));
    }
    return words;
}

// Offending text for an error line, cut to maxQuoted characters (never inside a UTF-8 sequence)
// so a runaway line does not flood the terminal.
std::string Quote(std::string_view text) {
    // end counts bytes and characters counts code points. Each round takes one byte plus the
    // continuation bytes (10xxxxxx) after it, so end always rests on a boundary. 80 ASCII letters
    // are quoted whole; 81 give the first 80 and "...".
    std::size_t characters = 0, end = 0;
    while (end < text.size() && characters < maxQuoted) {
        ++end;
        while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) ++end;
        ++characters;
    }
    if (end == text.size()) return fmt::format("\"{}\"", text);
    return fmt::format("\"{}...\"", text.substr(0, end));
}

// A last line without a newline counts too: "a\nb" and "a\nb\n" both give 2.
std::size_t CountLines(std::string_view text) {
    if (text.empty()) return 0;
    return static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) + (text.back() != '\n');
}

std::optional<double> Number(std::string_view word) {
    double value = 0;
    const char* end = word.data() + word.size();
    auto [ptr, ec] = std::from_chars(word.data(), end, value);
    // The whole word has to be a number: "1.5x" stops short of end and is refused. from_chars also
    // takes "inf" and "nan", which isfinite turns away, and it accepts no leading '+'.
    if (word.empty() || ec != std::errc() || ptr != end || !std::isfinite(value)) return std::nullopt;
    return value;
}

// The argument rules of one command. The count has to agree with both the words in arguments and
// the indexes ReadArguments uses for that kind.
struct Shape {
    Script::Kind kind;
    // What follows the command, for the usage line.
    const char* arguments;
    std::size_t count;
};

// Built on the first call and shared afterwards. The keys view string literals, so they stay valid
// for the whole run.
const std::map<std::string_view, Shape>& Shapes() {
    static const std::map<std::string_view, Shape> shapes{
        {"tap", {Script::Kind::Tap, "X Y", 2}},
        {"tapworld", {Script::Kind::TapWorld, "X Y", 2}},
        {"drag", {Script::Kind::Drag, "X1 Y1 X2 Y2 DURATION", 5}},
        {"pinch", {Script::Kind::Pinch, "CX CY DISTANCE_FROM DISTANCE_TO DURATION", 5}},
        {"scroll", {Script::Kind::Scroll, "DY", 1}},
        {"press", {Script::Kind::Press, "NAME", 1}},
        {"sdk", {Script::Kind::Sdk, "ShowGDPRPopup", 1}},
        {"quit", {Script::Kind::Quit, "", 0}},
    };
    return shapes;
}

// Fills `command` from the words after the command name; returns what is wrong, or nothing.
std::optional<std::string> ReadArguments(std::string_view name, const Shape& shape,
                                         const std::vector<std::string_view>& args,
                                         Script::Command& command) {
    const std::string usage =
        fmt::format("expected \"at SECONDS {}{}{}\"", name, *shape.arguments ? " " : "", shape.arguments);
    // Comes before any indexing: args[0] and values[4] below rely on the exact count.
    if (args.size() != shape.count) return usage;
    if (shape.kind == Script::Kind::Press) {
        command.name = std::string(args[0]);
        return std::nullopt;
    }
    if (shape.kind == Script::Kind::Sdk) {
        if (args[0] != "ShowGDPRPopup")
            return fmt::format("{} is not an SDK call; {}", Quote(args[0]), usage);
        command.name = std::string(args[0]);
        return std::nullopt;
    }
    // All remaining kinds take only numbers, so they are converted together and then dealt out by
    // position. Quit has none and leaves this empty.
    std::vector<float> values;
    for (auto word : args) {
        auto value = Number(word);
        if (!value) return fmt::format("{} is not a number; {}", Quote(word), usage);
        values.push_back(static_cast<float>(*value));
    }
    switch (shape.kind) {
        case Script::Kind::Tap:
        case Script::Kind::TapWorld:
            command.from = {values[0], values[1]};
            break;
        case Script::Kind::Drag:
            command.from = {values[0], values[1]};
            command.to = {values[2], values[3]};
            command.duration = values[4];
            break;
        case Script::Kind::Pinch:
            command.from = {values[0], values[1]};
            command.distanceFrom = values[2];
            command.distanceTo = values[3];
            command.duration = values[4];
            if (command.distanceFrom <= 0 || command.distanceTo <= 0)
                return std::string("the finger distances must be more than 0");
            break;
        case Script::Kind::Scroll:
            command.scroll = values[0];
            break;
        case Script::Kind::Press:
        case Script::Kind::Sdk:
        case Script::Kind::Quit:
            break;
    }
    // Checked once for every numeric kind; those without a duration still hold the default 0 and
    // pass.
    if (command.duration < 0) return std::string("DURATION must be 0 or more");
    return std::nullopt;
}

}  // namespace

Script::ParseResult Script::Parse(std::string_view text) {
    ParseResult result;
    std::vector<Command> commands;
    int lineNumber = 0;
    // A byte-order mark, as some editors write, is not part of the first command.
    constexpr std::string_view bom = "\xEF\xBB\xBF";
    if (text.substr(0, bom.size()) == bom) text.remove_prefix(bom.size());
    while (!text.empty()) {
        if (result.errors.size() == maxErrors) {
            result.errors.push_back(fmt::format("stopped after {} errors; {} more lines not checked",
                                                maxErrors, CountLines(text)));
            break;
        }
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        // A newline at the very end leaves nothing behind, so it does not produce an extra empty
        // line.
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        ++lineNumber;
        // Words splits on spaces and tabs only, so with Windows line endings the '\r' would stick
        // to the last word and "quit" would not be recognised.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);

        const auto words = Words(line);
        if (words.empty()) continue;
        auto fail = [&](const std::string& what) {
            result.errors.push_back(fmt::format("line {}: {}", lineNumber, what));
        };
        // The size test also guards words[1] and words[2] below.
        if (words[0] != "at" || words.size() < 3) {
            fail("expected \"at SECONDS COMMAND ARGS\"");
            continue;
        }
        const auto at = Number(words[1]);
        if (!at || *at < 0) {
            fail(fmt::format("{} is not a time in seconds, 0 or more", Quote(words[1])));
            continue;
        }
        const auto shape = Shapes().find(words[2]);
        if (shape == Shapes().end()) {
            fail(fmt::format("unknown command {} (tap, tapworld, drag, pinch, scroll, press, quit)",
                             Quote(words[2])));
            continue;
        }
        Command command;
        command.at = *at;
        command.kind = shape->second.kind;
        command.line = lineNumber;
        const std::vector<std::string_view> args(words.begin() + 3, words.end());
        if (auto wrong = ReadArguments(shape->first, shape->second, args, command)) {
            fail(*wrong);
            continue;
        }
        commands.push_back(std::move(command));
    }
    // A script of only blanks and comments has no errors, so commands is set but empty, which
    // differs from the unset value of a failed parse.
    if (result.errors.empty()) {
        std::stable_sort(commands.begin(), commands.end(),
                         [](const Command& a, const Command& b) { return a.at < b.at; });
        result.commands = std::move(commands);
    }
    return result;
}

}  // namespace catnook::app
