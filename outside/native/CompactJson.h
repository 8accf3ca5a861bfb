#pragma once
// A quick check that a text is a JSON object written compactly in plain ASCII, as the SDK writes
// its envelopes. Such a text can go into a log line as it is, without parsing and printing it
// again. The check is strict: anything it is unsure of (blanks, text outside ASCII) is refused.

#include <string_view>

namespace catnook::outside {

class CompactJson {
public:
    // True only for a JSON object with no blanks outside strings, only ASCII, nested at most
    // 32 deep. Every text it accepts is valid JSON on one line.
    static bool IsCompactAsciiObject(std::string_view text);
};

}  // namespace catnook::outside
