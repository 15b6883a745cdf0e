#include "setup/war_folder.h"

#include "setup/latin1_text.h"
#include "setup/war_file.h"
#include "setup/war_titles.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace tarkhal {

namespace fs = std::filesystem;

namespace {
constexpr std::string_view kExtension = ".tkh";
}

std::string warFilePath(const std::string& folder, std::string_view title) {
    const std::string name = warFileName(title);
    return name.empty() ? std::string{} : folder + "/" + name;
}

bool warFileExists(const std::string& folder, std::string_view title) {
    const std::string path = warFilePath(folder, title);
    std::error_code ec;
    return !path.empty() && fs::is_regular_file(path, ec);
}

std::vector<std::string> listWarFiles(const std::string& folder) {
    std::vector<std::string> wars;
    std::error_code ec;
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
        if (!war.empty() && warFileName(war) == file) wars.push_back(war);
    }
    std::sort(wars.begin(), wars.end(), [](const std::string& a, const std::string& b) {
        const std::string la = foldedCase(a), lb = foldedCase(b);
        return la != lb ? la < lb : a < b;
    });
    return wars;
}

std::optional<std::string> existingWarName(const std::string& folder, std::string_view title) {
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
    std::vector<std::uint8_t> bytes(kWarRecordLength);
    in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (in.bad()) return std::nullopt;
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    return bytes;
}

bool writeWarBytes(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    if (path.empty()) return false;
    const std::string part = path + ".part";
    {
        std::ofstream out(part, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()),
                  static_cast<std::streamsize>(bytes.size()));
        out.close();
        if (!out) {
            std::error_code ec;
            fs::remove(part, ec);
            return false;
        }
    }
    std::error_code ec;
    fs::rename(part, path, ec);
    if (!ec) return true;
    fs::remove(part, ec);
    return false;
}

bool deleteWarFile(const std::string& folder, std::string_view title) {
    const std::string path = warFilePath(folder, title);
    std::error_code ec;
    return !path.empty() && fs::remove(path, ec) && !ec;
}

} // namespace tarkhal
