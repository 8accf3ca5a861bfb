#pragma once
// Reads values out of a content file's JSON and collects what is wrong with it as
// "file: field: what is wrong" lines, so one pass reports every problem instead of the first.

#include <nlohmann/json.hpp>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

namespace catnook {

class ContentReader {
public:
    using Json = nlohmann::ordered_json;

    explicit ContentReader(std::string fileName) : fileName_(std::move(fileName)) {}

    // Parses a whole text; a malformed one is a problem and gives nothing.
    std::optional<Json> Parse(std::string_view text);
    // Reads and parses a file; a missing or unreadable file is a problem.
    std::optional<Json> ParseFile(const std::filesystem::path& file);

    void Problem(std::string_view field, std::string_view what);
    const std::vector<std::string>& problems() const { return problems_; }
    const std::string& fileName() const { return fileName_; }

    // The member `key` of `object` (a problem if `object` is not an object, or if the member is
    // absent and required). `parent` is the object's path for messages, empty at the top.
    const Json* Member(const Json& object, std::string_view parent, std::string_view key, bool required);

    // Each reads `object[key]` into `out` and returns whether it did. An absent optional member
    // leaves `out` as it is and returns false without a problem; a member of the wrong type is a
    // problem and leaves `out` unchanged.
    bool Read(const Json& object, std::string_view parent, std::string_view key, float& out, bool required);
    bool Read(const Json& object, std::string_view parent, std::string_view key, int& out, bool required);
    bool Read(const Json& object, std::string_view parent, std::string_view key, std::string& out,
              bool required);
    bool Read(const Json& object, std::string_view parent, std::string_view key, glm::vec2& out,
              bool required);
    bool Read(const Json& object, std::string_view parent, std::string_view key,
              std::vector<std::string>& out, bool required);
    // A colour written "#RRGGBB" or "#RRGGBBAA".
    bool ReadColor(const Json& object, std::string_view parent, std::string_view key, glm::vec4& out,
                   bool required);

    // The path of a member below `parent`: "camera" + "minSize" -> "camera.minSize".
    static std::string Path(std::string_view parent, std::string_view key);
    static std::string Path(std::string_view parent, std::size_t index);

private:
    std::string fileName_;
    std::vector<std::string> problems_;
};

}  // namespace catnook
