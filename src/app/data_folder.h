// Where the programs read their data file, pictures and help pages: beside
// the program in the build folder and in a portable copy, or in the shared
// data folder of an installed copy.
#pragma once

#include <filesystem>

namespace tarkhal {

// The program's own folder when the country data file is there; otherwise
// the installed data folder reached from it (TARKHAL_DATA_DIR, relative to the
// program's folder) when that holds the file; otherwise the program's folder,
// where the game then reports the file as missing.
std::filesystem::path dataFolder(const std::filesystem::path& programFolder);

// Where war files are saved and opened: the data folder when this user may
// write in it (the build folder, a portable copy); otherwise the user's own
// data folder, $XDG_DATA_HOME/Tarkhal/wars or ~/.local/share/Tarkhal/wars,
// made when missing.
std::filesystem::path warFolder(const std::filesystem::path& dataFolder);

} // namespace tarkhal
