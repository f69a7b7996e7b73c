/*
 * Checks that the town's local store survives a full disk, a folder made read-only and a close at
 * an awkward moment. The total play time serves as the measure: it grows while the game runs, so
 * its value after reopening tells how old the loaded save is. Kill opens the folder again without
 * a closing save and so shows what the automatic saves left, while Restart closes the game
 * properly first. Where saving must fail, the store's files are also compared byte for byte with a
 * copy taken before.
 */
#include <sys/resource.h>

#include <csignal>
#include <map>

#include "model/customers/Conversations.h"
#include "model/customers/CustomersData.h"
#include "model/save/AuthData.h"
#include "model/town/InGameData.h"
#include "model/wealth/WealthData.h"
#include "platform/ads/AdNetwork.h"
#include "platform/settings/Settings.h"
#include "presentation/flights/GoUpWealthEffect.h"
#include "presentation/links/ConversationLink.h"
#include "presentation/popups/UIPopups.h"
#include "support/HeldToPermissions.h"
#include "support/PlayTest.h"

namespace {

/// While it lives, no file can grow by a byte, as on a full disk.
class FullDisk {
public:
    // Writing past the file size limit raises SIGXFSZ, which ends the process by default. With the
    // signal ignored the write fails with an error instead, so it is ignored before the limit
    // drops, and the destructor goes the opposite way. The limit holds for the whole process, not
    // just for the store.
    FullDisk() {
        getrlimit(RLIMIT_FSIZE, &_before);
        // Only the soft limit becomes zero. The hard one keeps its value, since an ordinary
        // process could not raise it again afterwards.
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

    /// The town's store, file by file.
    static std::map<std::string, std::string> StoreFiles() {
        // The prefix also takes in the files SQLite keeps beside a database, such as a journal.
        // Comparing two of these maps therefore notices a file added or removed as well as a
        // changed byte.
        std::map<std::string, std::string> files;
        for (const auto& entry : std::filesystem::directory_iterator(Settings::Instance().DataDir)) {
            if (entry.path().filename().string().starts_with("town.db")) {
                files[entry.path().filename()] = ReadFile(entry.path());
            }
        }
        return files;
    }

    // In seconds. The waits are multiples of it, and it is also the most play time a kill may
    // cost.
    static constexpr double AUTO_SAVE_PERIOD = 5;
};

}  // namespace

TEST_F(LocalSave, AFullDiskIsToldOnceAndTheLastSaveIsKept) {
    Start("mid");
    // Two periods, so that at least one automatic save exists before the disk fills up.
    Wait(2 * AUTO_SAVE_PERIOD);
    const TimeSpan saved = Data().Auth->TotalPlayTime;
    const auto before = StoreFiles();
    {
        const FullDisk full;
        // One period and a second to spare, so that a save is due, and fails, within the wait.
        Wait(AUTO_SAVE_PERIOD + 1);
        EXPECT_EQ(TextOf("_defaultMessasge"), "Your town could not be saved. Is your device's storage full?");
        Wait(3 * AUTO_SAVE_PERIOD);
        EXPECT_FALSE(IsVisible("_defaultMessasge")) << "told again while the disk stayed full";
        EXPECT_EQ(StoreFiles(), before);
    }
    Kill();
    EXPECT_EQ(Data().UnreadableRecords, std::vector<std::string>{});
    // The last good save is at most one period older than the reading. If it was made 3 seconds
    // earlier, the reopened game shows 3 seconds less than saved, which lies within both bounds.
    EXPECT_LE(Data().Auth->TotalPlayTime, saved);
    EXPECT_GE(Data().Auth->TotalPlayTime, saved - TimeSpan::FromSeconds(AUTO_SAVE_PERIOD));

    // Room again: the next save goes through.
    Wait(3 * AUTO_SAVE_PERIOD);
    const TimeSpan later = Data().Auth->TotalPlayTime;
    Kill();
    EXPECT_GE(Data().Auth->TotalPlayTime, later - TimeSpan::FromSeconds(AUTO_SAVE_PERIOD));
}

TEST_F(LocalSave, AFolderMadeReadOnlyInPlayIsToldOnceAndLeftAsItWas) {
    using enum std::filesystem::perms;
    Start("mid");
    Wait(2 * AUTO_SAVE_PERIOD);
    const std::filesystem::path folder = Settings::Instance().DataDir;
    const TimeSpan saved = Data().Auth->TotalPlayTime;
    const auto before = StoreFiles();
    // The folder can still be listed and entered, which StoreFiles needs, but no file can be
    // created or removed in it.
    std::filesystem::permissions(folder, owner_read | owner_exec);
    {
        const HeldToPermissions held;
        Wait(AUTO_SAVE_PERIOD + 1);
        EXPECT_EQ(TextOf("_defaultMessasge"), "Your town could not be saved: its folder is read-only.");
        EXPECT_EQ(Overflowing(), std::vector<std::string>{});
        Wait(3 * AUTO_SAVE_PERIOD);
        EXPECT_FALSE(IsVisible("_defaultMessasge")) << "told again while the folder stayed read-only";
        EXPECT_FALSE(HasQuit());
        // The waits come to 6 + 15 = 21 seconds, so more than 20 must have been added: the game
        // plays on while its saves fail.
        EXPECT_GT(Data().Auth->TotalPlayTime, saved + TimeSpan::FromSeconds(4 * AUTO_SAVE_PERIOD));
        EXPECT_EQ(StoreFiles(), before);
    }

    // Writable again: the next save goes through.
    std::filesystem::permissions(folder, owner_all);
    Wait(AUTO_SAVE_PERIOD + 1);
    EXPECT_NE(StoreFiles(), before);
    const TimeSpan later = Data().Auth->TotalPlayTime;
    Kill();
    EXPECT_EQ(Data().UnreadableRecords, std::vector<std::string>{});
    EXPECT_GE(Data().Auth->TotalPlayTime, later - TimeSpan::FromSeconds(AUTO_SAVE_PERIOD));
}

// Closing, as the window's close button and the end of the driver's input do, saves whatever is on screen: nothing
// that is open holds it back, and the town opens again as it was.
TEST_F(LocalSave, EveryCloseSavesWhateverIsOnScreen) {
    const auto newFace = [] {
        UIPopups::ShowNewCustomerPopup(Data().InGame->Customers->GetCustomer(eCustomer::Squirrel));
    };
    // Each row holds a name for the trace, the way to reach the state, and a node whose visibility
    // proves that it was reached.
    const std::vector<std::tuple<std::string_view, std::function<void()>, std::string_view>> states{
        {"nothing open", [] {}, "_btnBuildingList"},
        {"the building list", [this] { Tap("_btnBuildingList"); }, "BuildingListPopup"},
        {"the quit dialog", [this] { Back(); }, "QuitPopup"},
        {"a conversation", [] { ConversationLink::Show(eConversation::RabbitLv1_3); }, "Conversation/btn_skip"},
        {"a new face's card", newFace, "NewCustomerPopup"},
        {"a conversation waiting behind the card",
         [&] {
             newFace();
             ConversationLink::Show(eConversation::RabbitLv4_6);
         },
         "Conversation/btn_skip"},
        {"the power saving screen", [] { UIPopups::ShowSavingPopup(); }, "SavingPopup"},
        {"an ad playing", [] { AdNetwork::Instance().Show("ad"); }, "HouseAd/btn_close"},
        {"gems in the air", [] { Util::AddItemShowEffect(eAsset::Gem, 10, Util::ScreenMiddle(), 5); }, "txt_gem"},
    };
    Start("mid");
    // All states run in one game, one after another. The Restart in each round has to give the
    // next one a clear town, which the last check of the round confirms.
    for (const auto& [state, reach, shown] : states) {
        SCOPED_TRACE(state);
        reach();
        Wait(0.3);
        ASSERT_TRUE(IsVisible(shown));
        // Taken with the state already on screen, so the count to come back is the one held at
        // closing, even with gems still in flight.
        const unsigned gems = Data().Wealth->Gem;
        // Only a save made on closing can keep this.
        const TimeSpan played = Data().Auth->TotalPlayTime + TimeSpan::FromDays(1);
        Data().Auth->TotalPlayTime = played;
        // Reaching a state, the quit dialog included, may not end the game by itself; the close
        // under test is the one in Restart.
        ASSERT_FALSE(HasQuit());
        Restart();
        // At least, not equal, because the reopened game may already have added to the time.
        EXPECT_GE(Data().Auth->TotalPlayTime, played);
        EXPECT_EQ(Data().Wealth->Gem, gems);
        EXPECT_TRUE(See("_btnBuildingList").CanBeTapped());
    }
}
