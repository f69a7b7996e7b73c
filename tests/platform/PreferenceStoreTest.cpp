#include "platform/store/PreferenceStore.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <fstream>

#include "engine/core/Files.h"
#include "platform/store/TemporaryFolder.h"

namespace {

class PreferenceStoreTest : public testing::Test {
protected:
    TemporaryFolder _folder;
    std::filesystem::path _file = _folder.Path() / "town.db";
};

}  // namespace

TEST_F(PreferenceStoreTest, KeepsOnlyWhatWasFlushedAndRefusesASecondGame) {
    {
        PreferenceStore store(_file);
        store.SetInt("kept", 1);
        store.Flush();
        store.SetInt("lost", 2);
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
        const rlimit full{50'000, before.rlim_max};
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
        std::ofstream(_file, std::ios::binary) << damaged;
        EXPECT_THROW(PreferenceStore{_file}, std::runtime_error);
        EXPECT_EQ(ReadFile(_file), damaged);
    }
}
