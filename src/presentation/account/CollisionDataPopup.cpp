/*
 * Shows the device's town beside the cloud's and carries out the player's choice between them.
 * SetInfo fills both columns. Picking a side only opens a question through Ask, and OnClickYes
 * then acts on the side it remembered. Keeping the device's town closes the popup and runs the
 * caller's action, while taking the cloud's leaves the popup open with a notice of the outcome.
 */
#include "presentation/account/CollisionDataPopup.h"

#include <fmt/format.h>

#include "engine/scene/Binder.h"
#include "engine/ui/Text.h"
#include "foundation/text/StrUtil.h"
#include "model/account/CloudSync.h"
#include "model/save/AuthData.h"
#include "model/save/DataMgr.h"
#include "model/town/InGameData.h"
#include "presentation/account/FinalPopups.h"
#include "presentation/popups/PopupMgr.h"
#include "presentation/popups/UIPopups.h"

REGISTER_COMPONENT(CollisionDataPopup);

using StrUtil::ToI2;

namespace {

constexpr const char* DEVICE_COLOR = "#3E599A";
constexpr const char* CLOUD_COLOR = "#D93A35";

void ShowFact(Text& text, const char* term, const char* color, const std::string& value) {
    text.SetText(ToI2(term) + " : " + StrUtil::GetColorStr(color, value));
}

/// With the days counted in the hours, or the longer game could look the shorter.
std::string PlayTimeText(TimeSpan time) {
    // Cut down to whole hours, so 59 minutes counts as 0 and shows the minutes alone.
    const auto hours = static_cast<long long>(time.TotalHours());
    const std::string minutes = fmt::format("{}{}", time.Minutes(), ToI2("min"));
    return hours > 0 ? fmt::format("{}{} {}", StrUtil::Grouped(hours), ToI2("hours"), minutes) : minutes;
}

}  // namespace

void UIPopups::ShowCollisionDataPopup(Action notWriteEvent) {
    FinalPopups::Show<CollisionDataPopup>().SetInfo(std::move(notWriteEvent));
}

void CollisionDataPopup::Bind(Binder& bind) {
    FinalPopup::Bind(bind);
    BIND(txt_deviceLastPlayTime, txt_deviceTotalLevel, txt_deviceTotalPlayTime);
    BIND(txt_cloudLastPlayTime, txt_cloudTotalLevel, txt_cloudTotalPlayTime);
    BIND(txt_reason, _question, txt_question, _outcome, txt_outcome);
    BIND_HANDLER(OnClickDeviceData);
    BIND_HANDLER(OnClickCloudData);
    BIND_HANDLER(OnClickYes);
    BIND_HANDLER(OnClickNo);
}

// CloudSync's CloudData must be filled before this runs, as value() throws on an empty optional.
void CollisionDataPopup::SetInfo(Action notWriteEvent) {
    _notWriteEvent = std::move(notWriteEvent);
    const DataMgr& data = DataMgr::Instance();
    // FinalPopups shows no popup of its own for unreadable records when there is cloud data, so
    // this text has to mention them.
    txt_reason->SetText(ToI2(data.UnreadableRecords.empty() ? "CollisionDataDes" : "CollisionDataUnreadableDes"));

    const DateTime lastPlayed = data.Auth->LastPlayTime;
    // A default DateTime means that no play was recorded, and shows as a dash.
    ShowFact(*txt_deviceLastPlayTime, "LastPlayTime", DEVICE_COLOR,
             lastPlayed == DateTime() ? "-" : StrUtil::DateText(lastPlayed));
    ShowFact(*txt_deviceTotalLevel, "TotalStoreLv", DEVICE_COLOR,
             StrUtil::Grouped(data.InGame->GetTotalFloorStoreLevel()));
    ShowFact(*txt_deviceTotalPlayTime, "TotalPlayTime", DEVICE_COLOR, PlayTimeText(data.Auth->TotalPlayTime));

    // NOLINTNEXTLINE(bugprone-unchecked-optional-access): the choice is offered only when the cloud holds a town
    const UserData& cloud = CloudSync::Instance().CloudData.value();
    // The cloud keeps this time as text. If it does not parse, the raw text is shown instead.
    const auto cloudPlayed = DateTime::Parse(cloud.LastPlayTime);
    ShowFact(*txt_cloudLastPlayTime, "LastPlayTime", CLOUD_COLOR,
             cloudPlayed ? StrUtil::DateText(*cloudPlayed) : cloud.LastPlayTime);
    ShowFact(*txt_cloudTotalLevel, "TotalStoreLv", CLOUD_COLOR, StrUtil::Grouped(cloud.TotalFloorStoreLevel));
    ShowFact(*txt_cloudTotalPlayTime, "TotalPlayTime", CLOUD_COLOR, PlayTimeText(cloud.TotalPlayTime));
}

// Changes no data yet. The two sentences name opposite sides: with keepsDevice true, play goes on
// with DeviceData and CloudData will be deleted.
void CollisionDataPopup::Ask(bool keepsDevice) {
    _bKeepsDevice = keepsDevice;
    txt_question->SetText(ToI2("PlayingWith@", ToI2(keepsDevice ? "DeviceData" : "CloudData")) + '\n' +
                          ToI2("@WillBeDeleted", ToI2(keepsDevice ? "CloudData" : "DeviceData")));
    _question->SetActive(true);
}

void CollisionDataPopup::OnClickYes() {
    _question->SetActive(false);
    _bKeepsDevice ? KeepDeviceData() : UseCloudData();
}

// The popup stays open for another pick, and the next Ask overwrites the remembered side.
void CollisionDataPopup::OnClickNo() {
    _question->SetActive(false);
}

void CollisionDataPopup::KeepDeviceData() {
    CloudSync::Instance().KeepDeviceData();
    // First, so that what follows finds the HUD and the back key as usual.
    Close();
    if (!PopupMgr::Instance().IsOnTutorial) PopupMgr::Instance().PopupClean();
    // The member is emptied before the action runs, so the action runs once, and one that SetInfo
    // stores meanwhile is not lost.
    Invoke(std::exchange(_notWriteEvent, {}));
}

void CollisionDataPopup::UseCloudData() {
    txt_outcome->SetText(ToI2(CloudSync::Instance().UseCloudData() ? "DataLoadCompleteDes" : "DataLoadFailedDes"));
    _outcome->SetActive(true);
}
