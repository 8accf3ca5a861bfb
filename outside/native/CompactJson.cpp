/*
 * Checks in one pass, without building a tree, that a text is a single compact JSON object. The
 * parser descends recursively: Value picks a method by the next character, and Object and Array
 * call back into it for their contents. All of them share one position that moves forward and is
 * not wound back, so the first mismatch makes the whole answer false. Blanks need no test of their
 * own, as no rule outside strings accepts one.
 */
#include "outside/native/CompactJson.h"

#include <array>

namespace catnook::outside {

namespace {

// Bounds the recursion, and so the stack a deeply nested text can use. The outermost object is
// entered at depth 0 and the 32nd level at depth 31; a 33rd is refused.
constexpr int kMaxDepth = 32;

class Checker {
public:
    explicit Checker(std::string_view text) : text_(text) {}

    // The last test refuses text after the closing brace, such as a second object or a newline.
    bool WholeObject() { return Peek() == '{' && Value(0) && at_ == text_.size(); }

private:
    // At the end it gives a NUL, which starts no JSON token, so callers need no separate end
    // check.
    char Peek() const { return at_ < text_.size() ? text_[at_] : '\0'; }
    bool Take(char c) {
        if (Peek() != c) return false;
        ++at_;
        return true;
    }
    bool Digits() {
        const std::size_t start = at_;
        while (Peek() >= '0' && Peek() <= '9') ++at_;
        return at_ > start;
    }
    bool Literal(std::string_view word) {
        if (text_.substr(at_, word.size()) != word) return false;
        at_ += word.size();
        return true;
    }
    // Printable ASCII but the quote and the backslash, by a table: a string's every character is
    // asked.
    static bool Plain(char c) {
        static constexpr auto kPlain = [] {
            std::array<bool, 256> plain{};
            for (int u = 0x20; u < 0x80; ++u) plain[static_cast<std::size_t>(u)] = u != '"' && u != '\\';
            return plain;
        }();
        // The cast keeps bytes from 0x80 up from becoming negative indexes where char is signed.
        return kPlain[static_cast<unsigned char>(c)];
    }
    static bool IsHex(char c) {
        return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
    }

    bool String() {
        if (!Take('"')) return false;
        while (at_ < text_.size()) {
            // Most of a string is plain characters: step over them without the checks below.
            while (at_ < text_.size() && Plain(text_[at_])) ++at_;
            if (at_ == text_.size()) break;
            const auto c = static_cast<unsigned char>(text_[at_++]);
            if (c == '"') return true;
            if (c < 0x20 || c >= 0x80) return false;
            if (c != '\\') continue;
            // If the text ends right after the backslash, Peek gives NUL and the default case
            // refuses it, so the position stepped past the end is not used again.
            const char escaped = Peek();
            ++at_;
            switch (escaped) {
                case '"':
                case '\\':
                case '/':
                case 'b':
                case 'f':
                case 'n':
                case 'r':
                case 't':
                    break;
                case 'u':
                    // Lone surrogates are refused by the strict readers; leave those to the parser.
                    if (at_ + 4 > text_.size() || !IsHex(text_[at_]) || !IsHex(text_[at_ + 1]) ||
                        !IsHex(text_[at_ + 2]) || !IsHex(text_[at_ + 3]))
                        return false;
                    // Testing the first digit alone is coarser than the surrogate range: D800 to
                    // DFFF is refused, but so are ordinary characters from D000 to D7FF.
                    if (text_[at_] == 'd' || text_[at_] == 'D') return false;
                    at_ += 4;
                    break;
                default:
                    return false;
            }
        }
        return false;
    }

    bool Number() {
        Take('-');
        // JSON allows no leading zeros: 0 and 0.5 pass, 01 does not.
        if (Take('0')) {
            if (Peek() >= '0' && Peek() <= '9') return false;
        } else if (!Digits()) {
            return false;
        }
        if (Take('.') && !Digits()) return false;
        if (Take('e') || Take('E')) {
            if (!Take('+')) Take('-');
            if (!Digits()) return false;
        }
        return true;
    }

    bool Value(int depth) {
        switch (Peek()) {
            case '{':
                return depth < kMaxDepth && Object(depth + 1);
            case '[':
                return depth < kMaxDepth && Array(depth + 1);
            case '"':
                return String();
            case 't':
                return Literal("true");
            case 'f':
                return Literal("false");
            case 'n':
                return Literal("null");
            default:
                return Number();
        }
    }

    bool Object(int depth) {
        Take('{');
        if (Take('}')) return true;
        do {
            // A comma must be followed by another member, so {"a":1,} fails when String meets the
            // brace.
            if (!String() || !Take(':') || !Value(depth)) return false;
        } while (Take(','));
        return Take('}');
    }

    bool Array(int depth) {
        Take('[');
        if (Take(']')) return true;
        do {
            if (!Value(depth)) return false;
        } while (Take(','));
        return Take(']');
    }

    std::string_view text_;
    std::size_t at_ = 0;
};

}  // namespace

bool CompactJson::IsCompactAsciiObject(std::string_view text) {
    return Checker(text).WholeObject();
}

}  // namespace catnook::outside
