/*
 * Fills a customer's page from their CustomerData. ShowCustomer selects the data and then redraws
 * the profile, intimacy, benefits and stories, all of which read _data. Clicking a story collects
 * its reward if one is due, saves, and opens the conversation in either case.
 */
#include "management/customers/BaseCustomerInfoPopup.h"

#include "engine/scene/Binder.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "management/customers/Looks.h"
#include "management/customers/StoryButton.h"
#include "model/customers/Conversations.h"
#include "model/customers/CustomersData.h"
#include "model/save/DataMgr.h"
#include "model/town/InGameData.h"
#include "model/town/TownTexts.h"
#include "presentation/links/ConversationLink.h"
#include "presentation/popups/UIPopups.h"

REGISTER_COMPONENT(BaseCustomerInfoPopup);

void UIPopups::ShowBaseCustomerInfoPopup(eCustomer customer) {
    ShowOver<BaseCustomerInfoPopup>([customer](auto& popup) { popup.ShowCustomer(ToInt(customer)); });
}

void BaseCustomerInfoPopup::Bind(Binder& bind) {
    ProfilePopup::Bind(bind);
    BIND(txt_intimacyLevel, slider_intimacyExp, txt_intimacyExp, txt_buffDescription, txt_curLevel, txt_curHonor,
         _nextHeartInfo, txt_nextLevel, txt_levelUpHonor, _conversations);
    // Each handler captures its own copy of idx, so it still knows its story after the loop has
    // ended.
    for (int idx = 0; idx < STORY_CNT; ++idx)
        _conversations[idx]->OnClickStory.Add(this, [this, idx] { OnClickStory(idx); });
}

void BaseCustomerInfoPopup::ShowCustomer(int kind) {
    // Set before any of the Show methods below, which use it unchecked.
    _data = &DataMgr::Instance().InGame->Customers->GetCustomer(static_cast<eCustomer>(kind));
    ShowProfile(*_data, _data->Info.OpenConditions, kind, ToInt(eCustomer::Max));
    ShowIntimacy();
    ShowBenefits();
    ShowStories();
}

void BaseCustomerInfoPopup::ShowIntimacy() {
    // The level can be below zero, and is shown as 0 then.
    txt_intimacyLevel->SetText(std::to_string(std::max(_data->IntimacyLevel, 0)));
    // Neither case has progress to show: an unopened customer gets an empty bar and no text, one
    // at the top level a full bar and "MAX". Returning here also keeps the division below to
    // levels that have a next one.
    if (!_data->IsOpen() || _data->IsMaxLevel()) {
        slider_intimacyExp->SetValue(_data->IsMaxLevel() ? 1 : 0);
        txt_intimacyExp->SetText(_data->IsMaxLevel() ? "MAX" : "");
        return;
    }
    const std::int64_t exp = _data->IntimacyRemainingExp;
    const std::int64_t need = _data->CurrentNeedLvUpExp();
    // With 30 of 120 points the bar stands at 0.25. Both are converted first, as integer division
    // would give 0 until the level is full.
    slider_intimacyExp->SetValue(static_cast<float>(exp) / static_cast<float>(need));
    txt_intimacyExp->SetText(StrUtil::OutOf(exp, need));
}

void BaseCustomerInfoPopup::ShowBenefits() {
    const int level = std::max(_data->IntimacyLevel, 0);
    const CustomerBuffInfo& buff = _data->Info.Buff;
    // The effect stays hidden until the customer is open.
    txt_buffDescription->SetText(
        _data->IsOpen()
            ? StrUtil::GetCustomerBuffDescription(_data->Info.Type, buff.GetProbability(level), buff.GetValue(level))
            : Looks::UNKNOWN);

    const auto showHonor = [](Text& levelText, Text& honorText, int atLevel) {
        levelText.SetText(std::to_string(atLevel));
        honorText.SetText(StrUtil::ToI2("Honor+") + std::to_string(CustomerData::HONOR_COEF * atLevel));
    };
    // Honor is proportional to the level: at level 3 the two lines show 3 and 4 times HONOR_COEF.
    showHonor(*txt_curLevel, *txt_curHonor, level);
    showHonor(*txt_nextLevel, *txt_levelUpHonor, level + 1);
    // At the top level there is no next one, so the values just written for level + 1 are hidden.
    _nextHeartInfo->SetActive(!_data->IsMaxLevel());
}

void BaseCustomerInfoPopup::ShowStories() {
    for (int idx = 0; idx < STORY_CNT; ++idx) {
        _conversations[idx]->Show(idx, _data->IsIntimacyStoryShowable(idx), _data->IsIntimacyStoryGettableReward(idx));
    }
}

void BaseCustomerInfoPopup::OnClickStory(int idx) {
    // Tested at the click, so that a story whose reward was already collected just opens its
    // conversation.
    if (_data->IsIntimacyStoryGettableReward(idx)) {
        _data->GetStoryReward(idx);
        _conversations[idx]->PayReward();
        // Saved before the conversation opens, so the collected reward does not depend on the
        // player finishing it.
        DataMgr::Instance().BothSave();
        // Redraws all story buttons, since the reward state has changed.
        ShowStories();
    }
    ConversationLink::Show(Util::GetCustomerToLvConversation(_data->Info.Type, idx));
}
