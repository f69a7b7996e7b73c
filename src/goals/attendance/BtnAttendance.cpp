#include "engine/scene/Binder.h"
#include "model/quests/AdditionalData.h"
#include "model/save/DataMgr.h"

namespace {

/// Ticks the menu's attendance entry once today's stamp is taken.
class BtnAttendance final : public Component {
    void Bind(Binder& bind) override { BIND(_checkObj); }
    void OnEnable() override { _checkObj->SetActive(DataMgr::Instance().Additional->Attendance.IsTodayAttendance); }

    Node* _checkObj{};
};

}  // namespace

REGISTER_COMPONENT(BtnAttendance);
