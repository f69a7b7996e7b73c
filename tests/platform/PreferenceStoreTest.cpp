/*
 * Checks what a preference store leaves on disk after flushes, failed writes, damage and missing
 * write permission. Tests work on one database path inside a temporary folder, and most reopen
 * that path to see what survived. A store must be destroyed before its path is opened again, which
 * is why the writing stores live in inner scopes.
 */
#include "platform/store/PreferenceStore.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <fstream>
#include <map>

#include "engine/core/Files.h"
#include "platform/store/TemporaryFolder.h"
#include "support/HeldToPermissions.h"

namespace {

class PreferenceStoreTest : public testing::Test {
protected:
    TemporaryFolder _folder;
    // Built from _folder, so it has to stay declared after it.
    std::filesystem::path _file = _folder.Path() / "town.db";
};

// Maps file name to contents, so comparing two snapshots shows an added, a removed or a changed
// file alike.
std::map<std::string, std::string> FilesIn(const std::filesystem::path& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        files[entry.path().filename()] = ReadFile(entry.path());
    }
    return files;
}

}  // namespace

TEST_F(PreferenceStoreTest, KeepsOnlyWhatWasFlushedAndRefusesASecondGame) {
    {
        PreferenceStore store(_file);
        store.SetInt("kept", 1);
        store.Flush();
        store.SetInt("lost", 2);
        // The first store is still alive here, and that alone makes the second open throw.
        EXPECT_THROW(PreferenceStore{_file}, std::runtime_error);
    }
    const PreferenceStore store(_file);
    EXPECT_EQ(store.GetInt("kept", 0), 1);
    EXPECT_FALSE(store.HasKey("lost"));
}

TEST_F(PreferenceStoreTest, AFullDiskFailsTheFlushAndTheNextOneTriesAgain) {
    const std::string town(200'000, 'x');
    {
        PreferenceStore store(_file);
        store.SetString("town", town);
        rlimit before{};
        getrlimit(RLIMIT_FSIZE, &before);
        // Keeps the hard limit, because an unprivileged process could not raise it again. The
        // 200,000-character town does not fit under 50,000 bytes.
        const rlimit full{50'000, before.rlim_max};
        // By default this signal ends the process. Ignored, it lets the oversized write fail with
        // an error that Flush can return.
        std::signal(SIGXFSZ, SIG_IGN);
        setrlimit(RLIMIT_FSIZE, &full);
        const bool stored = store.Flush();
        setrlimit(RLIMIT_FSIZE, &before);
        EXPECT_FALSE(stored);
        EXPECT_TRUE(store.Flush());
    }
    EXPECT_EQ(PreferenceStore(_file).GetString("town"), town);
}

TEST_F(PreferenceStoreTest, ADamagedFileIsReportedAndLeftAlone) {
    {
        PreferenceStore store(_file);
        store.SetString("town", std::string(50'000, 'x'));
        store.Flush();
    }
    for (const std::string& damaged : {ReadFile(_file).substr(0, 20'000), std::string(5000, '?')}) {
        // The temporary stream closes at the end of this statement, so the damaged bytes are on
        // disk before the store opens them.
        std::ofstream(_file, std::ios::binary) << damaged;
        EXPECT_THROW(PreferenceStore{_file}, std::runtime_error);
        EXPECT_EQ(ReadFile(_file), damaged);
    }
}

TEST_F(PreferenceStoreTest, AReadOnlyFolderOrFileIsReportedAndLeftAlone) {
    using enum std::filesystem::perms;
    const std::filesystem::path folder = _folder.Path();
    for (const bool stored : {false, true}) {
        for (const auto& [locked, mode] : {std::pair{folder, owner_read | owner_exec}, {_file, owner_read}}) {
            SCOPED_TRACE(locked.filename().string() + (stored ? " with a town" : " with none"));
            std::filesystem::remove(_file);
            if (stored) {
                PreferenceStore store(_file);
                store.SetString("town", "kept");
                store.Flush();
            }
            // Without a stored town there is no file to lock, so three of the four combinations go
            // on.
            if (!std::filesystem::exists(locked)) continue;
            const auto before = FilesIn(folder);
            std::filesystem::permissions(locked, mode);
            {
                const HeldToPermissions held;
                try {
                    PreferenceStore store(_file);
                    ADD_FAILURE() << "it opened";
                } catch (const std::runtime_error& error) {
                    EXPECT_NE(std::string_view(error.what()).find("read-only"), std::string_view::npos) << error.what();
                }
            }
            // Write permission must be back before the next round removes the file.
            std::filesystem::permissions(locked, owner_all);
            EXPECT_EQ(FilesIn(folder), before);
        }
    }
    EXPECT_EQ(PreferenceStore(_file).GetString("town"), "kept");
}
