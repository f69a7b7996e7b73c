/*
 * Parses command-line flags together with a settings file and checks the resulting values or the
 * message a player would read. The fixture points XDG_CONFIG_HOME at a temporary folder, tests
 * write the file there, and Parse then fills _values. The file has to be written before Parse
 * runs.
 */
#include "platform/settings/Settings.h"

#include <gtest/gtest.h>

#include <CLI/CLI.hpp>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "platform/store/TemporaryFolder.h"

namespace {

/// The game's settings, read from a settings file in a fresh config folder and from flags.
class SettingsTest : public testing::Test {
protected:
    void SetUp() override {
        const char* old = std::getenv("XDG_CONFIG_HOME");
        // Copied into a string, since the pointer from getenv may not outlive the setenv below.
        if (old) _oldConfig = old;
        setenv("XDG_CONFIG_HOME", _folder.Path().c_str(), 1);
        std::filesystem::create_directories(_folder.Path() / "brindlemoor");
    }

    void TearDown() override {
        // An empty optional means the variable was not set, so it is removed rather than left as
        // an empty string.
        _oldConfig ? setenv("XDG_CONFIG_HOME", _oldConfig->c_str(), 1) : unsetenv("XDG_CONFIG_HOME");
    }

    void WriteFile(const std::string& text) const {
        std::ofstream(_folder.Path() / "brindlemoor/settings.toml") << text;
    }

    /// What a player would be told, or "" when the settings were taken.
    std::string Parse(std::vector<std::string> flags) {
        CLI::App app;
        _values.AddSharedFlags(app);
        _values.AddDesktopFlags(app);
        // CLI11 takes the first argument as the program name, so without this the first flag would
        // be swallowed.
        flags.insert(flags.begin(), "brindlemoor");
        std::vector<const char*> argv;
        // These pointers borrow from flags, which must not change until parse is done.
        for (const std::string& flag : flags) argv.push_back(flag.c_str());
        try {
            app.parse(static_cast<int>(argv.size()), argv.data());
            return "";
        } catch (const CLI::ParseError& error) {
            std::ostringstream out;
            std::ostringstream said;
            app.exit(error, out, said);
            return said.str();
        }
    }

    TemporaryFolder _folder;
    std::optional<std::string> _oldConfig;
    SettingValues _values;
};

}  // namespace

TEST_F(SettingsTest, TheFileSetsWhatNoFlagGives) {
    WriteFile("language = \"ko\"\nsize = \"1024x768\"\ndeveloper = true\ntime-server = \"localhost:123\"\n");
    // Size is in both places and the flag wins: 800x600, not 1024x768.
    ASSERT_EQ(Parse({"--size", "800x600"}), "");
    EXPECT_EQ(_values.Language, "ko");
    EXPECT_EQ(_values.Width, 800);
    EXPECT_EQ(_values.Height, 600);
    EXPECT_TRUE(_values.Developer);
    EXPECT_EQ(_values.TimeServer, "localhost:123");
}

TEST_F(SettingsTest, SaysWhatItCannotTake) {
    WriteFile("langauge = \"ko\"\n");
    EXPECT_EQ(Parse({}), "The settings file has no setting called langauge\n");
    // Empties the file, or the misspelt key would still be reported in the checks below.
    WriteFile("");
    EXPECT_NE(Parse({"--size", "100x100"}).find("expected something like 1920x1080"), std::string::npos);
    EXPECT_NE(Parse({"--language", "fr"}), "");
}
