#include "data_folder.h"

#include "model/country_data.h"

#include <unistd.h>

#include <cstdlib>

namespace tarkhal {

namespace {

bool holdsData(const std::filesystem::path& folder) {
    std::error_code ec;
    return std::filesystem::is_regular_file(folder / kCountryDataFile, ec);
}

} // namespace

std::filesystem::path dataFolder(const std::filesystem::path& programFolder) {
    if (holdsData(programFolder)) return programFolder;
    // Worked out from the program's place, so that a moved installation
    // still finds its data.
    const auto installed = (programFolder / TARKHAL_DATA_DIR).lexically_normal();
    return holdsData(installed) ? installed : programFolder;
}

std::filesystem::path warFolder(const std::filesystem::path& dataFolder) {
    if (::access(dataFolder.c_str(), W_OK) == 0) return dataFolder;
    std::filesystem::path base;
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg == '/')
        base = xdg;
    else if (const char* home = std::getenv("HOME"); home && *home)
        base = std::filesystem::path(home) / ".local/share";
    else
        return dataFolder; // nowhere else to go: saving reports its failure there
    const auto wars = base / "Tarkhal" / "wars";
    std::error_code ec;
    std::filesystem::create_directories(wars, ec);
    return wars;
}

} // namespace tarkhal
