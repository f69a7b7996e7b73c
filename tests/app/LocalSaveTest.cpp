#include <sys/resource.h>

#include <csignal>

#include "model/save/AuthData.h"
#include "support/PlayTest.h"

namespace {

/// While it lives, no file can grow by a byte, as on a full disk.
class FullDisk {
public:
    FullDisk() {
        getrlimit(RLIMIT_FSIZE, &_before);
        const rlimit full{0, _before.rlim_max};
        _signal = std::signal(SIGXFSZ, SIG_IGN);
        setrlimit(RLIMIT_FSIZE, &full);
    }
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &_before);
        std::signal(SIGXFSZ, _signal);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

private:
    rlimit _before{};
    void (*_signal)(int){};
};

class LocalSave : public PlayTest {
protected:
    /// Drops the game unsaved, as if it were killed, and opens the same folder again.
    void Kill() {
        Launch({});
        Settle();
    }

    static constexpr double AUTO_SAVE_PERIOD = 5;
};

}  // namespace

TEST_F(LocalSave, AFullDiskIsToldOnceAndTheLastSaveIsKept) {
    Start("mid");
    Wait(2 * AUTO_SAVE_PERIOD);
    const TimeSpan saved = Data().Auth->TotalPlayTime;
    {
        const FullDisk full;
        Wait(AUTO_SAVE_PERIOD + 1);
        EXPECT_EQ(TextOf("_defaultMessasge"), "Your town could not be saved. Is the disk full?");
        Wait(3 * AUTO_SAVE_PERIOD);
        EXPECT_FALSE(IsVisible("_defaultMessasge")) << "told again while the disk stayed full";
    }
    Kill();
    EXPECT_EQ(Data().UnreadableRecords, std::vector<std::string>{});
    EXPECT_LE(Data().Auth->TotalPlayTime, saved);
    EXPECT_GE(Data().Auth->TotalPlayTime, saved - TimeSpan::FromSeconds(AUTO_SAVE_PERIOD));

    // Room again: the next save goes through.
    Wait(3 * AUTO_SAVE_PERIOD);
    const TimeSpan later = Data().Auth->TotalPlayTime;
    Kill();
    EXPECT_GE(Data().Auth->TotalPlayTime, later - TimeSpan::FromSeconds(AUTO_SAVE_PERIOD));
}
