/*
 * Each method is a show that stands alone and reaches the town through the singletons of its
 * managers. The zoom-out is a coroutine: it spreads camera, construction and finish over several
 * seconds, and changes the site's real data on the way. The hexagon is drawn through a Sketch that
 * has to be found from this node.
 */
#include "tools/developer/Test.h"

#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "management/floors/BtnFastLevelUp.h"
#include "model/customers/Conversations.h"
#include "model/sites/SiteData.h"
#include "presentation/camera/CameraMgr.h"
#include "presentation/links/ConversationLink.h"
#include "tools/developer/Sketch.h"
#include "town/construction/SiteConstruction.h"
#include "town/construction/SiteConstructionParent.h"
#include "town/selectors/SiteSelectorParent.h"
#include "town/sites/Site.h"
#include "town/sites/SiteParent.h"

REGISTER_COMPONENT(Test);

void Test::ShowConversation() {
    ConversationLink::Show(eConversation::Intro1_3);
}

void Test::InvokeCameraMove() {
    constexpr int LAST_SITE = 4;
    constexpr float SECONDS = 7;
    const Vec2 site = SiteParent::Instance().GetSite(LAST_SITE).GetNode().WorldPosition();
    CameraMgr::Instance().MainCameraFocusing(site, {}, SECONDS);
}

Routine Test::InvokeCameraZoomOut() {
    co_await Seconds(2);
    CameraMgr::Instance().MainCameraZoomOut(3, 8);
    co_await Seconds(3.5);

    Site& site = SiteParent::Instance().GetSite(0);
    // A completed site ends the show here, after the camera has moved but before its data is
    // touched.
    if (site.Data->IsBuildComplete()) co_return;
    SiteConstruction& board = *SiteConstructionParent::Instance()._constructions.front();
    // A build already under way is carried on, not started a second time.
    if (!site.Data->IsBeingConstruction()) site.Data->StartBuild();
    SiteSelectorParent::Instance().CheckSelected();
    Tween::PunchScale(board.btn_finish->GetNode(), Vec2{0.15f}, 0.5f, 5);
    SiteConstructionParent::Instance().PlayConstruction(*site.Data);
    co_await Seconds(1);

    site.Data->FinishConstruction();
    BtnFastLevelUp::Instance().UpdateMinCost();
    site.TestShowCreateEffect();
    SiteParent::Instance().CheckBuildSite(0);
    board.SetActive(false);
}

void Test::DrawHexagon() const {
    constexpr int SIDE_DEGREES = 60;
    const auto corner = [](int degrees) { return Rotated({5, 0}, static_cast<float>(degrees - 270)); };
    Sketch& sketch = *GetNode().GetAbove<Sketch>();
    // Six passes, from 360 down to 60, each draw a spoke and a side. The angles passed on run from
    // 90 to -210; the last side ends at -270, the same direction as 90, which closes the outline.
    for (int degrees = 360; degrees > 0; degrees -= SIDE_DEGREES) {
        sketch.Line(Vec2{0}, corner(degrees), {0, 0, 1, 1});
        sketch.Line(corner(degrees), corner(degrees - SIDE_DEGREES), {1, 0, 0, 1});
    }
}
