/*
 * Gives each expansion sign its conditions and shows only the one for the town's current step,
 * looking again at each town level gained.
 */
#include "town/expansion/UIExpansion.h"

#include "engine/scene/Binder.h"
#include "model/save/DataMgr.h"
#include "model/tables/InfoTableMgr.h"
#include "model/town/InGameData.h"
#include "model/wealth/WealthData.h"
#include "town/expansion/UIExpansionItem.h"

REGISTER_COMPONENT(UIExpansion);

void UIExpansion::Bind(Binder& bind) {
    BIND(btn_expansions);
}

void UIExpansion::Init() {
    for (int step = 0; UIExpansionItem * item : btn_expansions) {
        // Signs and table rows pair up by position; a sign without a row makes at() throw.
        item->Init(InfoTableMgr::Instance().ExpandInfos.at(step++).OpenConditions);
    }
    DataMgr::Instance().Wealth->OnTownLevelUp.Add(this, &UIExpansion::CheckBtn);
}

void UIExpansion::CheckBtn() {
    const int current = DataMgr::Instance().InGame->ExpansionStep;
    for (int step = 0; UIExpansionItem * item : btn_expansions) {
        item->SetActive(step++ == current);
        item->CheckBtn();
    }
}
