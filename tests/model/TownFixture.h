/*
 * Gives the model tests short ways to build a town and play its guide. The helpers act on the
 * records reached through Data() and build on one another: a guide step builds its floor or
 * facility, clears the quest, then meets newcomers and buys store types, so that the next step
 * starts with the honor and types gained. The two Build helpers do not look at open conditions;
 * PlayGuideStep checks them itself before it builds.
 */
#pragma once

#include <nlohmann/json.hpp>

#include "model/costumes/CostumesData.h"
#include "model/customers/CustomersData.h"
#include "model/facilities/FacilitiesData.h"
#include "model/quests/AdditionalData.h"
#include "model/staff/StaffsData.h"
#include "model/staff/ToutData.h"
#include "model/stores/StoreTypesData.h"
#include "model/town/InGameData.h"
#include "model/wealth/WealthData.h"
#include "support/RulesFixture.h"

/// Builds a town through its records, in the order in which a player would.
class TownFixture : public RulesFixture, public Tracked {
protected:
    using Json = nlohmann::ordered_json;

    // These look the records up anew on each call, so they stay right after Restart, which a
    // reference kept from before may not.
    static InGameData& Town() { return *Data().InGame; }
    static WealthData& Wallet() { return *Data().Wealth; }
    static CustomersData& Customers() { return *Town().Customers; }
    static StoreTypesData& Types() { return *Town().StoreTypes; }
    static GuideQuestData& Guide() { return Data().Additional->GuideQuest; }

    static FloorStoreData& BuildFloor(int siteIdx, eStoreType type = eStoreType::Donut) {
        SiteData& site = Town().Sites[siteIdx];
        site.StartBuild();
        site.FinishConstruction();
        // Finishing has raised BuiltFloorNum, so the new floor's index is one below it: 1 built
        // gives index 0. The site needs a floor left to build.
        FloorStoreData& floor = site.Floors[site.BuiltFloorNum - 1];
        floor.ChangeStoreType(type);
        Wallet().CalculateAdditionalHonor(true);
        return floor;
    }

    static void BuildFacility(eFacility type) {
        Town().Facility->GetFacility(type)->LevelUp(1);
        Wallet().CalculateAdditionalHonor(true);
    }

    static void MeetNewcomers() {
        while (!Customers().NewSpawnableCustomers.empty()) Customers().GetRandomOpendCustomer(false)->OnSpawned();
    }

    static void PlayTutorial() {
        BuildFloor(0);
        MeetNewcomers();
        BuildFacility(eFacility::AutoTout);
        Town().UpdateTutorialStep(InGameData::MAX_TUTORIAL);
    }

    /// Does the guide's current step, with no honor but what building and meeting give. Fails if it is locked.
    static void PlayGuideStep() {
        const eGuideQuestList step = Guide().CurrentQuest->QuestType;
        const GuideTarget target = GuideTarget::Of(step);
        if (target.IsFloor()) {
            // Expand is called once at most, so the guide has to reach the sites one after
            // another.
            if (Town().ExpansionStep < target.SiteIdx) Town().Expand();
            EXPECT_TRUE(Town().Sites[target.SiteIdx].Floors[target.FloorIdx].IsBuildable()) << EnumName(step);
            BuildFloor(target.SiteIdx, NewestStoreType());
        } else if (target.IsFacility()) {
            const FacilityInfo& info = Town().Facility->GetFacility(target.Facility)->Info;
            EXPECT_TRUE(Util::IsConditionComplete(info.OpenConditions)) << EnumName(step);
            BuildFacility(target.Facility);
        } else {
            // A step that builds nothing must be done with a progress of 1, which the check below
            // insists on.
            Guide().AddProgress(1);
        }
        EXPECT_TRUE(Guide().IsCompleteCondition()) << EnumName(step);
        Guide().ClearQuest();
        MeetNewcomers();
        OpenStoreTypes();
    }

    static void OpenStoreTypes() {
        for (StoreTypeData& type : Types().Stores) {
            if (type.IsPurchaseAble()) type.OnPurchase();
        }
    }

    static eStoreType NewestStoreType() {
        auto newestFirst = Types().Stores | std::views::reverse;
        // Takes the last open type in the list. At least one has to be open, since the result is
        // read unchecked.
        return std::ranges::find_if(newestFirst, &StoreTypeData::IsOpen)->Info.StoreType;
    }

    /// Starts again from this text in place of one stored record.
    void RestartWith(const std::string& key, const std::string& text) {
        EndStep();
        // Written and flushed before Restart, so that the new start reads this text.
        PreferenceStore::Instance().SetString(key, text);
        PreferenceStore::Instance().Flush();
        Restart();
    }
};
