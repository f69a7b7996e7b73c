/*
 * Checks the game's tables and texts: what opens when, which mistakes are refused on loading, and
 * whether the words shown are filled in. The first two tests play through TownFixture, one the
 * tutorial and the other the guide's steps as well, and compare open conditions with the state
 * reached. The mistake test loads altered copies of the tables from temporary folders. The text
 * tests call StrUtil and look at what a player would read.
 */
#include <fstream>

#include "model/TownFixture.h"
#include "model/tables/InfoTableMgr.h"
#include "model/town/TownTexts.h"

namespace {

using TablesTest = TownFixture;

TEST_F(TablesTest, TheTutorialMeetsOnlyTheRabbit) {
    EXPECT_TRUE(Types().GetStoreType(eStoreType::Donut).IsPurchaseAble());
    PlayTutorial();
    EXPECT_TRUE(Util::IsConditionComplete(Town().Facility->AutoTout.Info.OpenConditions));

    // However long the player lingers.
    Town().Sites[0].PickedUpCashCnt = 1000;
    Data().Additional->Attendance.AttendedCnt = 100;
    Customers().CheckOpenConditionAllBaseCustomer();
    EXPECT_EQ(std::ranges::count_if(Customers().BaseCustomers, &CustomerData::IsSpawnAble), 1);
    EXPECT_TRUE(Customers().OpendGuestCustomers.empty());
    // Leaves out the first type and expects the others to stay locked, even with the counts raised
    // above.
    for (const StoreTypeData& type : Types().Stores | std::views::drop(1)) {
        EXPECT_FALSE(Util::IsConditionComplete(type.Info.OpenConditions)) << type.Name();
    }
}

TEST_F(TablesTest, EveryGuideStepIsOpenedByTheStepsBeforeIt) {
    PlayTutorial();
    // HasFailure ends the loop at the first step that goes wrong, as a quest that is not cleared
    // would keep it running.
    while (Guide().CurrentQuest && !HasFailure()) {
        PlayGuideStep();
        // Guests other than GuestGuide must be open exactly from the third floor of site 0 on,
        // neither before nor later.
        const bool bGuestsInvited = Town().Sites[0].BuiltFloorNum >= 3;
        const auto& guests = Customers().OpendGuestCustomers;
        EXPECT_EQ(std::ranges::any_of(guests, [](eGuest g) { return g != eGuest::GuestGuide; }), bGuestsInvited);

        // Whoever meets a type's condition is near its honor, and the other way round.
        for (const StoreTypeData& type : Types().Stores) {
            if (type.IsOpen()) continue;
            // For a type that costs 1000 honor, a met condition needs more than 800 in hand and an
            // unmet one less than 1250; between the two, either is accepted.
            const double share = static_cast<double>(Wallet().TotalHonor()) / type.PurchaseCostHonor;
            EXPECT_TRUE(Util::IsConditionComplete(type.Info.OpenConditions) ? share > 0.8 : share < 1.25)
                << type.Name();
        }
    }
    EXPECT_EQ(Town().GetSumFloorStoreCnt(), 20);
    EXPECT_EQ(Town().GetSumFacilityOpenCnt(), 22);
    EXPECT_EQ(Customers().OpendGuestCustomers.size(), 8U);
}

TEST_F(TablesTest, AMistakeNamesItsFileAndLine) {
    // Some messages hold line numbers of the tables, such as stores.toml:11, so moving entries
    // there means changing them here. Only a part of the message has to match.
    const struct {
        const char *File, *From, *To, *Message;
    } cases[] = {{"stores.toml", "Site2BuiltNum 1", "Site9BuiltNum 1",
                  "stores.toml:11: [WaterGun]: 'Site9BuiltNum 1' is no condition"},
                 {"stores.toml", "Site2BuiltNum 1", "Site2BuiltNum", "needs one number"},
                 {"stores.toml", "[Toy]", "[Toys]", "'Toys' is unknown"},
                 {"guests.toml", "Site1BuiltNum 3", "TownLevel 3", "only wait for buildings"},
                 {"customers.toml", "chance = [10]", "chance = [10, 20]",
                  "customers.toml:13: [Cat]: 'chance' takes one entry or 4"},
                 {"facilities.toml", "seconds = 5", "seconds = 0", "above 0"},
                 {"costumes.toml", "Site1_Fee_Bonus", "Tour_Add_Exp", "fee bonus"},
                 {"tracks.toml", "[Track2]", "[Track2", "tracks.toml:6"}};
    for (const auto& [file, from, to, message] : cases) {
        const TemporaryFolder folder;
        std::filesystem::copy(AssetPath("tables"), folder.Path());
        // Overwrites the copied file. The stream is a temporary that closes at the end of the
        // statement, so the text is written out before the tables are read.
        std::ofstream(folder.Path() / file) << Replace(ReadFile(AssetPath("tables") / file), from, to);
        try {
            const InfoTableMgr tables(folder.Path());
            ADD_FAILURE() << to << " was accepted";
        } catch (const LoadError& error) {
            EXPECT_TRUE(std::string_view(error.what()).find(message) != std::string_view::npos) << error.what();
        }
    }
}

// A missing term shows as its key, which holds a placeholder or is the member's name.
TEST_F(TablesTest, EverythingHasItsText) {
    const auto expectFilled = [](const std::string& text, const std::string& name) {
        // Colour tags such as color=#F3620B hold a rightful "#", so "=#" goes first; an "@", "#"
        // or "$" still there is an unfilled placeholder.
        const std::string plain = Replace(text, "=#", "");
        EXPECT_TRUE(!text.empty() && text != name && plain.find_first_of("@#$") == std::string::npos &&
                    text.find("Quest_") == std::string::npos && text.find("Condition_") == std::string::npos)
            << name << ": " << text;
    };
    // Runs over the whole enum, so a new member without text fails here by itself.
    for (const auto type : EnumValues<eCondition>())
        expectFilled(StrUtil::GetConditionStr({type, "3"}), EnumName(type));
    for (const auto type : EnumValues<eQuest>()) expectFilled(StrUtil::GetQuestDescription(type, 3), EnumName(type));
    for (const auto step : EnumValues<eGuideQuestList>()) expectFilled(StrUtil::GetGuideQuestStr(step), EnumName(step));
    for (const auto type : EnumValues<eStoreType>()) expectFilled(StrUtil::GetStoreName(type), EnumName(type));
    for (const auto food : EnumValues<eStaffFood>()) expectFilled(StrUtil::GetFoodName(food), EnumName(food));
    for (const auto type : EnumValues<eCostumeType>()) {
        for (const CostumeData& costume : Town().Costumes->GetCostumes(type)) {
            expectFilled(costume.Name(), costume.CostumeKey);
            expectFilled(StrUtil::GetBuffDescription(costume.BuffInfo.BuffType, 2), costume.CostumeKey);
        }
    }
}

TEST_F(TablesTest, TextsAreFilledIn) {
    BuildFloor(0);
    EXPECT_EQ(StrUtil::GetAssetIconValueTxt(eAsset::Gem, 5, true), "<sprite=4> <sprite=1>5");
    EXPECT_EQ(StrUtil::GetAssetIconValueTxt(eAsset::PureHonor, 20), "<sprite=2> 20");
    // Cash is given in fees: ten times the 200.34 of the one store built above is shown as 2003.
    EXPECT_EQ(StrUtil::GetAssetNameAndCntStr(eAsset::Cash, 10), "Cash 2003");
    EXPECT_EQ(StrUtil::GetAssetNameAndCntStr(eAsset::StaffFood3, 2), "Rice Ball x2");
    EXPECT_EQ(StrUtil::GetBuffDescription(eBuff::Site2_Fee_Bonus, 1500), "Second Building fees +1,500%");
    // Counts are grouped alike wherever they stand.
    EXPECT_EQ(StrUtil::GetConditionStr({eCondition::EnoughHonor, "12500"}), "Reach 12,500 honour");
    EXPECT_EQ(StrUtil::GetQuestDescription(eQuest::ToutCustomer, 2500), "Call in a customer ×2,500");
    EXPECT_EQ(StrUtil::OutOf(7853, 9655), "7,853 / 9,655");
    // The site counts from 0 and the floor from 1, so 1 and 2 give floor 2 of the second building.
    EXPECT_EQ(StrUtil::GetConditionStr(OpenCondition::FloorsBuilt(1, 2)), "Build -> Floor 2 of the Second Building");
    EXPECT_EQ(StrUtil::DateText(DateTime(2026, 6, 1, 9, 5)), "1 Jun 2026, 09:05");
    EXPECT_EQ(StrUtil::GetCustomerBuffDescription(eCustomer::Dog, 15, 2.5),
              "Loves to play: <color=#F3620B>15</color>% chance to pay ×<color=#FF1200>2.5</color> in Leisure stores.");
}

}  // namespace
