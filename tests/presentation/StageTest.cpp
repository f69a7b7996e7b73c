/*
 * Exercises the camera, drawing, lamps, particles, sound and small animated components of a
 * running town. Input arrives as whole gestures such as Drag, Pinch and Hold, or finger by finger
 * through Input when a test must look between two frames; the results are read from the managers
 * and from the list of quads to draw. Show parses small layouts and hangs them under the town's
 * node, so that a component can be watched alone. The panning tests rest on one rule: under a
 * moving finger the town is drawn on whole pixels and shifted by Pan, and after letting go it must
 * not jump.
 */
#include "engine/audio/Audio.h"
#include "engine/core/Application.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/Image.h"
#include "engine/scene/Element.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TreeBuilder.h"
#include "engine/ui/Button.h"
#include "foundation/time/TimeMgr.h"
#include "model/facilities/FacilitiesData.h"
#include "model/town/InGameData.h"
#include "presentation/camera/CameraMgr.h"
#include "presentation/effects/BtnPressEvent.h"
#include "presentation/light/LightMgr.h"
#include "presentation/particles/ParticleMgr.h"
#include "presentation/popups/UIPopups.h"
#include "presentation/sound/SoundMgr.h"
#include "support/PlayTest.h"

namespace {

// Counts how often the base class calls PressEvent while the button is held, so a test can read
// the number of repeats.
class RepeatCounter final : public BtnPressEvent {
public:
    int Count = 0;

private:
    void PressEvent() override { ++Count; }
};

// Makes the class available to layouts by name; ShowButton relies on it with is="RepeatCounter".
REGISTER_COMPONENT(RepeatCounter);

/// The camera, sound, light and effects, in a running town.
class StageTest : public PlayTest {
protected:
    void SetUp() override { Start("after-tutorial"); }

    static CameraMgr& Cameras() { return CameraMgr::Instance(); }
    // Turns parts of the screen into pixels: (0.5, 0.7) on a display of 1920 by 1080 is (960,
    // 756).
    static Vec2 OnScreen(float x, float y) { return Display::Instance().Size * Vec2{x, y}; }

    /// Adds a layer on top of the town.
    Node& Show(std::string_view layout) {
        // The camera's parent serves as the town's root, so what is added becomes a sibling of the
        // camera.
        Node& town = *Cameras().GetNode().Parent();
        Node& node = TreeBuilder::Build(Layouts::Instance().Parse(layout, "test.xml"), town);
        node.SetActive(true);
        Frame();
        return node;
    }

