/*
 * Reads, replaces and sets aside whole files, reporting failures through return values and an
 * error text. Filesystem calls take an error_code, so they report a failed operation there instead
 * of throwing.
 */
#include "sdk/Vantorell/VantorellFiles.h"

#include <fmt/format.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>
#include <system_error>

#include "engine/time/WallClock.h"

namespace vantorell {

std::optional<std::string> VantorellFiles::Read(const std::filesystem::path& file, std::string& error) {
    // A folder opens and reads as an empty text; it is no file to read.
    std::error_code ec;
    if (std::filesystem::is_directory(file, ec)) {
        error = fmt::format("cannot read {}: it is a folder", file.string());
        return std::nullopt;
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = fmt::format("cannot open {}: {}", file.string(), std::strerror(errno));
        return std::nullopt;
    }
    std::stringstream text;
    // An empty file sets the fail bit on text, not on in, so it comes back as an empty string
    // rather than as an error.
    text << in.rdbuf();
    if (in.bad()) {
        error = fmt::format("cannot read {}", file.string());
        return std::nullopt;
    }
    return text.str();
}

bool VantorellFiles::Write(const std::filesystem::path& file, std::string_view text, std::string& error) {
    std::filesystem::path temporary = file;
    // Appends to the full name, extension included. The temporary stays in the same folder, so the
    // rename does not have to cross file systems.
    temporary += ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (!out) {
            error = fmt::format("cannot write {}: {}", temporary.string(), std::strerror(errno));
            return false;
        }
        out.write(text.data(), static_cast<std::streamsize>(text.size()));
        // Pushes buffered bytes out now, so that a full disk shows in the check below and not
        // unnoticed in the destructor. The enclosing block then closes the file before it is
        // renamed.
        out.flush();
        if (!out) {
            error = fmt::format("cannot write {}", temporary.string());
            std::error_code ignored;
            std::filesystem::remove(temporary, ignored);
            return false;
        }
    }
    std::error_code ec;
    std::filesystem::rename(temporary, file, ec);
    if (ec) {
        error = fmt::format("cannot replace {}: {}", file.string(), ec.message());
        // The message is already built, so ec can be reused; the old file is still in place.
        std::filesystem::remove(temporary, ec);
        return false;
    }
    return true;
}

std::optional<std::filesystem::path> VantorellFiles::KeepAside(const std::filesystem::path& file) {
    std::filesystem::path aside = file;
    aside += fmt::format(".invalid-{}", engine::WallClock::UnixSeconds());
    std::error_code ec;
    for (int n = 1; std::filesystem::exists(aside, ec) && n < 100; ++n) {
        // Starts again from the plain name, or the suffixes would pile up. A second bad file
        // within the same second gets "-1" after the time, the next "-2".
        aside = file;
        aside += fmt::format(".invalid-{}-{}", engine::WallClock::UnixSeconds(), n);
    }
    std::filesystem::rename(file, aside, ec);
    if (ec) return std::nullopt;
    return aside;
}

}  // namespace vantorell
