/*
 * Supplies the stall page's answers to the shared level-up button: whether the cash suffices, what
 * to show when it does not, and how to buy. It keeps no stall of its own but asks the page each
 * time, so it follows the paging.
 */
#include "management/facilities/StallManagePopupLevelUpBtn.h"

#include "engine/render/Image.h"
#include "engine/scene/Node.h"
#include "management/facilities/StallManagePopup.h"
#include "management/floors/BtnFastLevelUp.h"
#include "management/floors/BulkLevelUp.h"
#include "model/facilities/StallData.h"
#include "model/save/DataMgr.h"
#include "model/wealth/WealthData.h"
#include "presentation/particles/ParticleMgr.h"
#include "presentation/popups/UIPopups.h"

REGISTER_COMPONENT(StallManagePopupLevelUpBtn);

// The button must sit somewhere below the page in the node tree, as the result is dereferenced
// unchecked.
StallManagePopup& StallManagePopupLevelUpBtn::Page() const {
    return *GetNode().GetAbove<StallManagePopup>();
}

bool StallManagePopupLevelUpBtn::CanPay() const {
    const StallData& stall = *Page().Data;
    return DataMgr::Instance().Wealth->IsEnoughCash(stall.LevelUpCost);
}

void StallManagePopupLevelUpBtn::ShowLack() {
    UIPopups::ShowDontHaveEnoughCashPopup(Page().Data->LevelUpCost);
}

void StallManagePopupLevelUpBtn::LevelUp() {
    StallManagePopup& page = Page();
    BulkLevelUp::Buy(*page.Data);
    page.UpdateVariableUI();
    Celebrate();
    const Image& icon = *page.img_stallIcon;
    ParticleMgr::Instance().ShowUIParticle(eUIParticle::StallLevelUp, page.GetNode(), icon.GetNode().WorldPosition());
    // This stall's cost has changed, so the cheapest target of the fast button may now be another.
    BtnFastLevelUp::Instance().UpdateMinCost();
}
