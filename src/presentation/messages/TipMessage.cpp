/*
 * Shows one hint after another: SetMessage starts ShowMessage, which waits, presents its hint if
 * nothing is in the way, and ends by calling SetMessage for the next. While a hint is up, _canShow
 * is false and new ones join _waitingList, which is served before the usual round in _messageList.
 * OnLoadCompleteEvent fills that round and must run first.
 */
#include "presentation/messages/TipMessage.h"

#include "engine/core/Random.h"
#include "engine/scene/Binder.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "foundation/text/StrUtil.h"
#include "model/customers/CustomersData.h"
#include "model/facilities/FacilitiesData.h"
#include "model/save/DataMgr.h"
#include "model/town/InGameData.h"
#include "presentation/messages/UIMessages.h"
#include "presentation/popups/PopupMgr.h"

REGISTER_COMPONENT(TipMessage);

namespace {

constexpr float SHOWN_SECONDS = 7;
constexpr float SLIDE_SECONDS = 0.5f;
constexpr float FAINT = 0.3f;

float Pause() {
    return Random::Range(30.f, 60.f);
}

FacilitiesData& Facilities() {
    return *DataMgr::Instance().InGame->Facility;
}

}  // namespace

void TipMessage::Bind(Binder& bind) {
    BIND(rt_content, txt_message);
    BIND_HANDLER(OnClickMessage);
    bind.Attribute("slide", _addPosX);
}

void TipMessage::OnLoadCompleteEvent() {
    FacilitiesData& facilities = Facilities();
    facilities.TipObj.OnMaxTip.Add(this, [this] {
        if (Facilities().TipObj.IsBuilt()) SetMessage("TipMessage8", 1);
    });
    facilities.PrepIngredientsGame.OnRechargeChanceFull.Add(this, [this] {
        if (Facilities().PrepIngredientsGame.IsBuilt()) SetMessage("TipMessage9", 1);
    });
    PopupMgr::Instance().OnAddFirstPopupEvent.Add(this, &TipMessage::OnClickMessage);

    const auto joinWhenBuilt = [this](auto& facility, const char* key) {
        const auto join = [this, key] {
            // The test keeps a key from joining twice if OnBuilt is raised again.
            if (std::ranges::count(_messageList, key) == 0) _messageList.emplace_back(key);
        };
        facility.IsBuilt() ? join() : facility.OnBuilt.Add(this, join);
    };
    joinWhenBuilt(facilities.SpecialQuestBoard, "TipMessage2");
    joinWhenBuilt(facilities.AutoTout, "TipMessage6");
    // These four wait for no facility, so the list is not empty once this has run;
    // GetNormalMessage relies on that for begin() + 1.
    _messageList.insert(_messageList.end(), {"TipMessage1", "TipMessage3", "TipMessage4", "TipMessage5"});
    for (std::string& key : _messageList) {
        if (Random::Range(0.f, 100.f) > 50) std::swap(key, Random::Pick(_messageList));
    }
    SetMessage(GetNormalMessage(), Pause());
}

void TipMessage::SetMessage(std::string key, float delay) {
    if (_canShow) {
        // A hint still waiting out its delay is replaced, not queued.
        Restart(cor_showMessage, ShowMessage(std::move(key), delay));
    } else {
        _waitingList.push_back(std::move(key));
    }
}

std::string TipMessage::GetNormalMessage() {
    if (!DataMgr::Instance().InGame->Customers->BaseCustomersGettableReward.empty()) return "TipMessage11";
    // The front key moves to the back and is returned: A, B, C gives A and leaves B, C, A, so each
    // has its turn.
    std::ranges::rotate(_messageList, _messageList.begin() + 1);
    return _messageList.back();
}

Routine TipMessage::ShowMessage(std::string key, float delay) {
    co_await Seconds(delay);
    // A hint whose moment finds the town covered is skipped, and the round goes on.
    if (Util::IsBackgroundShowable()) co_await Present(key);
    do {
        co_await Seconds(Pause());
    } while (!Util::IsBackgroundShowable());

    if (_waitingList.empty()) {
        SetMessage(GetNormalMessage(), 30);
    } else {
        key = _waitingList.front();
        _waitingList.pop_front();
        SetMessage(key, SHOWN_SECONDS);
    }
}

Routine TipMessage::Present(std::string key) {
    _canShow = false;
    Tween::Kill(*rt_content);
    rt_content->Position.x = 0;
    rt_content->SetActive(true);
    Tween::MoveLocalX(*rt_content, _addPosX, SLIDE_SECONDS).Ease(eEase::OutSine);
    txt_message->SetText(StrUtil::ToI2(key, Facilities().AutoTout.Name()));
    txt_message->Tint.A = FAINT;
    Tween::Fade(*txt_message, 1, SLIDE_SECONDS);
    co_await Seconds(SHOWN_SECONDS);
    Tween::Fade(*txt_message, FAINT, SLIDE_SECONDS);
    co_await Seconds(SLIDE_SECONDS);
    Disappear();
    // With the time on show and the fade, _canShow stays false for 7 + 0.5 + 10 = 17.5 seconds.
    co_await Seconds(10);
    _canShow = true;
}

void TipMessage::OnClickMessage() {
    // If this were still false from a hint on show, SetMessage below would only queue the next
    // one.
    _canShow = true;
    Tween::Kill(*txt_message);
    Disappear();
    SetMessage(GetNormalMessage(), 60);
}

void TipMessage::Disappear() {
    Tween::Kill(*rt_content);
    Tween::MoveLocalX(*rt_content, 0, SLIDE_SECONDS).Ease(eEase::OutSine).OnComplete([this] {
        rt_content->SetActive(false);
    });
}
