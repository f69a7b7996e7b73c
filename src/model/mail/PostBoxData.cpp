/*
 * Brings mail into two boxes, files it away once it is taken or has expired, and grants two gifts
 * a day. A cloud read goes from Load through Read to Merge, which skips keys that are already
 * known. Then expired mails are retired, listeners are told and the dots are set. Taking and
 * expiring both go through Retire, which records the mail in ReceivedMail, and that record is what
 * stops the same key from coming in again. The daily gifts start once the personal box has been
 * read after loading.
 */
#include "model/mail/PostBoxData.h"

#include "engine/core/Log.h"
#include "foundation/save/Archive.h"
#include "foundation/text/StrUtil.h"
#include "foundation/time/TimeMgr.h"
#include "foundation/util/Util.h"
#include "model/save/DataMgr.h"
#include "model/wealth/WealthData.h"

namespace {

constexpr std::array BOXES{eMailBox::Official, eMailBox::Personal};

/// How long after its time a mealtime gift can still be had by starting the game.
constexpr TimeSpan PUSH_REWARD_FLOAT_TIME{5LL * 3'600'000};
constexpr double SECONDS_PER_DAY = 86'400;
constexpr int KEY_MINUTES_AHEAD = 5;
constexpr int START_GIFT_DAYS = 7;
constexpr unsigned START_GIFT_GEMS = 100;

std::string OwnMailKey(int minutesAhead) {
    return "P_" + Util::GetMailKey(TimeMgr::Now().AddMinutes(minutesAhead));
}

// The callers move mails out of the box as they go. Walking a copy of the keys keeps the loop
// valid, which an iterator to an extracted entry would not.
std::vector<std::string> KeysOf(const PostBoxData::Mails& mails) {
    std::vector<std::string> keys;
    for (const auto& [key, mail] : mails) keys.push_back(key);
    return keys;
}

}  // namespace

PostBoxData::PostBoxData()
    : StoredData("PostBoxData"),
      _pushRewards{{
          {"LastGetPushReward1_Time", TimeSpan::FromHours(12), eAsset::AutoToutTicket, "Lunch Bonus!"},
          {"LastGetPushReward2_Time", TimeSpan::FromHours(18), eAsset::CashRewardTicket_A, "Have a nice Dinner!"},
      }} {}

void PostBoxData::Fields(Archive& a) {
    a("ReceivedMail", ReceivedMail);
    a("PersonalPostBox", PersonalPostBox);
    for (PushReward& gift : _pushRewards) a(gift.SaveKey, gift.LastGetTime);
    if (!a.IsLoading()) return;

    // A waiting mail whose key is also in ReceivedMail could be paid a second time, so the record
    // of taken mails wins.
    const size_t dropped = std::erase_if(PersonalPostBox, [this](const auto& entry) {
        return !entry.second.IsSound() || ReceivedMail.contains(entry.first);
    });
    if (dropped > 0) Log::Warning("{} saved mails were unreadable or already taken, and are left out", dropped);
}

void PostBoxData::OnLoadCompleteEvent() {
    CheckNotice();
    LoadOfficialPostBoxMail();
    // The gifts wait for this read, so that the personal mails from the cloud are in the box when
    // a gift's key is checked against it.
    LoadPersonalPostBoxMail([this] { StartPushRewards(); });
}

void PostBoxData::LoadOfficialPostBoxMail(Action completeAction, Action failAction) {
    Load(eMailBox::Official, std::move(completeAction), std::move(failAction));
}

void PostBoxData::LoadPersonalPostBoxMail(Action completeAction, Action failAction) {
    Load(eMailBox::Personal, std::move(completeAction), std::move(failAction));
}

void PostBoxData::LoadAllPostBoxMail(Action completeAction, Action failAction) {
    // Whether the personal read succeeded is ignored: the official one follows either way, and its
    // result alone decides which action runs. Its Load also does the expiry check and the refresh
    // for both boxes.
    Read(eMailBox::Personal, [this, completeAction = std::move(completeAction), failAction = std::move(failAction)](
                                 bool) { LoadOfficialPostBoxMail(completeAction, failAction); });
}

