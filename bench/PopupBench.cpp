#include <GLES3/gl3.h>

#include <optional>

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

/// A context of our own, for the part of the graphics work that the game's own thread pays for: the pages that a
/// frame draws first, which come as the window's would, over the frames that follow. Filling the pixels is left
/// out, since on a real graphics card the card does it.
class Uploads {
public:
    /// Draws the batch's calls as the window would but with no quads, and says how long that took.
    double Take(const DrawList& list) {
        const Clock::time_point start = Clock::now();
        DrawList calls;
        for (DrawList::Call call : list.Calls) {
            if (call.IsLighting) continue;
            call.Count = 0;
            calls.Calls.push_back(call);
        }
        TheRenderer().Draw(calls, glm::ivec2(Display::Instance().Size));
        glFinish();
        for (const DrawList::Call& call : list.Calls) std::ranges::copy(call.Textures, std::back_inserter(_names));
        return MillisecondsSince(start);
    }

    bool IsReceiving() { return TheRenderer().IsReceiving(); }

    /// As the loading screen does.
    void Preload() {
        for (const char* atlas : LoadScene::TOWN_ATLASES) {
            for (Texture* page : Atlases::Instance().PagesOf(atlas)) {
                _names.push_back(page);
                TheRenderer().Preload(*page);
            }
        }
    }

    /// Before the game that owns the textures goes; the renderer, which knows them too, goes with them.
    void Forget() {
        for (Texture* texture : _names) {
            if (texture && texture->Id != 0) glDeleteTextures(1, &texture->Id);
            if (texture) texture->Id = 0;
        }
        _names.clear();
        _renderer.reset();
    }

private:
    Renderer& TheRenderer() {
        if (!_renderer) _renderer.emplace();
        return *_renderer;
    }

    GlWindow _context;
    std::optional<Renderer> _renderer;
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

/// The longest frame from asking for a popup in a fresh fullest town until it has come to rest and its pages have
/// come, its call and its graphics work included; with this thread's CPU time for our own part of it, the wall time
/// of the graphics work, and how long after the asking the popup's last page came. Earlier frames have drawn the town,
/// as the game's would have.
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
        const Clock::time_point asked = Clock::now();
        double arrived = 0;
        for (int frame = 0; frame < OPENING_FRAMES || uploads.IsReceiving(); ++frame) {
            const Clock::time_point start = Clock::now();
            const double startCpu = ThreadMilliseconds();
            if (frame == 0) open();
            game.Frame();
            const DrawList& list = Display::Instance().Batch();
            const double ours = ThreadMilliseconds() - startCpu;
            const double graphics = uploads.Take(list);
            if (uploads.IsReceiving()) arrived = -1;
            if (arrived < 0 && !uploads.IsReceiving()) arrived = MillisecondsSince(asked);
            if (MillisecondsSince(start) <= longest) continue;
            longest = MillisecondsSince(start);
            state.counters["our_cpu_ms"] = ours;
            state.counters["graphics_ms"] = graphics;
        }
        state.counters["pages_came_ms"] = arrived;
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
