/*
 * Base for tests about visitors: it starts a town emptied of them, runs frames until something
 * happens, and taps a visitor wherever he stands.
 */
#pragma once

#include "model/customers/CustomersData.h"
#include "model/facilities/FacilitiesData.h"
#include "model/town/InGameData.h"
#include "model/wealth/WealthData.h"
#include "presentation/camera/CameraMgr.h"
#include "presentation/popups/PopupMgr.h"
#include "support/PlayTest.h"
#include "town/customers/BaseCustomer.h"
#include "town/customers/CustomerController.h"

/// What the tests of the town's people share.
class TownPeople : public PlayTest, public Tracked {
protected:
    static InGameData& Town() { return *Data().InGame; }
    static CustomerController& Visitors() { return CustomerController::Instance(); }

    /// Starts with nobody coming unasked.
    void StartQuiet(const std::string& town) {
        Start(town);
        // Stopping the routines comes first, or newcomers could keep the town from emptying. Those
        // already there get 300 seconds to leave.
        Visitors().StopRoutines();
        ASSERT_TRUE(RunUntil([] { return Visitors().Customers().empty(); }, 300));
    }

    /// False when the time ran out. Announcements are closed as they come.
    bool RunUntil(const std::function<bool()>& done, double seconds) {
        // Counts 60 frames to the second, so 300 seconds are 18,000 frames. With 0 seconds the
        // condition is still asked once.
        for (int frame = 0; frame < seconds * 60 && !done(); ++frame) {
            Frame();
            PopupMgr::Instance().PopupClean();
        }
        return done();
    }

    void LookAt(const Component& thing) {
        CameraMgr::Instance().SetMainCameraPos(thing.GetNode().WorldPosition());
        Frame();
    }

    void TapOn(const Customer& visitor) {
        LookAt(visitor);
        // The position is read after LookAt's frame, since the visitor may have walked on, and the
        // tap goes 0.8 above it.
        Tap(CameraMgr::Instance().GetWorldToScreen(visitor.Position() + Vec2{0, 0.8f}));
    }
};
