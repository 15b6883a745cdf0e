// Where the programs find their data and keep war files.
#include "data_folder.h"

#include "model/country_data.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

namespace tarkhal {
namespace {

namespace fs = std::filesystem;

struct Scratch {
    fs::path root = fs::temp_directory_path() / ("tarkhal-folders-" + std::to_string(::getpid()));
    Scratch() { fs::create_directories(root); }
    ~Scratch() { fs::remove_all(root); }
};

// Sets an environment variable for the life of the object.
class EnvVar {
  public:
    EnvVar(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        if (value)
            ::setenv(name, value, 1);
        else
            ::unsetenv(name);
    }
    ~EnvVar() {
        if (old_)
            ::setenv(name_, old_->c_str(), 1);
        else
            ::unsetenv(name_);
    }

  private:
    const char* name_;
    std::optional<std::string> old_;
};

TEST(DataFolder, TheProgramsFolderWhenTheDataFileIsThere) {
    Scratch s;
    std::ofstream(s.root / kCountryDataFile) << "x";
    EXPECT_EQ(dataFolder(s.root), s.root);
    // Without it, and with no installed data beside it, the program's folder
    // is still named, so that the game reports the file as missing there.
    fs::remove(s.root / kCountryDataFile);
    EXPECT_EQ(dataFolder(s.root), s.root);
}

TEST(WarFolder, BesideTheDataWhenWritableElseInTheUsersDataFolder) {
    Scratch s;
    EXPECT_EQ(warFolder(s.root), s.root);

    // A data folder that cannot be written (here: one that is not there).
    const fs::path shared = s.root / "usr-share-tarkhal";
    {
        EnvVar xdg("XDG_DATA_HOME", (s.root / "xdg").c_str());
        EXPECT_EQ(warFolder(shared), s.root / "xdg" / "Tarkhal" / "wars");
        EXPECT_TRUE(fs::is_directory(s.root / "xdg" / "Tarkhal" / "wars"));
    }
    {
        EnvVar xdg("XDG_DATA_HOME", nullptr);
        EnvVar home("HOME", (s.root / "home").c_str());
        EXPECT_EQ(warFolder(shared), s.root / "home" / ".local/share" / "Tarkhal" / "wars");
        EXPECT_TRUE(fs::is_directory(s.root / "home" / ".local/share" / "Tarkhal" / "wars"));
    }
}

} // namespace
} // namespace tarkhal
