/*
 * Draws the attendance sheet from the shared save data and lets the player take today's stamp.
 * CheckAttended works out every item, both buttons, the block flag and the glow from that data,
 * when the popup opens and again whenever the sheet's notice is set. A click asks the data for the
 * stamp, and only when it is granted do the reward pieces fly, the stamp fall and the save follow.
 */
#include "engine/scene/Binder.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "foundation/save/BaseData.h"
#include "goals/attendance/AttendancePopupItem.h"
#include "model/quests/AdditionalData.h"
#include "model/save/DataMgr.h"
#include "presentation/flights/GoUpWealthEffect.h"
#include "presentation/popups/Popup.h"
#include "presentation/popups/UIPopups.h"

namespace {

constexpr int FLYING_PIECES = 5;
constexpr float GLOW_ALPHA = 0.4f;
constexpr float GLOW_FADE_SECONDS = 0.6f;
constexpr float GLOW_PERIOD = 2;

AttendanceData& Sheet() {
    return DataMgr::Instance().Additional->Attendance;
}

/// The week's sheet of daily stamps. It stays open until today's is taken.
class AttendancePopup final : public Popup {
public:
    void Init() {
        // The daily reset may reopen the stamp under the player's eyes.
        Sheet().Notice.OnSet.AddOnce(this, &AttendancePopup::CheckAttended);
        CheckAttended();
    }

private:
    void Bind(Binder& bind) override {
        Popup::Bind(bind);
        BIND(_items, btn_attendance, btn_close, img_attendanceGlow);
        BIND_HANDLER(OnClickAttendance);
    }

    void OnHidden() override {
        Popup::OnHidden();
        // Ends the subscription made in Init, so that a hidden popup no longer redraws.
        Sheet().Notice.OnSet.RemoveAll(this);
    }

    void CheckAttended() {
        const bool bOpen = !Sheet().IsTodayAttendance;
        const unsigned next = Sheet().AttendedDaysOfWeek();
        // A count of 0 with today's stamp taken means that the week has just been filled, so every
        // day shows as stamped. A count of 0 with today's still open is a fresh week with none.
        // With a count of 3, days 0 to 2 are stamped.
        const unsigned stamped = next == 0 && !bOpen ? AttendanceData::DAY_CNT : next;
        for (unsigned day = 0; day < AttendanceData::DAY_CNT; ++day) {
            _items[day]->SetInfo(Sheet().RewardItems[day], static_cast<int>(day), day < stamped);
        }
        // This has to follow the loop, because SetInfo stops an item's tweens and hides its
        // particles.
        if (bOpen) _items[next]->OnPunchEffect();
        btn_attendance->SetInteractable(bOpen);
        btn_close->SetActive(!bOpen);
        SetBlockFlag(bOpen);
        SetGlow(bOpen);
    }

    void SetGlow(bool on) {
        Node& glow = *img_attendanceGlow;
        // The glow loops forever, so the old sequence must be stopped before another starts or the
        // glow is turned off.
        Tween::Kill(glow);
        glow.Alpha = 0;
        if (!on) return;
        // One round is 0.6 seconds in, 0.6 out and 0.8 of rest, which makes the 2-second period.
        Tween::Sequence(glow)
            .Append(Tween::Fade(glow, GLOW_ALPHA, GLOW_FADE_SECONDS))
            .Append(Tween::Fade(glow, 0, GLOW_FADE_SECONDS))
            .AppendInterval(GLOW_PERIOD - 2 * GLOW_FADE_SECONDS)
            .Loops(Tween::FOREVER);
    }

    void OnClickAttendance() {
        // Read before the stamp is taken: afterwards the count includes today, and would point at
        // the next day's item.
        const unsigned day = Sheet().AttendedDaysOfWeek();
        if (!Sheet().Attendance()) return;
        const RewardItemInfo& reward = Sheet().RewardItems[day];
        Util::AddItemShowEffect(reward.AssetType, reward.CountOrValue.ToInt(), _items[day]->IconPosition(),
                                FLYING_PIECES);
        // Started after Attendance(), since a redraw set off by it would stop the tween through
        // SetInfo.
        _items[day]->ShowStampEffect();
        DataMgr::Instance().BothSave();
    }

    std::array<AttendancePopupItem*, AttendanceData::DAY_CNT> _items{};
    Button* btn_attendance{};
    Node* btn_close{};
    Node* img_attendanceGlow{};
};

}  // namespace

REGISTER_COMPONENT(AttendancePopup);

void UIPopups::ShowAttendancePopup() {
    Show<AttendancePopup>([](AttendancePopup& popup) { popup.Init(); });
}
