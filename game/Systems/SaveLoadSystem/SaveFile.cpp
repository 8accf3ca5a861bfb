/*
 * Turns the player's registered records into the text of a transfer file and back. On export,
 * Collect picks the records out of the store and Write wraps them with a version, a time and a
 * checksum. Read goes the other way and stops at the first check that fails, from the cheapest on
 * the raw text to each record's own reader, so a caller gets either complete contents or an error.
 * SaveRegistry decides for both directions which keys count and in what order, and both hash the
 * records through the same compact Dump.
 */
#include "game/Systems/SaveLoadSystem/SaveFile.h"

#include <fmt/format.h>

#include <cstdint>
#include <ctime>
#include <limits>
#include <nlohmann/json.hpp>
#include <utility>

#include "engine/core/Sha256.h"
#include "engine/json/JsonText.h"
#include "game/Systems/SaveLoadSystem/SaveRegistry.h"

namespace catnook {

namespace {

using Json = nlohmann::ordered_json;

// The ordered JSON type keeps members in the order they are added, so the same list gives the same
// text and the same checksum. A value that is neither an int nor a text is left out.
Json RecordsObject(const std::vector<engine::PrefEntry>& records) {
    Json object = Json::object();
    for (const auto& entry : records) {
        if (const int* number = std::get_if<int>(&entry.value))
            object[entry.key] = *number;
        else if (const auto* text = std::get_if<std::string>(&entry.value))
            object[entry.key] = *text;
    }
    return object;
}

// Replacement characters for bytes that are not UTF-8, so a stray byte in a stored text cannot
// stop an export; the checksum covers the text as written.
std::string Dump(const Json& value, int indent = -1) {
    return value.dump(indent, ' ', false, Json::error_handler_t::replace);
}

// The pointer leads into the object and is good only while that object lives unchanged; null means
// there is no such member.
const Json* Member(const Json& object, const char* name) {
    const auto it = object.find(name);
    return it == object.end() ? nullptr : &*it;
}

// A whole number, with those past the signed range read as its largest value.
std::optional<std::int64_t> Whole(const Json* value) {
    if (!value || !value->is_number_integer()) return std::nullopt;
    // A plain conversion would wrap: 18446744073709551615 would become -1, and a huge format
    // version would be reported as missing instead of too new.
    if (value->is_number_unsigned() && !std::in_range<std::int64_t>(value->get<std::uint64_t>()))
        return std::numeric_limits<std::int64_t>::max();
    return value->get<std::int64_t>();
}

}  // namespace

std::vector<engine::PrefEntry> SaveFile::Collect(const engine::Prefs& prefs) {
    std::vector<engine::PrefEntry> all = prefs.Entries();
    std::vector<engine::PrefEntry> records;
    for (const SaveRecord& record : SaveRegistry::Records()) {
        for (auto& entry : all) {
            if (entry.key != record.key) continue;
            const bool fits = record.kind == SaveRecord::Kind::Integer
                                  ? std::holds_alternative<int>(entry.value)
                                  : std::holds_alternative<std::string>(entry.value);
            if (fits) records.push_back(std::move(entry));
            // The search ends at the first entry with the key even when its value is of the wrong
            // kind, so that record is simply left out.
            break;
        }
    }
    return records;
}

// Hashes the compact text, not the indented one Write puts in the file, so indentation has no
// effect on the checksum, while member order and values do.
std::string SaveFile::Checksum(const std::vector<engine::PrefEntry>& records) {
    return engine::Sha256::Hex(Dump(RecordsObject(records)));
}

std::string SaveFile::UtcText(engine::WallClock::TimePoint at) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(at);
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    // tm_year counts from 1900 and tm_mon from 0, so 125 and 2 print as 2025-03.
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}Z", utc.tm_year + 1900, utc.tm_mon + 1,
                       utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec);
}

std::string SaveFile::Write(const std::vector<engine::PrefEntry>& records, std::string_view gameVersion,
                            engine::WallClock::TimePoint at) {
    Json file = Json::object();
    file["formatVersion"] = kFormatVersion;
    file["gameVersion"] = std::string(gameVersion);
    file["exportedAt"] = UtcText(at);
    file["sha256"] = Checksum(records);
    file["records"] = RecordsObject(records);
    return Dump(file, 2) + "\n";
}

