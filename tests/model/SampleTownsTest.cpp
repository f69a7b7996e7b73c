/*
 * Plays three towns of growing size from the end of the tutorial and compares them with the sample
 * files kept beside the tests. Each test builds its town through the guide, floors, people and
 * costumes, stocks the wallet last, and hands over to Finish. Finish checks that saving and
 * loading changes nothing more, writes the file if asked to, and then compares the sites with it.
 */
#include <fstream>

#include "engine/core/Files.h"
#include "model/TownFixture.h"
#include "model/save/AuthData.h"

namespace {

/// Plays the towns under tests/towns into being. With WRITE_SAMPLE_TOWNS set, it writes them too.
class SampleTownsTest : public TownFixture {
protected:
    SampleTownsTest() {
        Data().Auth->UpdateAgree(true, true, {});
        PlayTutorial();
        Data().Additional->Attendance.Attendance();
    }

    // Stops with the given step current and not yet played, or when the guide has run out, which
    // is how Max plays it to the end. The comparison needs the steps to be numbered in the order
    // they are played.
    static void PlayGuideUntil(eGuideQuestList step) {
        while (Guide().CurrentQuest && Guide().CurrentQuest->QuestType < step) PlayGuideStep();
    }

    static void RaiseFloors(int levels) {
        for (const SiteData& site : Town().Sites) {
            for (int idx = 0; idx < site.BuiltFloorNum; ++idx)
                Town().FloorStoreLevelUp(site.SiteIdx, idx, levels, false);
        }
    }

    static void MeetGuests() {
        for (const eGuest guest : Customers().OpendGuestCustomers) Customers().GetGuest(guest).OnSpawned();
    }

    // Money and gems are overwritten, but items are added to what is there. Calling this last
    // keeps earlier costs and rewards from shifting the sums. The loop takes in every asset
    // numbered from the first to the last named here.
    static void Stock(double cash, double leaves, unsigned gems, unsigned ofEachItem) {
        Wallet().Cash = cash;
        Wallet().Leaf = leaves;
        Wallet().Gem = gems;
        for (int asset = ToInt(eAsset::StaffFood1); asset <= ToInt(eAsset::AdsSkipTicket); ++asset) {
            Wallet().AddItem(eAsset{asset}, ofEachItem);
        }
    }

    void Finish(const std::string& name, const std::string& playTime) {
        Data().Auth->TotalPlayTime = TimeSpan::Parse(playTime).value();
        Data().Auth->LastPlayTime = TimeMgr::Now();
        Data().LocalSave();
        Restart();
        // Taken after one load, so anything that loading itself settles is already in it. A second
        // save and load must then give exactly the same text.
        const std::string loaded = Data().GetUserData();
        Data().LocalSave();
        Restart();
        EXPECT_EQ(Data().GetUserData(), loaded);

        Json town = Json::parse(loaded);
        // Whoever loads the town keeps their own.
        for (const char* key : {"UserID", "AuthType", "DeviceID"}) town["Auth"].erase(key);
        const std::filesystem::path file = SharePath("source/tests/towns/" + name + ".json");
        // The stream is a temporary, closed at the end of this statement, so the read below sees
        // the whole file. When writing is on, the comparison is therefore with the new file.
        if (std::getenv("WRITE_SAMPLE_TOWNS")) std::ofstream(file) << town.dump(1) << '\n';
        // Only the sites are compared; a difference elsewhere in the town is not reported here.
        EXPECT_EQ(Json::parse(ReadFile(file))["InGame"]["Sites"], town["InGame"]["Sites"]) << file << " is out of date";
    }
};

TEST_F(SampleTownsTest, AfterTutorial) {
    Finish("after-tutorial", "00:04:00");
}

TEST_F(SampleTownsTest, Mid) {
    PlayGuideUntil(eGuideQuestList::Build_S1F4);
    RaiseFloors(19);
    Town().Staffs->GetStaff(eStaffType::Site1StaffA).OnEmploy();
    Town().Staffs->GetStaff(eStaffType::Site1StaffB).OnEmploy();
    Town().Staffs->FeedStaff(eStaffType::Site1StaffA, 35);
    Town().Costumes->AddCostume(eCostumeType::eHat, "Hat1", 15);
    MeetGuests();
    Stock(2e16, 5e14, 200, 3);
    Finish("mid", "03:00:00");
}

TEST_F(SampleTownsTest, Full) {
    PlayGuideUntil(eGuideQuestList::Max);
    Wallet().AddPureHonor(20'000);
    OpenStoreTypes();
    for (SiteData& site : Town().Sites) {
        for (FloorStoreData& floor : site.Floors) {
            // Numbers the floors through the whole town, so the store types run on from one site
            // to the next and start over after the last type.
            const int floorsBelow = site.SiteIdx * SiteData::MAX_FLOOR_NUM + floor.FloorIdx;
            floor.ChangeStoreType(eStoreType{floorsBelow % ToInt(eStoreType::Max)});
        }
    }
    RaiseFloors(99);
    for (CustomerData& customer : Customers().BaseCustomers) {
        customer.OnSpawned();
        // Scaled by the kind's number, so the town shows a spread of levels: kind 0 gains nothing,
        // kind 2 gains 70.
        customer.AddIntimacyTotalExp(35 * ToInt(customer.Info.Type));
    }
    for (StaffData& staff : Town().Staffs->Staffs) {
        staff.OnEmploy();
        staff.AddExp(170 * ToInt(staff.StaffType));
    }
    for (const eCostumeType type : EnumValues<eCostumeType>()) {
        for (CostumeData& costume : Town().Costumes->GetCostumes(type)) {
            costume.AddPiece(40);
            costume.LevelUp();
            // Uses the costume's index as the staff number, so costumes of one type with different
            // indexes do not take each other's wearer.
            costume.ChangeStaff(eStaffType{costume.Idx});
        }
    }
    MeetGuests();
    Stock(1e42, 1e36, 5000, 20);
    Finish("full", "12.00:00:00");
}

}  // namespace