void PostBoxData::Read(eMailBox box, std::function<void(bool)> done) {
    // With no listener the read counts as failed, and done runs before this call returns.
    if (OnReadWanted.IsEmpty()) return done(false);
    OnReadWanted.Raise(box,
                       [self = Handle(this), box, done = std::move(done)](const std::optional<Children>& children) {
                           // The answer may come after this object is gone. Then done must not run
                           // either, because the one that Load passes holds a plain pointer to
                           // this object.
                           if (!self) return;
                           if (children) self->Merge(box, *children);
                           done(children.has_value());
                       });
}

void PostBoxData::Load(eMailBox box, Action completeAction, Action failAction) {
    Read(box, [this, completeAction = std::move(completeAction), failAction = std::move(failAction)](bool succeeded) {
        if (!succeeded) return Invoke(failAction);
        // Goes before the update, so that an open mail box is not refreshed with mails that have
        // already expired.
        CheckReceiveTime();
        OnUpdateData.Raise();
        CheckNotice();
        Invoke(completeAction);
    });
}

// A mail that arrives is stored on the device in the step that brings it: once taken, the cloud's copy goes, and a
// restart sends the device's post box back up.
void PostBoxData::Merge(eMailBox box, const Children& children) {
    for (const auto& [key, json] : children) {
        // Looks in both boxes and in the record, so a key cannot end up in two places.
        if (IsKeyTaken(key)) continue;
        if (std::optional<MailItem> mail = MailItem::Parse(json)) {
            Box(box).emplace(key, std::move(*mail));
            LocalSave();
        } else {
            Log::Warning("The mail {:.40} cannot be read, and is skipped", key);
        }
    }
}

bool PostBoxData::IsKeyTaken(const std::string& key) const {
    return OfficialPostBox.contains(key) || PersonalPostBox.contains(key) || ReceivedMail.contains(key);
}

// The key must be in the box, because extract gives an empty node for a missing one, and that has
// no value to move from. The mail is taken out of the box before it is recorded, and the copy
// returned is what the callers pay from.
MailItem PostBoxData::Retire(Mails& box, const std::string& key, eMailState state) {
    MailItem mail = std::move(box.extract(key).mapped());
    mail.MailState = state;
    return ReceivedMail[key] = mail;
}

void PostBoxData::CheckReceiveTime() {
    const size_t retiredBefore = ReceivedMail.size();
    for (const eMailBox box : BOXES) {
        for (const std::string& key : KeysOf(Box(box))) {
            if (Box(box).at(key).IsExpired(TimeMgr::Now())) Retire(Box(box), key, eMailState::TimeOver);
        }
    }
    // Each retired mail adds a new key to the record, so an unchanged size means that nothing
    // expired and there is nothing to save.
    if (ReceivedMail.size() == retiredBefore) return;
    OnUpdateData.Raise();
    Save();
}

void PostBoxData::ReceiveMail(const std::string& key, Vec2 clickPos) {
    Mails& box = OfficialPostBox.contains(key) ? OfficialPostBox : PersonalPostBox;
    // A key that is in neither box ends here, such as that of a mail which was tapped twice.
    if (!box.contains(key)) return;
    // Retired before the reward is raised, so that a listener who calls back in finds the mail
    // gone and cannot have it paid again.
    const MailItem mail = Retire(box, key, eMailState::Received);
    DataMgr::Instance().Wealth->OnRewardClaimed.Raise(mail.Asset(), mail.Count(), clickPos);
    Save();
}

void PostBoxData::ReceiveAllMail() {
    for (const eMailBox box : BOXES) {
        for (const std::string& key : KeysOf(Box(box))) {
            const MailItem mail = Retire(Box(box), key, eMailState::Received);
            DataMgr::Instance().Wealth->OnRewardEarned.Raise(mail.Asset(), mail.Count(), WealthData::REWARD_ICON_CNT);
        }
    }
    Save();
}