std::optional<SaveFile::Contents> SaveFile::Read(std::string_view text, std::string& error) {
    // A text of exactly kMaxBytes still passes.
    if (text.size() > kMaxBytes) {
        error = fmt::format("the file is larger than {} bytes, so it is no save", kMaxBytes);
        return std::nullopt;
    }
    // Has to come before the parse, since the parser's own recursion is what deep nesting would
    // exhaust.
    if (engine::json::JsonText::TooDeepAt(text, kMaxNesting)) {
        error = fmt::format("the file nests deeper than {} levels, so it is no save", kMaxNesting);
        return std::nullopt;
    }
    engine::json::JsonText::Error parseError;
    const std::optional<Json> root = engine::json::JsonText::Parse(text, parseError);
    if (!root) {
        error = "the file is not JSON (" + parseError.message + ")";
        return std::nullopt;
    }
    if (!root->is_object()) {
        error = "the file is not a save: it holds no JSON object";
        return std::nullopt;
    }
    Contents contents;
    const std::optional<std::int64_t> format = Whole(Member(*root, "formatVersion"));
    // Whole gives nothing for a missing member, a text or a fraction such as 1.0, so these are
    // refused just as 0 is.
    if (!format || *format < 1) {
        error = "the file is not a save: it has no format version";
        return std::nullopt;
    }
    if (*format > kFormatVersion) {
        error = fmt::format(
            "the file was made by a newer version of the game (format {}; this one reads up to {})", *format,
            kFormatVersion);
        return std::nullopt;
    }
    // The two checks above leave only 1 to kFormatVersion, so the cast loses nothing.
    contents.formatVersion = static_cast<int>(*format);
    const Json* game = Member(*root, "gameVersion");
    const Json* at = Member(*root, "exportedAt");
    const Json* checksum = Member(*root, "sha256");
    const Json* records = Member(*root, "records");
    if (!game || !game->is_string() || !at || !at->is_string() || !checksum || !checksum->is_string() ||
        !records || !records->is_object()) {
        error = "the file is damaged: it lacks its game version, export time, checksum or records";
        return std::nullopt;
    }
    // Covers the whole records object as parsed, including members no registered record claims, so
    // changing one of those fails the check too. The parsed object must keep the file's member
    // order for the hashes to agree.
    if (engine::Sha256::Hex(Dump(*records)) != checksum->get<std::string>()) {
        error = "the file is damaged: its records do not match its checksum";
        return std::nullopt;
    }
    contents.gameVersion = game->get<std::string>();
    contents.exportedAt = at->get<std::string>();

    for (const SaveRecord& record : SaveRegistry::Records()) {
        const Json* value = Member(*records, std::string(record.key).c_str());
        // A registered record may be missing, as Collect leaves out what the store lacks; the
        // contents then have no entry for it.
        if (!value) continue;
        if (record.kind == SaveRecord::Kind::Integer) {
            const std::optional<std::int64_t> number = Whole(value);
            // Whole allows 64 bits but the store holds an int, so 3000000000 is refused here, not
            // cut short.
            if (!number || !std::in_range<int>(*number)) {
                error = fmt::format("the record {} is not a whole number", record.key);
                return std::nullopt;
            }
            contents.records.push_back({std::string(record.key), static_cast<int>(*number)});
            continue;
        }
        std::string why;
        if (!value->is_string()) {
            error = fmt::format("the record {} is not a stored text", record.key);
            return std::nullopt;
        }
        const auto stored = value->get<std::string>();
        if (!record.read(stored, why)) {
            error = fmt::format("the record {} does not read ({})", record.key, why);
            return std::nullopt;
        }
        // The text goes on exactly as the file holds it; the reader above only decides whether it
        // is accepted.
        contents.records.push_back({std::string(record.key), stored});
    }
    for (const auto& [key, value] : records->items())
        if (!SaveRegistry::Find(key)) contents.ignored.push_back(key);
    return contents;
}

}  // namespace catnook
