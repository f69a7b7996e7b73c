/*
 * Fills one row of the request board from the entry at its slot, and lets the player collect the
 * reward or give the request up. SetData has to run first, because the progress display and both
 * clicks read the entry it stores. Collecting and giving up both end in SaveChange, which has the
 * popup update its quests before the data is saved.
 */
#include "goals/requests/UISpecialQuestItem.h"

#include <fmt/format.h>

#include "engine/render/Image.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Text.h"
#include "foundation/save/BaseData.h"
#include "goals/requests/SpecialQuestPopup.h"
#include "model/quests/SpecialQuestBoardData.h"
#include "model/save/DataMgr.h"
#include "model/town/TownTexts.h"
#include "presentation/flights/GoUpWealthEffect.h"
#include "presentation/messages/UIMessages.h"
#include "presentation/popups/UIPopups.h"
#include "presentation/sprites/SpriteMgr.h"

REGISTER_COMPONENT(UISpecialQuestItem);

namespace {
constexpr std::string_view REQUEST_COLOR = "#C14714";
}

void UISpecialQuestItem::Bind(Binder& bind) {
    QuestRow::Bind(bind);
    BIND(img_icon, txt_name, txt_speech, _new, btn_giveUp);
    BIND_HANDLER(OnClickGiveUp);
}

void UISpecialQuestItem::SetData(int slotIdx, SpecialQuestPopup& parent) {
    _slotIdx = slotIdx;
    _parent = &parent;
    // This is the address of the board's own entry and not a copy, so SetNotNew and CleanQuest act
    // on the board itself.
    _data = &SpecialQuestPopup::Board().Items.at(slotIdx);

    img_icon->SetSprite(CharacterSprite::GetCustomerSprite(_data->Client));
    img_icon->GetNode().Position.x = Util::GetPictureCustomerPos(_data->Client, true).x;
    txt_name->SetText(StrUtil::ToI2(EnumName(_data->Client)));
    // The key is put together from the data: a SpeechIdx of 2 gives the quest type's name followed
    // by "_Speech_2".
    txt_speech->SetText(StrUtil::ToI2(fmt::format("{}_Speech_{}", EnumName(_data->QuestType), _data->SpeechIdx)));
    // The heart's "+ 1" is fixed text, while the first line's reward comes from the entry.
    txt_reward->SetText(StrUtil::GetAssetIconValueTxt(_data->RewardType, _data->RewardCnt) + "\n" +
                        StrUtil::GetIconText(eIconTxt::Heart) + " + 1");
    // The badge has to read the flag before SetNotNew is called on the next line.
    _new->SetActive(_data->IsNew);
    _data->SetNotNew();
    Follow(*_data);
}

void UISpecialQuestItem::UpdateVariableUI() {
    ShowProgress();
    ShowState(_data->IsEnoughCnt() ? eState::Ready : eState::Counting);
    btn_giveUp->SetActive(!_data->IsEnoughCnt());
}

void UISpecialQuestItem::OnClickGetReward() {
    SpecialQuestBoardData& board = SpecialQuestPopup::Board();
    if (!_data->IsEnoughCnt()) return;
    // At the daily limit the click returns before anything changes, so the fulfilled request keeps
    // its reward.
    if (board.IsFinishTodayLimit()) return UIMessages::ShowDefaultMessage(StrUtil::ToI2("SpecialQuestMaxDes1"));

    // The reward is read from the entry before CompleteQuest is given its slot.
    Util::AddItemShowEffect(_data->RewardType, _data->RewardCnt, txt_reward->GetNode().WorldPosition(), FLYING_PIECES);
    board.CompleteQuest(_slotIdx);
    SaveChange();
}

void UISpecialQuestItem::OnClickGiveUp() {
    const std::string request = StrUtil::GetColorStr(REQUEST_COLOR, txt_description->GetText());
    UIPopups::ShowYesNoPopup(request + "\n" + StrUtil::ToI2("CancelSpecialQuest"), [this] {
        _parent->RemovePopup();
        _data->CleanQuest();
        // It may have been fulfilled while the question was open.
        SpecialQuestPopup::Board().CheckNotice();
        SaveChange();
    });
}

void UISpecialQuestItem::SaveChange() {
    _parent->UpdateQuests();
    DataMgr::Instance().BothSave();
}
