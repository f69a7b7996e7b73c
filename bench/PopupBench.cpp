#include <GLES3/gl3.h>

#include "Fullest.h"
#include "app/GameMgr.h"
#include "app/first_scene/LoadScene.h"
#include "engine/render/Atlases.h"
#include "engine/render/GlWindow.h"
#include "engine/render/Renderer.h"
#include "model/account/CloudSync.h"
#include "model/costumes/CostumesData.h"
#include "model/customers/CustomersData.h"
#include "model/facilities/FacilitiesData.h"
#include "model/save/DataMgr.h"
#include "model/staff/StaffsData.h"
#include "model/stores/StoreType.h"
#include "model/town/InGameData.h"
#include "model/wealth/RewardItemInfo.h"
#include "presentation/popups/PopupMgr.h"
#include "presentation/popups/UIPopups.h"

namespace {

/// A context of our own, for the pages that a frame draws first: reading and uploading them is the part of the
/// graphics work that the game's own thread pays for.
class Uploads {
public:
    /// Uploads what the batch draws that the driver has not seen, and says how long that took.
    double Take(const DrawList& list) {
        const Clock::time_point start = Clock::now();
        for (const DrawList::Call& call : list.Calls) {
            for (Texture* texture : call.Textures) {
                if (!texture || (texture->Id != 0 && texture->ChangedTo <= texture->ChangedFrom)) continue;
                if (texture->Id == 0) _names.push_back(texture);
                Renderer::Upload(*texture);
            }
        }
        glFinish();
        return MillisecondsSince(start);
    }

    /// As the loading screen does.
    void Preload() {
        for (const char* atlas : LoadScene::TOWN_ATLASES) {
            for (Texture* page : Atlases::Instance().PagesOf(atlas)) {
                if (page->Id == 0) _names.push_back(page);
                Renderer::Upload(*page);
            }
        }
    }

