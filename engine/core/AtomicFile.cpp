/*
 * Writes the text to a sibling ".tmp" file and renames that over the target only once both write
 * and close have succeeded; failures after opening remove the temporary.
 */
#include "engine/core/AtomicFile.h"

#include <cerrno>
#include <cstdio>
#include <system_error>

namespace engine {

bool AtomicFile::Write(const std::filesystem::path& file, std::string_view text, std::string& error) {
    std::filesystem::path temporary = file;
    temporary += ".tmp";
    std::FILE* out = std::fopen(temporary.c_str(), "wb");
    if (!out) {
        error = "cannot write " + temporary.string() + ": " + std::generic_category().message(errno);
        return false;
    }
    const bool written = std::fwrite(text.data(), 1, text.size(), out) == text.size();
    // Saved at once, because fclose may overwrite errno.
    int reason = errno;
    // Buffered bytes may reach the disk only here, so a full disk can first show up at close.
    const bool closed = std::fclose(out) == 0;
    if (written && !closed) reason = errno;
    if (!written || !closed) {
        error = "cannot write " + temporary.string() + ": " + std::generic_category().message(reason);
        std::remove(temporary.c_str());
        return false;
    }
    std::error_code ec;
    std::filesystem::rename(temporary, file, ec);
    if (ec) {
        error = "cannot replace " + file.string() + ": " + ec.message();
        std::remove(temporary.c_str());
        return false;
    }
    return true;
}

}  // namespace engine