    // Puts a button in the middle of the screen, in the way of drags through (0.5, 0.5), and
    // passes its presses on to the counter.
    Node& ShowButton() {
        return *Show(R"(<canvas><button name="probe" is="RepeatCounter" style="primary" anchor="center"
                                        on-down="OnPointerDown" on-up="OnPointerUp"/></canvas>)")
                    .Find("probe");
    }
};

TEST_F(StageTest, ASwipeThatEndsOnAButtonDoesNotSpoilTheNext) {
    Cameras().ResetMainCameraPos();
    ShowButton();
    // This swipe begins on the button, which keeps it, so the camera must not move at all.
    Drag(OnScreen(0.5f, 0.5f), OnScreen(0.5f, 0.7f), 0.3);
    EXPECT_EQ(Cameras().GetMainCameraPos(), Vec2(0));

    // This one begins on the town and ends over the button. Were the finger still taken as held
    // afterwards, the next swipe would not pan.
    Drag(OnScreen(0.5f, 0.7f), OnScreen(0.5f, 0.5f), 0.3);
    const float x = Cameras().GetMainCameraPos().x;
    Drag(OnScreen(0.6f, 0.7f), OnScreen(0.4f, 0.7f), 0.3);
    EXPECT_GT(Cameras().GetMainCameraPos().x, x + 3);
}

TEST_F(StageTest, TheTownStaysUnderTheFingerAtAnyZoomAndAcrossAButton) {
    ShowButton();
    for (const float zoom : {6.f, 9.f}) {
        Cameras().ResetMainCameraOrthographicSize(zoom);
        Cameras().ResetMainCameraPos();
        // Remembers the spot of the town under the finger. After the drag, which crosses the
        // button on its way from 0.7 to 0.35, that spot must be within a pixel of the finger.
        const Vec2 held = Cameras().GetScreenToWorld(OnScreen(0.5f, 0.7f));
        Drag(OnScreen(0.5f, 0.7f), OnScreen(0.5f, 0.35f), 0.3);
        EXPECT_LT(glm::distance(Cameras().GetWorldToScreen(held), OnScreen(0.5f, 0.35f)), 1) << zoom;
    }
}

TEST_F(StageTest, WhileAFingerPansTheTownIsDrawnByWholePixelsWhereTheCameraStands) {
    Cameras().ResetMainCameraPos();
    Camera& camera = Cameras().MainCamera();
    Input& input = Input::Instance();
    Vec2 finger = OnScreen(0.5f, 0.5f);
    input.Press(0, finger);
    Frame();
    EXPECT_FALSE(Display::Instance().Batch().IsPanned) << "a finger that has not moved";
    for (int step = 0; step < 6; ++step) {
        // Fractional steps bring the camera between pixels, where drawing on whole ones makes a
        // difference.
        finger += Vec2{7.3f, -2.9f};
        input.Move(0, finger);
        Frame();
        // Both lists are taken with no frame between them, so they show the same moment and differ
        // by the panning alone.
        const DrawList panned = Display::Instance().Batch();
        ASSERT_TRUE(panned.IsPanned) << step;
        // The same list unpanned: each quad of the world lies within half a pixel of where it is drawn panned,
        // which also holds some just off the screen.
        camera.IsPanning = false;
        const DrawList still = Display::Instance().Batch();
        // Must be set back before the next frame, or the rest of the drag would no longer be drawn
        // panned.
        camera.IsPanning = true;
        ASSERT_GE(panned.Quads.size(), still.Quads.size());
        int world = 0;
        int astray = 0;
        for (const DrawList::Call& call : still.Calls) {
            // Calls outside the world do not move with the town, so they are left out of the
            // comparison.
            if (!call.IsWorld) continue;
            for (std::size_t at = call.First; at < call.First + call.Count; ++at, ++world) {
                const Quad& quad = still.Quads[at];
                // A quad counts as found when a panned one has the same picture part and, with Pan
                // added, nearly the same origin. Half a pixel on each axis is at most sqrt(0.5) =
                // 0.707 in length, hence the 0.71.
                astray += std::ranges::none_of(panned.Quads, [&](const Quad& drawn) {
                    return drawn.Uv == quad.Uv && drawn.Part == quad.Part &&
                           glm::length(drawn.Place.Origin + Vec2(panned.Pan) - quad.Place.Origin) <= 0.71f;
                });
            }
        }
        // Guards against an empty comparison, which would find nothing astray either.
        EXPECT_GT(world, 100);
        EXPECT_EQ(astray, 0) << step;
    }
    // A moment after the finger lets go, the town is drawn where the camera stands, which has gone by less than half a
    // pixel to where the town was drawn, so that nothing moves.
    input.Release(0, finger);
    Frame();
    const Vec2 standing = Cameras().GetMainCameraPos();
    const DrawList letGo = Display::Instance().Batch();
    EXPECT_TRUE(letGo.IsPanned) << "just let go";
    const Vec2 wasAt = camera.View(Display::Instance().Bounds()).Origin;
    // A view that already stood on a whole pixel could not reveal a jump, so the test insists on a
    // fraction.
    ASSERT_GT(glm::length(wasAt - glm::round(wasAt)), 0.05f) << "a drag that ends between pixels";
    Wait(1);
    EXPECT_FALSE(Display::Instance().Batch().IsPanned) << "let go";
    const Vec2 origin = camera.View(Display::Instance().Bounds()).Origin;
    // The view now begins exactly where the last panned picture was drawn, so the change from one
    // way of drawing to the other cannot be seen.
    EXPECT_LT(glm::length(origin - Vec2(letGo.Pan)), 0.01f);
    EXPECT_LT(
        glm::length(Cameras().GetWorldToScreen(standing) - Cameras().GetWorldToScreen(Cameras().GetMainCameraPos())),
        0.71f);

    // A pinch is drawn where the camera stands at once.
    input.Press(0, finger);
    Frame();
    input.Move(0, finger + Vec2{9, 0});
    Frame();
    ASSERT_TRUE(Display::Instance().Batch().IsPanned);
    input.Release(0, finger + Vec2{9, 0});
    input.Pinch(300);
    Frame();
    input.Pinch(340);
    Frame();
    EXPECT_FALSE(Display::Instance().Batch().IsPanned) << "pinched";
    input.EndPinch();
    Frame();

    // A popup that opens, or a focusing move that begins, while the finger is down draws the town where the camera
    // stands from the next frame, and the finger pans no more: the camera stays, or goes where it is sent.
    const std::pair<const char*, std::function<void()>> interruptions[] = {
        {"popup", [] { Cameras().TouchPause(); }},
        {"focusing", [] { Cameras().MainCameraFocusing(Cameras().GetMainCameraPos() + Vec2{0, 3}, {}, 1); }},
    };
    for (const auto& [name, interrupt] : interruptions) {
        input.Press(0, finger);
        Frame();
        input.Move(0, finger + Vec2{9, 0});
        Frame();
        ASSERT_TRUE(Display::Instance().Batch().IsPanned) << name;
        // Strikes in mid-drag: the finger is down and the town is already panned, and the two
        // moves that follow must have no effect.
        interrupt();
        input.Move(0, finger + Vec2{30, 0});
        Frame();
        const Vec2 held = Cameras().GetMainCameraPos();
        EXPECT_FALSE(Display::Instance().Batch().IsPanned) << name;
        input.Move(0, finger + Vec2{60, 0});
        Frame();
        EXPECT_FALSE(Display::Instance().Batch().IsPanned) << name;
        // Compares x alone, since the finger moves along x while the focusing move goes along y.
        EXPECT_EQ(Cameras().GetMainCameraPos().x, held.x) << name;
        input.Release(0, finger + Vec2{60, 0});
        // Lifts the pause of the popup case, without which the next round could not begin a pan.
        Cameras().TouchUnpause();
        Wait(2);
    }
}

TEST_F(StageTest, ALetGoMovesNothingInsideTheDragAreaAndAtEachOfItsEdges) {
    const Camera& camera = Cameras().MainCamera();
    const auto origin = [&] { return camera.View(Display::Instance().Bounds()).Origin; };
    struct Case {
        const char* What;
        float Zoom;
        /// Where the camera begins, as parts of the way to the drag area's edge that way.
        Vec2 Start;
        /// In parts of the screen.
        Vec2 Finger;
        /// The axis whose edge the finger pushes against, if any.
        int Edge;
    };
    const Case cases[] = {
        {"inside", 9, {0.1f, -0.2f}, {0.13f, -0.07f}, -1},
        {"right", 13, {0.8f, 0.1f}, {-0.6f, 0.01f}, 0},
        {"left", 13, {-0.8f, 0.1f}, {0.6f, -0.01f}, 0},
        {"top", 9, {0.1f, 0.8f}, {0.01f, -0.6f}, 1},
        {"bottom", 11, {0.1f, -0.8f}, {-0.01f, 0.6f}, 1},
        {"top at the largest zoom", 17, {0, 0.8f}, {0.01f, -0.6f}, 1},
        {"bottom at the largest zoom", 17, {0, -0.8f}, {-0.01f, 0.6f}, 1},
    };
    for (const Case& each : cases) {
        Cameras().ResetMainCameraOrthographicSize(each.Zoom);
        // Positions far outside are held to the drag area, so reading them back gives its two
        // ends. This is done after setting the zoom, because the area depends on it.
        Cameras().SetMainCameraPos(Vec2{1000});
        const Vec2 most = Cameras().GetMainCameraPos();
        Cameras().SetMainCameraPos(Vec2{-1000});
        const Vec2 least = Cameras().GetMainCameraPos();
        if (each.Edge >= 0) {
            // The camera moves against the finger: a finger going the negative way pushes it to
            // the greater end. In the case "right", -0.6 along x leads to most.x.
            Cameras().SetMainCameraPos(each.Finger[each.Edge] < 0 ? most : least);
            const float atEdge = origin()[each.Edge];
            // With an edge on a whole pixel, rounding there would change nothing and the case
            // would prove nothing.
            ASSERT_GT(std::abs(atEdge - std::round(atEdge)), 0.05f) << each.What << ": an edge between pixels";
        }
        // On each axis one of the two terms is zero. A start of {0.1, -0.2} gives a tenth of the
        // way to most.x and a fifth of the way to least.y.
        Cameras().SetMainCameraPos(glm::mix(Vec2{0}, most, glm::max(each.Start, 0.f)) +
                                   glm::mix(Vec2{0}, least, glm::max(-each.Start, 0.f)));
        // Centres the drag so that it stays on the screen: -0.6 along x runs from 0.8 to 0.2.
        const Vec2 from = OnScreen(0.5f, 0.5f) - OnScreen(each.Finger.x, each.Finger.y) / 2.f;
        Drag(from, from + OnScreen(each.Finger.x, each.Finger.y), 0.4);
        const DrawList letGo = Display::Instance().Batch();
        ASSERT_TRUE(letGo.IsPanned) << each.What;
        Wait(1);
        ASSERT_FALSE(Display::Instance().Batch().IsPanned) << each.What;
        EXPECT_LT(glm::length(origin() - Vec2(letGo.Pan)), 0.01f) << each.What << ": the town moved at let-go";
        const Vec2 standing = Cameras().GetMainCameraPos();
        // Settling on a whole pixel must not carry the camera out of its area, not even by a
        // fraction.
        EXPECT_TRUE((Rect{least, most}.Contains(standing))) << each.What;
        if (each.Edge >= 0) {
            const float edge = each.Finger[each.Edge] < 0 ? most[each.Edge] : least[each.Edge];
            // The orthographic size is half the height of the view in world units: at size 9, 1080
            // pixels show 18 units, 60 pixels to each.
            const float pixelsPerUnit = Display::Instance().Size.y / (2 * Cameras().GetOrthographicSize());
            EXPECT_LT(std::abs(standing[each.Edge] - edge) * pixelsPerUnit, 1) << each.What << ": short of the edge";
        }
    }
}

TEST_F(StageTest, ALetGoLeavesTheCameraWhereTheTownCouldNotBeDrawnPanned) {
    // A screen wider than the renderer's panned viewport reaches.
    Display& display = Display::Instance();
    display.GetRenderer();
    display.Size = {9000, 1080};
    ASSERT_FALSE(display.MayPan());
    Frame();
    Cameras().ResetMainCameraOrthographicSize();
    Cameras().SetMainCameraPos({0.37f, 0.21f});
    Drag(OnScreen(0.5f, 0.5f), OnScreen(0.5f, 0.5f) + Vec2{101.3f, -43.7f}, 0.3);
    const Vec2 standing = Cameras().GetMainCameraPos();
    const Vec2 wasAt = Cameras().MainCamera().View(display.Bounds()).Origin;
    ASSERT_GT(glm::length(wasAt - glm::round(wasAt)), 0.05f) << "a drag that ends between pixels";
    EXPECT_FALSE(display.Batch().IsPanned);
    Wait(1);
    // With no panned drawing there is no whole pixel to settle on, so the camera must keep its
    // exact place, fraction included.
    EXPECT_EQ(Cameras().GetMainCameraPos(), standing);
}

TEST_F(StageTest, APinchStopsAtTheLimitsWithTheCameraRatioAppliedOnce) {
    Cameras().SetScreenRatios(1, 1.25f);
    Cameras().SetMainCameraPos({10, 10});
    int zooms = 0;
    // The listener refers to a local variable, so it has to be removed before the test returns.
    Cameras().OnUpdateMainCameraOrthographicSize.Add(&Cameras(), [&] { ++zooms; });
    // Twelve pinches go far past the limit of 17. Applied once, the ratio gives 17 * 1.25 = 21.25;
    // applied at every pinch, it would keep growing.
    for (int i = 0; i < 12; ++i) Pinch(0.4f);
    EXPECT_FLOAT_EQ(Cameras().GetOrthographicSize(), 17 * 1.25f);
    // Zooming out narrows the space the camera may move in, which pulls it from (10, 10) to (0,
    // 5).
    EXPECT_EQ(Cameras().GetMainCameraPos(), Vec2(0, 5));
    for (int i = 0; i < 12; ++i) Pinch(2.5f);
    EXPECT_FLOAT_EQ(Cameras().GetOrthographicSize(), 6 * 1.25f);
    EXPECT_GT(zooms, 0);
    Cameras().OnUpdateMainCameraOrthographicSize.RemoveAll(&Cameras());
}

TEST_F(StageTest, AFocusingMoveEndsAtTheEdgeAndAnswersTheOneItReplaced) {
    std::string log;
    Cameras().MainCameraFocusing({-10, 0}, [&] { log += "first "; }, 1);
    Wait(0.1);
    // Replacing a running move must still call its callback, or whoever waits for it would wait
    // forever. The target at 500 lies far outside, so the move ends at the edge and must answer
    // there too.
    Cameras().MainCameraFocusing({500, 0}, [&] { log += "second"; }, 5);
    Wait(1);
    EXPECT_EQ(log, "first second");
    const float edge = Cameras().GetMainCameraPos().x;
    EXPECT_LE(edge, 18);
    // The camera must be free again after the move: a finger going right takes it left, away from
    // the edge.
    Drag(OnScreen(0.4f, 0.6f), OnScreen(0.6f, 0.6f), 0.3);
    EXPECT_LT(Cameras().GetMainCameraPos().x, edge);
}

TEST_F(StageTest, AHeldButtonRepeatsAtARisingPaceButNotInTheTutorial) {
    Node& button = ShowButton();
    int& count = button.Get<RepeatCounter>()->Count;
    // Pairs of seconds held and repeats expected. The first 1.1 seconds bring 5 and the next 1.21
    // bring 11 more, so the pace rises; 0.15 is too short for any.
    for (const auto& [seconds, repeats] : {std::pair{0.15, 0}, {1.1, 5}, {2.31, 16}}) {
        count = 0;
        Hold("probe", seconds);
        Wait(0.5);
        EXPECT_EQ(count, repeats) << seconds;
        EXPECT_EQ(button.Scale, Vec2(1));
    }
    // The click sounds once for each of the three holds, not for each repeat.
    EXPECT_EQ(Audio::Instance().PlayCount("ui/OnClickBtn"), 3);

    count = 0;
    Data().InGame->TutorialStep = 0;
    Hold("probe", 1);
    EXPECT_EQ(count, 0);
}

TEST_F(StageTest, LampsLightInGroupsAndDayStopsThem) {
    std::vector<Node*> lamps;
    for (int i = 0; i < 12; ++i) lamps.push_back(&Show(R"(<include src="scenes/parts/lamp.xml"/>)"));
    const auto lit = [&] { return std::ranges::count_if(lamps, &Node::IsActive); };
    const Color& ambient = Cameras().MainCamera().Ambient;

    // Three seconds before the minute in which dusk comes: after 1.5 of them it is still full day.
    TimeMgr::Instance().CurrentTime = DateTime(2026, 6, 1, 12, 25, 57);
    Wait(1.5);
    EXPECT_EQ(ambient, WHITE);
    // Collects the different numbers of lit lamps seen from frame to frame. Twelve lamps lit one
    // by one could show up to 13 numbers and all at once just two, so four or five mean groups.
    std::set<long> counts;
    for (int frame = 0; frame < 7 * 60; ++frame, Frame()) counts.insert(lit());
    EXPECT_LT(ambient.R, 0.5f);
    EXPECT_EQ(lit(), 12);
    EXPECT_GE(counts.size(), 4u);
    EXPECT_LE(counts.size(), 5u);

    TimeMgr::Instance().CurrentTime = DateTime(2026, 6, 1, 12, 30, 0);
    Wait(1.1);
    // Calls for night at a daytime hour; five seconds later the light must be that of day and no
    // lamp may be left burning.
    LightMgr::Instance().ChangeExpressTime(eExpressTime::Night, false);
    Wait(5);
    EXPECT_EQ(ambient, WHITE);
    EXPECT_EQ(lit(), 0);
}

TEST_F(StageTest, AtMostSixOfAUIEffectPlayAndTheyGoHome) {
    Node& button = ShowButton();
    const size_t children = button.Children().size();
    const Vec2 pos = OnScreen(0.3f, 0.4f);
    const auto show = [&] { return ParticleMgr::Instance().ShowUIParticle(eUIParticle::BtnBubble, button, pos); };
    for (int i = 0; i < 5; ++i) ASSERT_TRUE(show());
    // The pointer is used before the effects end, as the particle object leaves the button
    // afterwards.
    const ParticleObj* sixth = show();
    EXPECT_FALSE(show());
    Frame();
    EXPECT_LT(glm::distance(sixth->GetNode().WorldPosition(), pos), 1);
    Wait(2);
    // The same number of children as before means that the finished effects no longer hang under
    // the button, and the next line shows that their places are free again.
    EXPECT_EQ(button.Children().size(), children);
    EXPECT_TRUE(show());
}

TEST_F(StageTest, SoundsRepeatAndTheNextTrackFollows) {
    Audio& audio = Audio::Instance();
    SoundMgr::Instance().PlaySFX(eSFX::CardFlip, 0);
    // Three plays half a second apart fall at 0, 0.5 and 1 second: two by 0.6 and three in the
    // end. The count of 0 above adds none.
    SoundMgr::Instance().PlaySFX(eSFX::CardFlip, 3, 0.5f);
    Wait(0.6);
    EXPECT_EQ(audio.PlayCount("sfx/CardFlip"), 2);

    BGMListData& box = Data().InGame->Facility->BGMList;
    box.Level = 1;
    box.BGMStates.fill(eBGMState::Loop);
    // Silencing the channel stands in for a track that has ended, upon which the manager picks the
    // next one.
    audio.Stop(eChannel::Music);
    Wait(2);
    EXPECT_EQ(audio.PlayCount("sfx/CardFlip"), 3);
    EXPECT_EQ(box.LastSelectBGM, eBGM::Track2);
    EXPECT_EQ(audio.Music(), "music/Track2");
}

TEST_F(StageTest, VolumesAndFrameRateSurviveARestart) {
    UIPopups::ShowOptionPopup(0);
    Wait(0.5);
    const Vec2 slider = See("OptionPopup/slider_sfxBar").Area.Center();
    // Pulls the slider to the left edge of the screen, past its own end, so that it stops at its
    // lowest value.
    Drag(slider, {0, slider.y}, 0.2);
    Tap("OptionPopup/btn_frames[2]");
    EXPECT_EQ(Overflowing(), std::vector<std::string>{});
    Restart();
    EXPECT_EQ(Audio::Instance().Gain(eChannel::World), -80);
    // The music was not touched. -6.02 decibels is half the amplitude, as 20 * log10(0.5) = -6.02.
    EXPECT_NEAR(Audio::Instance().Gain(eChannel::Music), -6.02, 0.01);
    EXPECT_EQ(Application::Instance().TargetFrameRate, 30);
}

TEST_F(StageTest, PowerSavingEndsOnlyAfterAThreeSecondHold) {
    const Application& app = Application::Instance();
    const Vec2 camera = Cameras().GetMainCameraPos();
    UIPopups::ShowSavingPopup();
    Wait(0.5);
    // The back key must not end power saving, and neither may a hold that is a tenth of a second
    // too short; the hint then reads as before.
    Back();
    Hold("btn_returnToGame", 2.9);
    Wait(1);
    ASSERT_TRUE(IsVisible("SavingPopup"));
    EXPECT_EQ(TextOf("txt_returnToGame"), "Hold for 3 s to return");
    EXPECT_EQ(std::pair(app.TargetFrameRate, app.RenderInterval), std::pair(15, 3));

    Hold("btn_returnToGame", 3.1);
    EXPECT_FALSE(IsVisible("SavingPopup"));
    EXPECT_EQ(std::pair(app.TargetFrameRate, app.RenderInterval), std::pair(60, 1));
    EXPECT_EQ(Cameras().GetMainCameraPos(), camera);
}

TEST_F(StageTest, ThePowerSavingClockNamesTheHalfOfTheDayInTheReadersWords) {
    Start("after-tutorial", "ko");
    UIPopups::ShowSavingPopup();
    Wait(1.5);
    const std::string clock = TextOf("txt_time");
    // Either half of the day will do, since the test does not set the hour.
    EXPECT_TRUE(clock.starts_with("오전 ") || clock.starts_with("오후 ")) << clock;
}

}  // namespace

