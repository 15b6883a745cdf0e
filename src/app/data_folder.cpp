#include "data_folder.h"

#include "model/country_data.h"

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

} // namespace tarkhal
