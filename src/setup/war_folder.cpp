/*
 * Maps war titles to files in the folder and reads, writes, lists and deletes those files,
 * returning every failure as a value rather than throwing. warFilePath builds each path from
 * warFileName, so the existence test, the delete and the list all agree on one name, and
 * listWarFiles keeps only files that this name would give back. A save writes to a uniquely named
 * part file beside the target and renames it over the target only once it is fully written and
 * closed. removeLeftoverSaves deletes part files that an interrupted save left behind.
 */
#include "setup/war_folder.h"

#include "io/latin1_text.h"
#include "setup/war_file.h"
#include "setup/war_titles.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>

namespace tarkhal {

namespace fs = std::filesystem;

namespace {
constexpr std::string_view kExtension = ".tkh";
}

std::string warFilePath(const std::string& folder, std::string_view title) {
    const std::string name = warFileName(title);
    // An empty name means a blank title, and the callers here test for empty and then give up, so
    // the folder itself is never the path.
    return name.empty() ? std::string{} : folder + "/" + name;
}

bool warFileExists(const std::string& folder, std::string_view title) {
    const std::string path = warFilePath(folder, title);
    std::error_code ec;
    // The error_code overload makes a missing folder or denied access answer false instead of
    // throwing.
    return !path.empty() && fs::is_regular_file(path, ec);
}

std::vector<std::string> listWarFiles(const std::string& folder) {
    std::vector<std::string> wars;
    std::error_code ec;
    // Iteration stops at the first error, whether opening the folder or stepping to the next
    // entry; the wars collected up to then are still sorted and returned.
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string file = it->path().filename().string();
        if (file.size() < kExtension.size() || !file.ends_with(kExtension)) continue;
        std::error_code fileError;
        if (!it->is_regular_file(fileError)) continue;
        if (file == kExtension) {
            fs::remove(it->path(), fileError);
            continue;
        }
        const std::string war = trimBlanks(file.substr(0, file.size() - kExtension.size()));
        // Only names that come back unchanged through warFileName are kept: " Siege.tkh" trims to
        // "Siege", whose file name is "Siege.tkh" rather than the listed file, so it is left out.
        if (!war.empty() && warFileName(war) == file) wars.push_back(war);
    }
    std::sort(wars.begin(), wars.end(), [](const std::string& a, const std::string& b) {
        const std::string la = foldedCase(a), lb = foldedCase(b);
        // Equal folded names fall back to byte order, so "Alpha" comes before "alpha" because 'A'
        // < 'a'.
        return la != lb ? la < lb : a < b;
    });
    return wars;
}

std::optional<std::string> existingWarName(const std::string& folder, std::string_view title) {
    // The title is trimmed and replaced as for a file name, then compared case-folded, so "siege "
    // finds the listed "Siege" and returns that spelling.
    const std::string name = safeTitle(storedTitle(title));
    for (const std::string& war : listWarFiles(folder))
        if (sameWarName(war, name)) return war;
    return std::nullopt;
}

std::optional<std::vector<std::uint8_t>> readWarBytes(const std::string& path) {
    std::error_code ec;
    if (path.empty() || !fs::is_regular_file(path, ec)) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    // At most one record's length is read; extra bytes are ignored and a short file comes back
    // short, leaving the length check to readWarRecord.
    std::vector<std::uint8_t> bytes(kWarRecordLength);
    in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // A short read sets only eof and fail, not bad, so it is no error here; gcount gives the bytes
    // actually read.
    if (in.bad()) return std::nullopt;
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    return bytes;
}

namespace {

constexpr std::string_view kPartEnd = ".part";
constexpr std::size_t kPartDigits = 16;

// A failing call may leave errno at 0; EIO is reported then, so the caller always gets a non-empty
// error.
std::error_code lastError() {
    return {errno != 0 ? errno : EIO, std::generic_category()};
}

// A new file beside `path` under a name nobody else has: opened exclusively,
// so that neither an existing file nor a link of that name is followed.
std::FILE* createPartFile(const std::string& path, std::string& part, std::error_code& failure) {
    std::random_device entropy;
    // Up to 16 names are tried; if all collide, the last error, EEXIST, is returned.
    for (int attempt = 0; attempt < 16; ++attempt) {
        char suffix[24];
        // Two draws of eight hex digits each give the 16 digits isPartFileName expects; the dot,
        // digits, ".part" and the terminator fit the buffer.
        std::snprintf(suffix, sizeof suffix, ".%08x%08x.part", entropy(), entropy());
        part = path + suffix;
        errno = 0;
        // With "x", fopen fails if any file or link of that name exists, so only a collision is
        // retried; any other error ends the loop.
        if (std::FILE* file = std::fopen(part.c_str(), "wbx")) return file;
        failure = lastError();
        if (errno != EEXIST) break;
    }
    return nullptr;
}

// "<war file>.<16 hex digits>.part", as createPartFile names its files.
bool isPartFileName(std::string_view name) {
    // tail is the dot, 16 digits and ".part", 22 characters; the name must also hold ".tkh" plus
    // at least one character, e.g. "a.tkh.0123456789abcdef.part".
    const std::size_t tail = 1 + kPartDigits + kPartEnd.size();
    if (name.size() <= tail + kExtension.size() || !name.ends_with(kPartEnd)) return false;
    const std::string_view war = name.substr(0, name.size() - tail);
    const std::string_view digits = name.substr(war.size() + 1, kPartDigits);
    return war.ends_with(kExtension) && war.size() > kExtension.size() && name[war.size()] == '.' &&
           std::all_of(digits.begin(), digits.end(),
                       [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

} // namespace

std::error_code writeWarBytes(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    if (path.empty()) return std::make_error_code(std::errc::invalid_argument);
    std::string part;
    std::error_code failure;
    std::FILE* file = createPartFile(path, part, failure);
    if (!file) return failure;
    errno = 0;
    // A short fwrite clears written, and the fclose check below then keeps that first error
    // instead of overwriting it.
    bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    if (!written) failure = lastError();
    // A full disk often shows only when the buffer is flushed here.
    if (std::fclose(file) != 0 && written) {
        written = false;
        failure = lastError();
    }
    // The old war is replaced only by a complete file; rename replaces a link
    // of the war's name itself, never what it points to.
    if (written) {
        // The error_code overload clears failure on success, so an empty failure means the war
        // file now holds the new bytes.
        fs::rename(part, path, failure);
        if (!failure) return {};
    }
    // Every failure path arrives here with the part file still present; its removal error is
    // dropped so the caller sees the original reason.
    std::error_code ignored;
    fs::remove(part, ignored);
    return failure;
}

void removeLeftoverSaves(const std::string& folder) {
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code fileError;
        // symlink_status examines the entry itself, so a link bearing a part name is skipped and
        // its target is never removed.
        if (!isPartFileName(it->path().filename().string()) ||
            !fs::is_regular_file(it->symlink_status(fileError)))
            continue;
        fs::remove(it->path(), fileError);
    }
}

bool deleteWarFile(const std::string& folder, std::string_view title) {
    const std::string path = warFilePath(folder, title);
    std::error_code ec;
    // remove returns false for a missing file as well as on error, so a war that is already gone
    // counts as not deleted.
    return !path.empty() && fs::remove(path, ec) && !ec;
}

} // namespace tarkhal
