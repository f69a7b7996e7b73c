#pragma once

#include <array>
#include <map>
#include <vector>

#include "engine/core/Action.h"
#include "engine/core/Math.h"
#include "foundation/save/BaseData.h"
#include "model/mail/MailItem.h"
#include "model/save/NoticeState.h"

/// Mail to every player, or to this one.
enum class eMailBox { Official, Personal };

/// The player's mail: what waits, what has been taken, and the gifts that come at mealtimes.
class PostBoxData final : public StoredData {
public:
    using Mails = std::map<std::string, MailItem>;
    /// The children of a cloud node: each one's key and JSON text.
    using Children = std::vector<std::pair<std::string, std::string>>;
    /// Takes nothing when the read failed.
    using ReadAnswer = std::function<void(const std::optional<Children>&)>;

    PostBoxData();

    /// Not saved: it is read from the cloud at every start.
    Mails OfficialPostBox;
    Mails PersonalPostBox;
    /// Taken or expired, and never pruned: these keys keep a cloud mail from coming twice.
    Mails ReceivedMail;

    /// The cloud listens: it reads Official/PostBox or Users/<id>/PostBox/PersonalPostBox once, and answers.
    Event<eMailBox, ReadAnswer> OnReadWanted;
    /// After a read and after an expiry: an open mail box refreshes.
    Event<> OnUpdateData;
    /// For the function menu's dots.
    NoticeState OfficialNotice;
    NoticeState PersonalNotice;

    void Fields(Archive& a) override;
    void OnLoadCompleteEvent();

    void LoadOfficialPostBoxMail(Action completeAction = {}, Action failAction = {});
    void LoadPersonalPostBoxMail(Action completeAction = {}, Action failAction = {});
    void LoadAllPostBoxMail(Action completeAction = {}, Action failAction = {});
    /// Moves what has expired out of the boxes.
    void CheckReceiveTime();

    /// Pays the mail from that screen position.
    void ReceiveMail(const std::string& key, Vec2 clickPos);
    /// Expired or not.
    void ReceiveAllMail();

    /// Unless its key is taken.
    void AddPersonalMail(const std::string& key, MailItem item);
    void AddGameStartReward();

private:
    /// A gift that comes once a day, at its time.
    struct PushReward {
        const char* SaveKey{};
        TimeSpan TimeOfDay;
        eAsset Asset{};
        const char* Description{};
        DateTime LastGetTime;
        double RemainingTime = 0;
    };

    Mails& Box(eMailBox box) { return box == eMailBox::Official ? OfficialPostBox : PersonalPostBox; }
    void Read(eMailBox box, std::function<void(bool)> done);
    void Load(eMailBox box, Action completeAction, Action failAction);
    void Merge(eMailBox box, const Children& children);
    bool IsKeyTaken(const std::string& key) const;
    MailItem Retire(Mails& box, const std::string& key, eMailState state);
    void CheckNotice();
    void Save();

    void StartPushRewards();
    bool GrantPushReward(PushReward& gift);
    void CalculatePushRewardTime();
    void DecreasePerSec();

    std::array<PushReward, 2> _pushRewards;
};