TEST_F(StageTest, GrassWaitsThenBendsToAndFroAndAPatternSlides) {
    Node& grass = Show(R"(<sprite image="props/Tuft"><GrassWind speed="0.3" radial-bend="2"/></sprite>)");
    const Image& blade = *grass.Get<Image>();
    Wait(0.45);
    EXPECT_EQ(blade.Lean, 0);
    float least = 0;
    float most = 0;
    int turns = 0;
    float last = 0;
    float lastStep = 0;
    for (int frame = 0; frame < 4 * 60; ++frame, Frame()) {
        least = std::min(least, blade.Lean);
        most = std::max(most, blade.Lean);
        const float step = blade.Lean - last;
        // A turn is a change of sign between two steps. Steps of zero do not replace lastStep, so
        // a rest at the end of a swing cannot hide the turn.
        if (step * lastStep < 0) ++turns;
        if (step != 0) lastStep = step;
        last = blade.Lean;
    }
    // 0.3 a second between -0.15 and 0.15, doubled by the bend: it turns at each end.
    EXPECT_FLOAT_EQ(most, 0.3f);
    EXPECT_FLOAT_EQ(least, -0.3f);
    // At 0.6 a second one swing from end to end takes a second, so four seconds have room for at
    // least two turns.
    EXPECT_GE(turns, 2);

    Node& pattern =
        Show(R"(<canvas><image image="shop/pattern" mode="tiled" size="400 400"><PatternMove/></image></canvas>)");
    const Image& tiles = *pattern.GetBelow<Image>();
    Wait(10);
    // Ten seconds at 0.03 a second, the same on both axes, so the pattern slides diagonally.
    EXPECT_NEAR(tiles.Offset.x, 0.3f, 0.01f);
    EXPECT_EQ(tiles.Offset.x, tiles.Offset.y);
}

TEST_F(StageTest, ALoadingBarShowsItselfFullBeforeItStartsAgain) {
    Node& bar = Show(R"(<canvas><image image="theme/disc" size="100 20"><LoadingFill/></image></canvas>)");
    const Image& fill = *bar.GetBelow<Image>();
    float most = 0;
    float afterFull = 1;
    for (int frame = 0; frame < 90; ++frame, Frame()) {
        // Starts recording once a full bar has been seen, so the low values of the first filling
        // do not count.
        if (most == 1) afterFull = std::min(afterFull, fill.FillAmount);
        most = std::max(most, fill.FillAmount);
    }
    // Exactly 1 must be seen in some frame; a bar that wrapped as soon as it overshot would skip
    // it.
    EXPECT_EQ(most, 1);
    // It starts again from empty, not from what was left over.
    EXPECT_LT(afterFull, 0.05f);
}
