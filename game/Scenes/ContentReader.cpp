/*
 * Turns JSON into typed values and gathers faults as text instead of throwing on wrong content.
 * Parse or ParseFile gives a Json value, and the caller then passes it, or objects inside it, to
 * the Read overloads. Each Read looks its key up through Member, tests the type before calling
 * get, and writes the output last, so a default placed there beforehand survives a failure.
 * ReadColor builds on the string Read. Failures end in Problem, which appends to problems_;
 * nothing here clears that list, so it grows over the reader's whole life.
 */
#include "game/Scenes/ContentReader.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>

#include "engine/core/TextFile.h"
#include "engine/json/JsonText.h"

namespace catnook {

namespace {
// The names carry their article because they are put straight after "found" in messages, as in
// "expected a number, found a list".
std::string_view TypeName(const ContentReader::Json& value) {
    if (value.is_null()) return "null";
    if (value.is_boolean()) return "a boolean";
    if (value.is_number()) return "a number";
    if (value.is_string()) return "a text";
    if (value.is_array()) return "a list";
    return "an object";
}

// "[json.exception.out_of_range.406] number overflow ..." -> "number overflow ...".
std::string_view WithoutErrorId(std::string_view message) {
    // A message without the bracketed id comes back whole. The result is a view into the argument,
    // so it must be used while that string is alive.
    const auto end = message.find("] ");
    return message.starts_with('[') && end != std::string_view::npos ? message.substr(end + 2) : message;
}

// The type test comes first because get<double> throws on a value that is not a number.
bool FiniteNumber(const ContentReader::Json& value) {
    return value.is_number() && std::isfinite(value.get<double>());
}
}  // namespace

// Failure is recorded with an empty field name, since a malformed text has no member to point at.
std::optional<ContentReader::Json> ContentReader::Parse(std::string_view text) {
    engine::json::JsonText::Error error;
    auto parsed = engine::json::JsonText::Parse(text, error);
    if (parsed) return parsed;
    // The parser's message starts with its own error id; the byte position is what helps, and the
    // rest of the message where there is none (a number too large for a double).
    if (error.byte)
        Problem("", fmt::format("not valid JSON (at byte {})", *error.byte));
    else
        Problem("", fmt::format("not valid JSON ({})", WithoutErrorId(error.message)));
    return std::nullopt;
}

// The path is used only to open the file; messages carry the name given to the constructor, so a
// caller can report a short relative name while reading from a full path.
std::optional<ContentReader::Json> ContentReader::ParseFile(const std::filesystem::path& file) {
    const auto read = engine::TextFile::Read(file);
    if (read.outcome == engine::TextFile::Outcome::Missing) {
        Problem("", "the file is missing");
        return std::nullopt;
    }
    if (read.outcome == engine::TextFile::Outcome::Unreadable) {
        Problem("", fmt::format("the file cannot be read ({})", read.reason));
        return std::nullopt;
    }
    return Parse(read.text);
}

// An empty field drops the middle part of the line, giving "file: what" for faults of the file as
// a whole.
void ContentReader::Problem(std::string_view field, std::string_view what) {
    if (field.empty())
        problems_.push_back(fmt::format("{}: {}", fileName_, what));
    else
        problems_.push_back(fmt::format("{}: {}: {}", fileName_, field, what));
}

// The pointer refers into the caller's object and is valid only while that object lives unchanged.
// A null result covers both a fault and an absent optional member; only the fault adds a line to
// problems_.
const ContentReader::Json* ContentReader::Member(const Json& object, std::string_view parent,
                                                 std::string_view key, bool required) {
    // Checked even when the member is optional: find on a list or a number would just report the
    // key as absent, and the wrong type of the parent would go unnoticed.
    if (!object.is_object()) {
        Problem(parent.empty() ? "(top)" : parent,
                fmt::format("expected an object, found {}", TypeName(object)));
        return nullptr;
    }
    auto it = object.find(key);
    if (it == object.end()) {
        if (required) Problem(Path(parent, key), "missing");
        return nullptr;
    }
    return &*it;
}

bool ContentReader::Read(const Json& object, std::string_view parent, std::string_view key, float& out,
                         bool required) {
    const Json* value = Member(object, parent, key, required);
    if (!value) return false;
    if (!FiniteNumber(*value)) {
        Problem(Path(parent, key), fmt::format("expected a number, found {}", TypeName(*value)));
        return false;
    }
    out = value->get<float>();
    return true;
}

bool ContentReader::Read(const Json& object, std::string_view parent, std::string_view key, int& out,
                         bool required) {
    const Json* value = Member(object, parent, key, required);
    if (!value) return false;
    // The test is on how the number is stored, not on its value: 3.0 is held as floating point, so
    // it is refused although it has no fraction.
    if (!value->is_number_integer()) {
        Problem(Path(parent, key), fmt::format("expected a whole number, found {}", TypeName(*value)));
        return false;
    }
    const auto number = value->get<std::int64_t>();
    if (number < INT32_MIN || number > INT32_MAX) {
        Problem(Path(parent, key), "the number is too large");
        return false;
    }
    out = static_cast<int>(number);
    return true;
}

bool ContentReader::Read(const Json& object, std::string_view parent, std::string_view key, std::string& out,
                         bool required) {
    const Json* value = Member(object, parent, key, required);
    if (!value) return false;
    if (!value->is_string()) {
        Problem(Path(parent, key), fmt::format("expected a text, found {}", TypeName(*value)));
        return false;
    }
    out = value->get<std::string>();
    return true;
}

bool ContentReader::Read(const Json& object, std::string_view parent, std::string_view key, glm::vec2& out,
                         bool required) {
    const Json* value = Member(object, parent, key, required);
    if (!value) return false;
    // The order matters: indexing a const array past its end is undefined, so the list and size
    // tests must pass before either element is touched.
    if (!value->is_array() || value->size() != 2 || !FiniteNumber((*value)[0]) ||
        !FiniteNumber((*value)[1])) {
        Problem(Path(parent, key), "expected a list of two numbers [x, y]");
        return false;
    }
    out = {(*value)[0].get<float>(), (*value)[1].get<float>()};
    return true;
}

bool ContentReader::Read(const Json& object, std::string_view parent, std::string_view key,
                         std::vector<std::string>& out, bool required) {
    const Json* value = Member(object, parent, key, required);
    if (!value) return false;
    // Starting from is_array keeps the loop from running over an object's values. An empty list
    // passes and gives an empty result.
    bool texts = value->is_array();
    if (texts)
        for (const auto& item : *value) texts = texts && item.is_string();
    if (!texts) {
        Problem(Path(parent, key), "expected a list of texts");
        return false;
    }
    // Cleared only once every item is known to be a text, so a list such as ["a", 3] does not wipe
    // the caller's earlier entries.
    out.clear();
    for (const auto& item : *value) out.push_back(item.get<std::string>());
    return true;
}

bool ContentReader::ReadColor(const Json& object, std::string_view parent, std::string_view key,
                              glm::vec4& out, bool required) {
    std::string text;
    if (!Read(object, parent, key, text, required)) return false;
    const bool shaped = (text.size() == 7 || text.size() == 9) && text[0] == '#';
    // Starts at all ones so that a colour without an alpha pair is opaque.
    glm::vec4 color{1.0f};
    bool ok = shaped;
    // Each step takes the two digits after offset i, skipping the '#'. Seven characters give i =
    // 0, 2, 4 and nine add 6, the alpha. "#FF8000" becomes 1.0, 128/255 (about 0.5), 0.0, with
    // alpha left at 1.0.
    for (std::size_t i = 0; ok && i + 1 < text.size(); i += 2) {
        unsigned byte = 0;
        const char* first = text.data() + i + 1;
        auto [ptr, ec] = std::from_chars(first, first + 2, byte, 16);
        // from_chars stops quietly at the first character that is not a digit, so "1G" would pass
        // as 1 without the check that both characters were used.
        ok = ec == std::errc() && ptr == first + 2;
        color[static_cast<int>(i / 2)] = static_cast<float>(byte) / 255.0f;
    }
    if (!ok) {
        Problem(Path(parent, key),
                fmt::format("expected a colour \"#RRGGBB\" or \"#RRGGBBAA\", found \"{}\"", text));
        return false;
    }
    out = color;
    return true;
}

std::string ContentReader::Path(std::string_view parent, std::string_view key) {
    if (parent.empty()) return std::string(key);
    return fmt::format("{}.{}", parent, key);
}

// Meant to be nested with the other overload: Path("levels", 2) gives "levels[2]", and Path of
// that with "id" gives "levels[2].id".
std::string ContentReader::Path(std::string_view parent, std::size_t index) {
    return fmt::format("{}[{}]", parent, index);
}

}  // namespace catnook