void PostBoxData::AddPersonalMail(const std::string& key, MailItem item) {
    // A mail whose key is taken is dropped, and the caller is not told.
    if (!IsKeyTaken(key)) PersonalPostBox.emplace(key, std::move(item));
    CheckNotice();
}

void PostBoxData::AddGameStartReward() {
    const DateTime end = TimeMgr::Now().AddDays(START_GIFT_DAYS);
    const std::string text = StrUtil::ToI2("InstallMsg");
    AddPersonalMail(OwnMailKey(KEY_MINUTES_AHEAD), MailItem::Make(end, eAsset::Gem, START_GIFT_GEMS, text));
    // The extra minute gives this mail a different time for its key. If both keys were the same,
    // the second gift would be dropped.
    AddPersonalMail(OwnMailKey(KEY_MINUTES_AHEAD + 1), MailItem::Make(end, eAsset::AdsSkipTicket, 1, text));
    DataMgr::Instance().BothSave();
}

void PostBoxData::CheckNotice() {
    PersonalNotice.Set(!PersonalPostBox.empty());
    OfficialNotice.Set(!OfficialPostBox.empty());
}

void PostBoxData::Save() {
    CheckNotice();
    LocalSave();
    DataMgr::Instance().FirebaseSave();
}

void PostBoxData::StartPushRewards() {
    for (PushReward& gift : _pushRewards) {
        const TimeSpan late = TimeMgr::Now().TimeOfDay() - gift.TimeOfDay;
        // At 16:30 the gift of 12:00 is four and a half hours late and is granted, while the one
        // of 18:00 gives a negative time and is left to the countdown. At 17:00 sharp the first
        // can still be had, a moment later no more.
        if (late >= TimeSpan{} && late <= PUSH_REWARD_FLOAT_TIME) GrantPushReward(gift);
    }
    // Must come before the tick is hooked up: from their initial zero, both countdowns would run
    // out on the first tick.
    CalculatePushRewardTime();
    TimeMgr::Instance().OnBreakApplicationUnpause.AddOnce(this, &PostBoxData::CalculatePushRewardTime);
    TimeMgr::Instance().DecreaseTimePerSec.AddOnce(this, &PostBoxData::DecreasePerSec);
    DataMgr::Instance().BothSave();
}

bool PostBoxData::GrantPushReward(PushReward& gift) {
    const DateTime now = TimeMgr::Now();
    const DateTime due = now.Date() + gift.TimeOfDay;
    // One grant a day: a gift had today at 12:00:03 is past today's due time and blocks another,
    // one had yesterday at that hour does not. A grant at 11:59:59 is booked as 12:00, so a
    // restart at 12:10 gives nothing more.
    if (gift.LastGetTime >= due) return false;
    // The countdown may end a moment before the clock gets there.
    gift.LastGetTime = std::max(now, due);
    AddPersonalMail(OwnMailKey(KEY_MINUTES_AHEAD), MailItem::Make(now.AddDays(1), gift.Asset, 1, gift.Description));
    return true;
}

void PostBoxData::CalculatePushRewardTime() {
    for (PushReward& gift : _pushRewards) {
        gift.RemainingTime = (gift.TimeOfDay - TimeMgr::Now().TimeOfDay()).TotalSeconds();
        // At 19:00 the gift of 12:00 is -7 hours away, which becomes 17 hours, noon of the next
        // day. A gift due at this very moment stays at 0 and comes with the next tick.
        if (gift.RemainingTime < 0) gift.RemainingTime += SECONDS_PER_DAY;
    }
}

void PostBoxData::DecreasePerSec() {
    for (PushReward& gift : _pushRewards) {
        if (--gift.RemainingTime > 0) continue;
        // Starts the next day's countdown whether or not the gift is granted. A gift that was
        // already had today changes nothing, and so needs no save.
        gift.RemainingTime = SECONDS_PER_DAY;
        if (GrantPushReward(gift)) DataMgr::Instance().BothSave();
    }
}
