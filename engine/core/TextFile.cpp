/*
 * Checks the path's status first, then reads the bytes in blocks, turning each failure into an
 * outcome with a reason.
 */
#include "engine/core/TextFile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

namespace engine {

TextFile::Result TextFile::Read(const std::filesystem::path& file) {
    Result result;
    std::error_code ec;
    const auto status = std::filesystem::status(file, ec);
    // Tested before ec, which a missing path may set as well.
    if (status.type() == std::filesystem::file_type::not_found) return result;
    // Holds for every early return below; only a complete read changes it.
    result.outcome = Outcome::Unreadable;
    if (ec) {
        result.reason = ec.message();
        return result;
    }
    // Some systems open a folder for reading and fail only at the first read.
    if (std::filesystem::is_directory(status)) {
        result.reason = "it is a folder";
        return result;
    }
    // C streams, so that every failure is an error code rather than an exception of the stream.
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> in(std::fopen(file.c_str(), "rb"), &std::fclose);
    if (!in) {
        result.reason = std::strerror(errno);
        return result;
    }
    char buffer[1 << 16];
    std::size_t got = 0;
    while ((got = std::fread(buffer, 1, sizeof buffer, in.get())) > 0) result.text.append(buffer, got);
    // fread returns 0 at the end and on an error alike; a partial text is dropped.
    if (std::ferror(in.get())) {
        result.reason = std::strerror(errno);
        result.text.clear();
        return result;
    }
    result.outcome = Outcome::Read;
    return result;
}

}  // namespace engine
