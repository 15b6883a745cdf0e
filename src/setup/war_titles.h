// War titles and the file names made from them. Whatever a title holds (typed
// in the Save as dialog, read from a war file, received from another
// terminal), the file name it gives stays in the program's folder.
#pragma once

#include <string>
#include <string_view>

namespace tarkhal {

// The title a war is stored under: its first 50 characters, trimmed.
std::string storedTitle(std::string_view title);

// The Save as dialog's replacement, also applied to every title that names a
// file: \ / : * ? " < > become "_", and so do control characters, characters
// a single-byte record cannot hold and leading dots (which would hide the file).
std::string safeTitle(std::string_view title);

// The war file of a title: the safe stored title with ".tkh"; empty when the
// title is blank.
std::string warFileName(std::string_view title);

// Latin-1 letters in lower case, so that names compare without regard to case.
std::string foldedCase(std::string_view text);
// Titles compared as the Save as dialog compares file names.
bool sameWarName(std::string_view a, std::string_view b);

} // namespace tarkhal