    /// Before the game that owns the textures goes.
    void Forget() {
        for (Texture* texture : _names) glDeleteTextures(1, &texture->Id);
        _names.clear();
    }

private:
    GlWindow _context;
    Renderer _renderer;
    std::vector<Texture*> _names;
};

Uploads& TheUploads() {
    static Uploads uploads;
    return uploads;
}

InGameData& Town() {
    return *DataMgr::Instance().InGame;
}

/// Every popup, by the entry that opens it.
const std::vector<std::pair<std::string, std::function<void()>>> POPUPS{
    {"YesNoPopup", [] { UIPopups::ShowYesNoPopup("Sure?", {}); }},
    {"AdsYesNoPopup", [] { UIPopups::ShowAdsYesNoPopup("Watch?", {}); }},
    {"ConfirmPopup", [] { UIPopups::ShowConfirmPopup("Done"); }},
    {"GetRewardPopup", [] { UIPopups::ShowGetRewardPopup("Reward", {{eAsset::Gem, BigValue(5)}}, true); }},
    {"QuitPopup", [] { UIPopups::ShowQuitPopup(); }},
    {"RatePopup", [] { UIPopups::ShowRatePopup(); }},
    {"FunctionPopup", [] { UIPopups::ShowFunctionPopup(); }},
    {"OptionPopup", [] { UIPopups::ShowOptionPopup(0); }},
    {"SavingPopup", [] { UIPopups::ShowSavingPopup(); }},
    {"BuildingListPopup", [] { UIPopups::ShowBuildingListPopup(eBuildingListContent::Site); }},
    {"ConstructionDecreasePopup", [] { UIPopups::ShowConstructionDecreasePopup(Town().Sites[0]); }},
    {"FloorStoreManagePopup", [] { UIPopups::ShowFloorStoreManagePopup(Town().Sites[0], 0); }},
    {"StoreUpgradePopup", [] { UIPopups::ShowStoreUpgradePopup(); }},
    {"NewStoreTypePopup", [] { UIPopups::ShowNewStoreTypePopup(eStoreType::Flower); }},
    {"StallManagePopup", [] { UIPopups::ShowStallManagePopup(Town().Facility->GetStall(0)); }},
    {"FacilityManagePopup", [] { UIPopups::ShowFacilityManagePopup(Town().Facility->BonusCashBar); }},
    {"GetSavedTipCashPopup", [] { UIPopups::ShowGetSavedTipCashPopup(); }},
    {"BGMListPopup", [] { UIPopups::ShowBGMListPopup(); }},
    {"AutoToutPopup", [] { UIPopups::ShowAutoToutPopup(); }},
    {"ChargeEnergyPopup", [] { UIPopups::ShowChargeEnergyPopup(); }},
    {"SiteStaffManagePopup", [] { UIPopups::ShowSiteStaffManagePopup(0, 0, true); }},
    {"StaffListPopup", [] { UIPopups::ShowStaffListPopup(); }},
    {"StaffEmployPopup", [] { UIPopups::ShowStaffEmployPopup(eStaffType::Site1StaffA); }},
    {"NewStaffPopup", [] { UIPopups::ShowNewStaffPopup(Town().Staffs->Staffs.front()); }},
    {"CostumeInfoPopup",
     [] {
         CostumeData& costume = Town().Costumes->GetCostumes(eCostumeType::eHat).front();
         UIPopups::ShowCostumeInfoPopup(costume, Town().Staffs->Staffs.front(), {});
     }},
    {"CustomerListPopup", [] { UIPopups::ShowCustomerListPopup(); }},
    {"BaseCustomerInfoPopup", [] { UIPopups::ShowBaseCustomerInfoPopup(eCustomer::Rabbit); }},
    {"GuestInfoPopup", [] { UIPopups::ShowGuestInfoPopup(eGuest::GuestDisrupter); }},
    {"NewCustomerPopup", [] { UIPopups::ShowNewCustomerPopup(Town().Customers->BaseCustomers.front()); }},
    {"GuestAdsPigPopup", [] { UIPopups::ShowGuestAdsPigPopup({}); }},
    {"TownAbilityPopup", [] { UIPopups::ShowTownAbilityPopup(); }},
    {"TownRankPopup", [] { UIPopups::ShowTownRankPopup(); }},
    {"TownRankUpPopup", [] { UIPopups::ShowTownRankUpPopup(); }},
    {"WhackAMolePopup", [] { UIPopups::ShowWhackAMolePopup(0, false); }},
    {"TouristAttractionPopup", [] { UIPopups::ShowTouristAttractionPopup(); }},
    {"QuestPopup", [] { UIPopups::ShowQuestPopup(); }},
    {"SpecialQuestPopup", [] { UIPopups::ShowSpecialQuestPopup(); }},
    {"AttendancePopup", [] { UIPopups::ShowAttendancePopup(); }},
    {"ShopPopup", [] { UIPopups::ShowShopPopup(eShopPopup::Costume); }},
    {"PostBoxPopup", [] { UIPopups::ShowPostBoxPopup(); }},
    {"BonusCashBarPopup", [] { UIPopups::ShowBonusCashBarPopup(); }},
    {"AdsBuffPopup", [] { UIPopups::ShowAdsBuffPopup(); }},
    {"OfflineRewardPopup", [] { UIPopups::ShowOfflineRewardPopup(); }},
    {"CollisionDataPopup",
     [] {
         CloudSync::Instance().CloudData.emplace();
         UIPopups::ShowCollisionDataPopup({});
     }},
    {"DeleteAuthPopup", [] { UIPopups::ShowDeleteAuthPopup(); }},
    {"VersionUpdatePopup", [] { UIPopups::ShowVersionUpdatePopup("1.0.0", "2.0.0"); }},
    {"MultipleLoginPopup", [] { UIPopups::ShowMultipleLoginPopup(); }},
};

/// The longest frame from asking for a popup in a fresh fullest town until it has come to rest, its call and its
/// first textures included; with this thread's CPU time for our own part of it, and the wall time of the uploads.
/// Earlier frames have drawn the town, as the game's would have.
void FirstOpening(benchmark::State& state, const std::string& name, const std::function<void()>& open) {
    constexpr double SETTLING = 2;
    constexpr int OPENING_FRAMES = 40;
    Uploads& uploads = TheUploads();
    for ([[maybe_unused]] auto each : state) {
        Harness game;
        LaunchFullestTown(game);
        uploads.Preload();
        // What greets the player goes first.
        game.Until("btn_getReward", 1);
        game.Tap("btn_getReward");
        for (int i = 0; i < SETTLING * 60; ++i) {
            game.Frame();
            uploads.Take(Display::Instance().Batch());
        }
        double longest = 0;
        for (int frame = 0; frame < OPENING_FRAMES; ++frame) {
            const Clock::time_point start = Clock::now();
            const double startCpu = ThreadMilliseconds();
            if (frame == 0) open();
            game.Frame();
            const DrawList& list = Display::Instance().Batch();
            const double ours = ThreadMilliseconds() - startCpu;
            const double texturing = uploads.Take(list);
            if (MillisecondsSince(start) <= longest) continue;
            longest = MillisecondsSince(start);
            state.counters["our_cpu_ms"] = ours;
            state.counters["uploads_ms"] = texturing;
        }
        state.SetIterationTime(longest / 1000);
        state.counters["shown"] = Harness::IsVisible(name) ? 1 : 0;
        uploads.Forget();
    }
}

const int REGISTERED = [] {
    for (const auto& [name, open] : POPUPS) {
        benchmark::RegisterBenchmark(("FirstOpening/" + name).c_str(), FirstOpening, name, open)
            ->Unit(benchmark::kMillisecond)
            ->UseManualTime()
            ->Iterations(1);
    }
    return 0;
}();

}  // namespace
