/*
 * Turns the operator's typed texts and chosen asset into a mail. The inputs are parsed afresh by
 * EffectiveTime and Count, both for the marks beside the fields and for GetItem, so the marks and
 * the mail follow the same rules. Choosing an asset goes through one method, which also resets the
 * count and refreshes the marks.
 */
#include "tools/operator/SendMailRewardItem.h"

#include "engine/scene/Binder.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextField.h"
#include "foundation/text/StrUtil.h"
#include "foundation/time/TimeMgr.h"

REGISTER_COMPONENT(SendMailRewardItem);

namespace {

using enum eAsset;

constexpr auto OFFERED = std::to_array<eAsset>({Cash,
                                                Gem,
                                                Leaf,
                                                StaffFood1,
                                                StaffFood2,
                                                StaffFood3,
                                                StaffFood4,
                                                StaffFood5,
                                                StaffFood6,
                                                StaffFood7,
                                                RewardStaffFood1,
                                                RewardStaffFood2,
                                                RewardStaffFood3,
                                                AutoToutTicket,
                                                AdsSkipTicket,
                                                CashRewardTicket_A,
                                                CashRewardTicket_B,
                                                CashRewardTicket_C,
                                                LeafRewardTicket_A,
                                                LeafRewardTicket_B,
                                                LeafRewardTicket_C});
constexpr int MAX_CNT = 9999;

void ShowMatched(Text& status, bool matched) {
    status.SetText(matched ? StrUtil::GetColorStr("blue", "Ok") : StrUtil::GetColorStr("red", "Not"));
}

}  // namespace

void SendMailRewardItem::Bind(Binder& bind) {
    BIND(if_timespan, if_cnt, if_description, txt_timeMatched, txt_assetMatched, txt_cntMatched, txt_assetType);
    BIND(trs_list, _assetButton);
    BIND_HANDLER(OnClickShowListBox);
    BIND_HANDLER(OnChangeValue);
}

void SendMailRewardItem::OnCreate() {
    for (const eAsset asset : OFFERED) {
        auto& button = _assetButton->Spawn<Button>(*trs_list);
        button.GetNode().Name = EnumName(asset);
        button.GetNode().GetBelow<Text>()->SetText(EnumName(asset));
        // The asset is captured by value, so each button keeps its own after the loop has moved
        // on.
        button.OnClick.Add(this, [this, asset] { OnClickSetAssetType(asset); });
    }
    // Starts with a valid asset, and closes the list in the same call.
    OnClickSetAssetType(Cash);
}

void SendMailRewardItem::OnClickShowListBox() {
    trs_list->SetActive(!trs_list->IsActiveSelf());
}

void SendMailRewardItem::OnClickSetAssetType(eAsset type) {
    _assetType = type;
    txt_assetType->SetText(EnumName(type));
    trs_list->SetActive(false);
    // A count typed for one asset is not carried over to the next. Zero is itself a valid count,
    // so it does not hold the mail back.
    if_cnt->SetText("0");
    OnChangeValue();
}

void SendMailRewardItem::OnChangeValue() {
    ShowMatched(*txt_timeMatched, EffectiveTime().has_value());
    ShowMatched(*txt_assetMatched, _assetType != None);
    ShowMatched(*txt_cntMatched, Count().has_value());
}

std::optional<TimeSpan> SendMailRewardItem::EffectiveTime() const {
    // Days alone, or hours and minutes, are short for the full form.
    const std::string text(Trim(if_timespan->GetText()));
    const auto colons = std::ranges::count(text, ':');
    // "7" becomes "7.00:00:00", seven days; "5:30" becomes "5:30:00"; a text with two colons, such
    // as "1.02:03:04", is parsed as it stands.
    return TimeSpan::Parse(text + (colons == 0 ? ".00:00:00" : colons == 1 ? ":00" : ""));
}

std::optional<int> SendMailRewardItem::Count() const {
    // Text that is no number becomes -1 and fails the range test like a negative one: "0" and
    // "9999" pass, "abc" and "10000" give nothing.
    const int cnt = ParseNumber<int>(Trim(if_cnt->GetText())).value_or(-1);
    return cnt >= 0 && cnt <= MAX_CNT ? std::optional(cnt) : std::nullopt;
}

std::optional<MailItem> SendMailRewardItem::GetItem() const {
    const auto lasts = EffectiveTime();
    const auto cnt = Count();
    if (!lasts || !cnt || _assetType == None) return std::nullopt;
    // The span is counted from the moment of this call, not from when it was typed.
    const MailItem mail = MailItem::Make(TimeMgr::DeviceTime() + *lasts, _assetType, *cnt, if_description->GetText());
    // A span can reach beyond the calendar.
    return mail.IsSound() ? std::optional(mail) : std::nullopt;
}

void SendMailRewardItem::Reset() {
    if_timespan->SetText({});
    if_description->SetText({});
    // Comes last because it refreshes the marks, which should see the emptied fields. With None
    // chosen, GetItem gives nothing, so a second click on send cannot repeat the mail.
    OnClickSetAssetType(None);
}
