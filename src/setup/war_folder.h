// The war files in the program's folder: their names, reading, writing and
// deleting them. Failures are answers, never exceptions.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace tarkhal {

// folder + "/" + the war file of the title; empty when the title is blank.
std::string warFilePath(const std::string& folder, std::string_view title);
bool warFileExists(const std::string& folder, std::string_view title);

// The wars of the folder, each its file name without ".tkh", trimmed, sorted
// without regard to case. A file named just ".tkh" is deleted instead; files
// this program would not have named so are left out, since they cannot be opened.
std::vector<std::string> listWarFiles(const std::string& folder);

// The listed war whose name equals the title's file name without regard to case.
std::optional<std::string> existingWarName(const std::string& folder, std::string_view title);

// The first record's worth of bytes of the file, or nothing when it cannot be read.
std::optional<std::vector<std::uint8_t>> readWarBytes(const std::string& path);
// Writes the file whole or not at all: a failed save leaves an older war intact.
// The system's reason when it fails, nothing when the file was written.
[[nodiscard]] std::error_code writeWarBytes(const std::string& path,
                                            const std::vector<std::uint8_t>& bytes);
// Removes the temporary files a save cut short left in the folder: regular
// files named "<war file>.<16 hex digits>.part", never what a link points to.
void removeLeftoverSaves(const std::string& folder);
bool deleteWarFile(const std::string& folder, std::string_view title);

} // namespace tarkhal
