/*
 * Plays the hiring scene as one routine: the silhouette walks in, looks about and takes on its
 * colours, and a conversation follows. The end of the conversation calls Announce, which swaps the
 * popups and has StaffController put the real member to work. One figure serves each scene, so
 * Play sets its look and its position anew.
 */
#include "town/staff/StaffEmployDirect.h"

#include "engine/animation/Figure.h"
#include "engine/core/Random.h"
#include "engine/scene/Binder.h"
#include "engine/tween/Tween.h"
#include "model/save/DataMgr.h"
#include "model/staff/StaffsData.h"
#include "model/town/InGameData.h"
#include "presentation/links/ConversationLink.h"
#include "presentation/popups/PopupMgr.h"
#include "presentation/popups/UIPopups.h"
#include "presentation/sound/SoundMgr.h"
#include "town/staff/StaffController.h"
#include "town/staff/Worker.h"

/// The figure of the hiring scene.
class StaffEmployObj final : public Worker {
public:
    using Worker::WalkTo;
};

REGISTER_COMPONENT(StaffEmployObj);
REGISTER_COMPONENT(StaffEmployDirect);

namespace {

constexpr Color SILHOUETTE{0.367f, 0.305f, 0.29f, 1};
constexpr int WALKING = 1;
constexpr int STANDING = 99;
constexpr int TURN_CNT = 4;
constexpr float TURN_SECONDS = 0.6f;
constexpr float REVEAL_SECONDS = 1;

StaffData& Record(eStaffType type) {
    return DataMgr::Instance().InGame->Staffs->GetStaff(type);
}

}  // namespace

void StaffEmployDirect::Bind(Binder& bind) {
    BIND(trs_startPoses, trs_endPos, _playingObj);
}

void StaffEmployDirect::ShowDirect(eStaffType type) {
    // A new call replaces a scene that is still playing.
    Restart(cor_checkEvent, Play(type));
}

Routine StaffEmployDirect::Play(eStaffType type) {
    const Node& start = *Random::Pick(trs_startPoses);
    Figure& figure = _playingObj->GetFigure();
    figure.SetFigure(EnumName(type));
    figure.Tint = SILHOUETTE;
    _playingObj->SetActive(true);
    _playingObj->GetNode().SetWorldPosition(start.WorldPosition());

    figure.SetState(WALKING);
    // Goes by way of the start's first child, so each start needs one; front() has no valid result
    // without it.
    const std::array course{start.Children().front()->WorldPosition(), trs_endPos->WorldPosition()};
    for (const Vec2 point : course) co_await _playingObj->WalkTo(point);
    figure.SetState(STANDING);

    for (int turn = 0; turn < TURN_CNT; ++turn) {
        co_await Seconds(TURN_SECONDS);
        // Even turns face left and odd ones right: left, right, left, right over 2.4 seconds,
        // ending to the right.
        figure.FaceRight(turn % 2 == 1);
        SoundMgr::Instance().PlaySFX(eSFX::CardTouch);
    }
    Tween::Tint(figure, Color{}, REVEAL_SECONDS);
    // The tween runs on its own, so this waits out the same time before the conversation opens.
    co_await Seconds(REVEAL_SECONDS);
    ConversationLink::Show(Record(type).GetConversation(0), [this, type] { Announce(type); });
}

void StaffEmployDirect::Announce(eStaffType type) {
    // Must come before the new popup is shown, or it would close that one instead.
    PopupMgr::Instance().RemovePopup();
    UIPopups::ShowNewStaffPopup(Record(type));
    // Reads the hired state from the record, so the hiring must be recorded before the scene gets
    // here.
    StaffController::Instance().CheckStaffOn(ToInt(type));
    _playingObj->SetActive(false);
}
