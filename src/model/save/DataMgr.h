#pragma once

#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Services.h"
#include "model/save/AutoSave.h"

class AdditionalData;
class AuthData;
class InGameData;
class PostBoxData;
class StoredData;
class WealthData;

/// Why saving is paused. Lifting one reason leaves the others.
enum class eSavePause { SecondDevice, DeviceOrCloud, Linking, Deletion };

/// Owns the five records that hold a town, and keeps them on the device.
class DataMgr final : public Tracked, public Service<DataMgr> {
public:
    std::shared_ptr<AuthData> Auth;
    std::shared_ptr<WealthData> Wealth;
    std::shared_ptr<AdditionalData> Additional;
    std::shared_ptr<InGameData> InGame;
    std::shared_ptr<PostBoxData> PostBox;

    /// The keys whose stored text could not be read. Each text is kept aside under its key and ".unreadable".
    std::vector<std::string> UnreadableRecords;

    /// The cloud side listens to these two. It is given what to do on success, then on failure.
    Event<Action, Action> OnCloudSaveWanted;
    Event<const std::string&> OnMilestone;

    /// Makes fresh records.
    void Init();
    void LoadTermFromLocalData();
    void LocalLoad();
    void OnLoadCompleteEvent();

    /// Marks all five records for the flush that ends this step.
    void LocalSave();
    /// Sends the town to the cloud once the flush that ends this step has stored it on the device; if that flush
    /// fails, nothing is sent and the failure is reported.
    void FirebaseSave(Action successEvent = {}, Action failEvent = {});
    void BothSave();
    /// Stores every record marked since the last step in one flush, then sends what waited for it to the cloud. The
    /// frame loop calls it once the frame is over; so does whatever runs outside a frame. False when the flush failed.
    bool EndStep();
    void WriteHighUserInfo(const std::string& index) const { OnMilestone.Raise(index); }

    /// The whole player document.
    std::string GetUserData();

    /// A pause stops LocalSave and the cloud save; a record's own save still writes.
    void SetSavePause(eSavePause reason, bool paused);
    bool IsSavePaused() const { return !_pauses.empty(); }
    bool IsSavePaused(eSavePause reason) const { return _pauses.contains(reason); }
    /// Nothing is written from now until the game ends.
    void Seal();

private:
    /// In the order of the player document.
    std::vector<StoredData*> Records() const;
    void OnDailyReset();
    void SaveOnQuit();
    void OnFrameEnd() { EndStep(); }

    AutoSave _autoSave;
    std::vector<std::pair<Action, Action>> _cloudAfterFlush;
    std::set<eSavePause> _pauses;
};
