/*
 * Builds small XML layouts, drives them with simulated input and frames of a sixtieth of a second,
 * and checks what the engine did. The components defined first are probes: a Diary logs its hooks
 * and handlers as words, a Listener writes into the Diary above it, and a Ticker counts the steps
 * of its routine. Layouts name components by class, so each probe is registered. Input is given
 * first and frames are run after it, before a result is read.
 */
#include "engine/SceneFixture.h"
#include "engine/core/Files.h"
#include "engine/render/Display.h"
#include "engine/scene/Binder.h"
#include "engine/text/RichText.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextField.h"

namespace {

struct Diary final : Component {
    void Bind(Binder& bind) override {
        BIND_HANDLER(Note);
        BIND_HANDLER(Hide);
    }
    void OnCreate() override { *Lines += "create "; }
    void OnEnable() override { *Lines += "enable "; }
    void OnStart() override { *Lines += "start "; }
    void OnDisable() override { *Lines += "disable "; }
    void OnDestroy() override { *Lines += "destroy "; }
    void Note(int number) { *Lines += std::to_string(number); }
    void Hide() {
        *Lines += "hid ";
        // Hides the button while its own click is still being handled, so a node named btn has to
        // exist.
        GetNode().Find("btn")->SetActive(false);
    }

    // Shared, so a test that copies the pointer can still read the log after the component is
    // destroyed.
    std::shared_ptr<std::string> Lines = std::make_shared<std::string>();
};
REGISTER_COMPONENT(Diary);

/// Listens to the button on its node from the moment that it is bound.
struct Listener final : Component {
    void Bind(Binder& bind) override {
        bind.ByClass(_button);
        // ByClass has to come first, since this dereferences the _button it fills.
        _button->OnClick.Add(this, [this] { Note("listener "); });
        _button->OnPointerUp.Add(this, [this] { Note("up "); });
    }
    void Note(std::string_view line) { *GetNode().GetAbove<Diary>()->Lines += line; }

    Button* _button{};
};
REGISTER_COMPONENT(Listener);

/// Its enabled hook hides what it holds.
struct Closer final : Component {
    // Needs at least one child, since front() of an empty container is undefined.
    void OnEnable() override { GetNode().Children().front()->SetActive(false); }
};
REGISTER_COMPONENT(Closer);

struct Ticker final : Component {
    // Counts before it waits, so Steps is already 1 when Run returns and grows by one in each
    // later frame while the routine lives.
    Routine Count() {
        for (;;) {
            ++Steps;
            co_await NextFrame();
        }
    }

    int Steps = 0;
};
REGISTER_COMPONENT(Ticker);

using SceneTest = SceneFixture;

}  // namespace

TEST_F(SceneTest, HooksRunAtOnceOnRealChangesButNotOnTeardown) {
    Node& layer = Show(R"(<node><node is="Diary"/><node is="Diary" name="kept"/></node>)");
    const auto lines = Named("Diary").Get<Diary>()->Lines;
    const auto kept = Named("kept").Get<Diary>()->Lines;
    // Hiding the layer logs disable. Switching the node off and on beneath the hidden layer logs
    // nothing, and showing the layer logs enable without a second start.
    layer.SetActive(false);
    Named("Diary").SetActive(false);
    Named("Diary").SetActive(true);
    layer.SetActive(true);
    // The log stays unchanged until the next frame, which then adds disable and destroy.
    Named("Diary").Destroy();
    EXPECT_EQ(*lines, "create enable start disable enable ");
    Frames(1);
    EXPECT_EQ(*lines, "create enable start disable enable disable destroy ");

    kept->clear();
    // The second switch leaves _top for a fresh node. The kept Diary was enabled until then, so
    // its empty log shows that teardown calls neither OnDisable nor OnDestroy.
    Scene::Instance().SwitchTo(*_top);
    Scene::Instance().SwitchTo(Scene::Instance().Root().AddChild());
    EXPECT_EQ(*kept, "");
}

TEST_F(SceneTest, AnEnabledHookMayHideWhatItHoldsBeforeThatIsEnabled) {
    Show(R"(<node is="Closer"><node><node is="Diary"/></node></node>)");
    EXPECT_EQ(*Named("Diary").Get<Diary>()->Lines, "create ");
}

TEST_F(SceneTest, RoutinesStopWithTheirNodeButTweensAndDelayedCallsGoOn) {
    Show(R"(<node><node is="Ticker"/></node>)");
    Node& node = Named("Ticker");
    Ticker& ticker = *node.Get<Ticker>();
    int called = 0;
    ticker.Run(ticker.Count());
    EXPECT_EQ(ticker.Steps, 1);
    // Two more steps make 3, where hiding the node ends the routine; showing it again does not
    // resume it.
    Frames(2);
    ticker.After(0.1, [&] { ++called; });
    Tween::MoveLocalX(node, 10, 0.1f).Ease(eEase::Linear);
    node.SetActive(false);
    node.SetActive(true);
    // Ten frames are about 0.167 seconds, enough for the call and the tween of 0.1 seconds.
    Frames(10);
    EXPECT_EQ(ticker.Steps, 3);
    EXPECT_EQ(called, 1);
    EXPECT_EQ(node.Position.x, 10);

    ticker.After(0.1, [&] { ++called; });
    Tween::MoveLocalX(node, 20, 0.1f);
    // Destroying, unlike hiding, also drops the delayed call, so called stays at 1.
    node.Destroy();
    Frames(10);
    EXPECT_EQ(called, 1);
}

TEST_F(SceneTest, AButtonActsBeforeItsListenersAndOnceHiddenGetsNoRelease) {
    Show(R"(<canvas is="Diary"><panel name="btn" is="Button Listener" size="200 200" on-click="Hide"/></canvas>)");
    const auto lines = Named("Diary").Get<Diary>()->Lines;
    lines->clear();
    // The button is 200 square around (960, 540). The release logs up, the on-click handler hides
    // the node, and the listener still hears that click.
    Click({960, 540});
    EXPECT_EQ(*lines, "up hid listener ");

    Named("btn").SetActive(true);
    // Hiding the node breaks off the press: though it is shown again before the release, that adds
    // neither up nor a click.
    Input::Instance().Press(0, {960, 540});
    Frames(1);
    Named("btn").SetActive(false);
    Frames(1);
    Named("btn").SetActive(true);
    Input::Instance().Release(0, {960, 540});
    Frames(2);
    EXPECT_EQ(*lines, "up hid listener ");
}

TEST_F(SceneTest, AFieldTakesWhatIsTypedAfterATapAndCutsNoCharacter) {
    Show(R"(<canvas><panel is="TextField" size="400 100" touch="true"><text name="value"/></panel></canvas>)");
    TextField& field = *Named("TextField").Get<TextField>();
    Input::Instance().Type("lost");
    Frames(1);
    Click({960, 540});
    std::string typed = "abcd\b";
    for (int i = 0; i < 200; ++i) typed += "가";
    Input::Instance().Type(typed);
    Frames(1);
    // The backspace leaves abc, 3 bytes, and each of the syllables takes 3 in UTF-8. 132 of them
    // make 3 + 396 = 399 and one more would make 402, so the cut falls between characters.
    EXPECT_EQ(field.GetText().size(), 399u);
    EXPECT_TRUE(field.GetText().starts_with("abc가"));
    EXPECT_TRUE(field.GetText().ends_with("가"));
}

TEST_F(SceneTest, AMistakeNamesItsFileAndLine) {
    for (const char* mistake : {"<nod/>", R"(<node widht="3"/>)", R"(<node at="1 x"/>)", R"(<image image="no/such"/>)",
                                R"(<node is="None"/>)", R"(<node style="none"/>)", R"(<node is="Slider"/>)",
                                R"(<panel is="Button" on-click="Nothing"/>)", "<node <"}) {
        try {
            Show(std::string("<node>\n\n") + mistake + "\n</node>");
            ADD_FAILURE() << mistake;
        } catch (const LoadError& error) {
            EXPECT_TRUE(std::string_view(error.what()).starts_with("test.xml:3: ")) << error.what();
        }
    }
}

TEST_F(SceneTest, RowsShareTheirRoomAndAnchorsFollowTheScreen) {
    Show(R"(<canvas><row anchor="top right" size="600 100" padding="10" gap="20">
                <node name="a" size="100 40"/><node name="b" grow="1" height="80"/><node name="c" grow="3"/>
            </row></canvas>)");
    // The row covers x 1320 to 1920, and its padding leaves 580. Less 100 for a and two gaps of
    // 20, 440 remain, split 1 to 3: 110 for b and 330 for c. Heights are centred on y = 1030.
    EXPECT_EQ(Named("a").WorldRect(), (Rect{{1330, 1010}, {1430, 1050}}));
    EXPECT_EQ(Named("b").WorldRect(), (Rect{{1450, 990}, {1560, 1070}}));
    EXPECT_EQ(Named("c").Size().x, 330);

    Display::Instance().Size = {960, 720};
    Frames(1);
    // The screen is now half as wide and two thirds as high, and the smaller ratio sets the scale.
    // The row still hugs the top right, so a starts at 960 - 300 + 5 = 665.
    EXPECT_EQ(Named("a").WorldRect(), (Rect{{665, 685}, {715, 705}}));
}

TEST_F(SceneTest, TheSafeAreaKeepsClearOfANotch) {
    Display::Instance().CoveredEdges = {.Left = 80};
    Show(R"(<canvas><node is="SafeArea" anchor="fill"/></canvas>)");
    EXPECT_EQ(Named("SafeArea").WorldRect(), (Rect{{80, 0}, {1920, 1080}}));
}

TEST_F(SceneTest, OnlyTheTopmostEnabledButtonActsAndADragCancelsIt) {
    Show(R"xml(<canvas is="Diary"><scroll name="list" size="400 400"><column>
                <panel is="Button" name="first" size="400 300" on-click="Note(1)"/><panel is="Button" size="400 300" on-click="Note(2)"/>
            </column></scroll><panel name="cover" anchor="fill" alpha="0" active="false"/></canvas>)xml");
    const auto lines = Named("Diary").Get<Diary>()->Lines;
    lines->clear();
    // The list spans y 340 to 740, so the first button fills 440 to 740 and the second shows only
    // from 340 to 440.
    Click({960, 600});
    Click({960, 300});  // The second button is there, but clipped.
    Named("first").Get<Button>()->SetInteractable(false);
    Click({960, 600});
    // Even at alpha 0 the cover takes the click that would have reached the second button.
    Named("cover").SetActive(true);
    Frames(1);
    Click({960, 400});
    Named("cover").SetActive(false);

    // The move of 50 makes this a drag, so the release clicks nothing. The list glides to its end,
    // 600 of content less 400 of view, and the second button then spans 340 to 640, under the last
    // click.
    Input::Instance().Press(0, {960, 400});
    Input::Instance().Move(0, {960, 450});
    Input::Instance().Release(0, {960, 450});
    Frames(120);
    EXPECT_EQ(*lines, "1");
    EXPECT_EQ(Named("list").Get<ScrollView>()->Offset(), 200);
    Click({960, 600});
    EXPECT_EQ(*lines, "12");
}

TEST_F(SceneTest, AFingerOnAGlidingListStopsIt) {
    Show(R"(<canvas><scroll name="list" size="400 400"><column>
                <panel is="Button" size="400 300"/><panel is="Button" size="400 300"/>
                <panel is="Button" size="400 300"/><panel is="Button" size="400 300"/>
            </column></scroll></canvas>)");
    const ScrollView& list = *Named("list").Get<ScrollView>();
    Input::Instance().Press(0, {960, 400});
    Input::Instance().Move(0, {960, 440});
    Input::Instance().Release(0, {960, 440});
    Frames(5);
    ASSERT_GT(list.Speed(), 100);
    // The finger stays down, so the offset read one frame later has to hold for the next ten.
    Input::Instance().Press(0, {960, 540});
    Frames(1);
    const float offset = list.Offset();
    Frames(10);
    EXPECT_EQ(list.Speed(), 0);
    EXPECT_EQ(list.Offset(), offset);
}

TEST_F(SceneTest, TextWrapsThenShrinksThenOverflows) {
    Show(R"(<canvas><column size="300 900"><text name="free" text="one two 셋 × four five six seven"/>
            <text name="tight" size="300 40" wrap="false" text="a rather long label"/></column></canvas>)");
    Text& tight = *Named("tight").Get<Text>();
    EXPECT_GE(Named("free").Size().y, 2 * 40);
    EXPECT_FALSE(tight.Overflows());
    // The shorter label shrinks to fit its 300 by 40 box; this one is too long even at the
    // smallest size.
    tight.SetText("a label that is far too long for any size");
    EXPECT_TRUE(tight.Overflows());
}

TEST_F(SceneTest, TheWorldDrawsByOrderThenFromTheTopDown) {
    Show(R"(<node is="Camera"><image color="#000003" size="1" at="0 5" order="1"/>
            <image color="#000002" size="1" at="0 -1"/><image color="#000001" size="1" at="0 1"/></node>)");
    std::vector<int> drawn;
    // The blue byte tells the images apart. Order decides first, so the image at y = 5 comes last,
    // and the other two go from y = 1 down to y = -1.
    for (const Quad& quad : Display::Instance().Batch().Quads) drawn.push_back(quad.Tint[2]);
    EXPECT_EQ(drawn, (std::vector{1, 2, 3}));
}

// Tags with an unknown colour, a size of 0 or no end stay as typed. Each malformed UTF-8 sequence
// gives one question mark, whether truncated, overlong, a surrogate or beyond U+10FFFF, and the
// valid character after them survives.
TEST(RichText, BrokenTagsAndBytesShowAsText) {
    const std::pair<const char*, std::u32string> cases[] = {
        {"<color=red>a</color><size=50%>나</size><sprite=3>", U"a나"},
        {"<color=nope>a", U"<color=nope>a"},
        {"<size=0>1 < 2<sprite=", U"<size=0>1 < 2<sprite="},
        {"a\xFF\xE2\x82", U"a??"},
        {"\xC0\xAF\xED\xA0\x80\xF4\x90\x80\x80\xF0\x9F\x98\x80", U"???\U0001F600"},
    };
    for (const auto& [text, shown] : cases) {
        std::u32string all;
        for (const TextSpan& span : ParseRichText(text, 40)) all += span.Characters;
        EXPECT_TRUE(all == shown) << text;
    }
}

TEST_F(SceneTest, APictureThatIsNotThereShowsItsTag) {
    Show(R"(<canvas><text text="<sprite=3><sprite=99>"/></canvas>)");
    ASSERT_NE(_top->Find("Text"), nullptr) << "a node that nothing names has its class's name";
    // Picture 3 counts as one character, and the tag for 99 stays as the 11 characters typed.
    EXPECT_EQ(Named("Text").Get<Text>()->CharacterCount(), 1 + 11);
}

TEST_F(SceneTest, AButtonThatCannotBeUsedDrawsInGreyAndGetsItsColoursBack) {
    Show(R"(<canvas><panel is="Button" name="go" image="theme/button-green" size="300 120">
              <text text="Go" color="#FF8000"/></panel></canvas>)");
    Button& button = *Named("go").Get<Button>();
    const auto drawn = [] {
        // No frame is run between a change and this call, so the quads have to reflect the nodes
        // as they stand now.
        std::vector<Quad> quads = Display::Instance().Batch().Quads;
        EXPECT_GE(quads.size(), 3u) << "the button's picture and its two letters";
        return quads;
    };
    const auto isGrey = [](const Quad& quad) { return quad.Tint[0] == quad.Tint[1] && quad.Tint[1] == quad.Tint[2]; };

    button.SetInteractable(false);
    for (const Quad& quad : drawn()) {
        if (quad.Kind == Quad::eKind::Glyph) {
            EXPECT_TRUE(isGrey(quad)) << "the letters' own colour is taken out";
        } else {
            EXPECT_EQ(quad.Effects[3], 255) << "the shader takes the picture's colour out";
        }
    }
    button.SetInteractable(true);
    for (const Quad& quad : drawn()) {
        if (quad.Kind == Quad::eKind::Glyph) {
            EXPECT_FALSE(isGrey(quad));
        } else {
            EXPECT_EQ(quad.Effects[3], 0);
        }
    }
    // One that stops greying while greyed still gets its colours back.
    button.SetInteractable(false);
    button.GreysWhenOff = false;
    button.SetInteractable(true);
    EXPECT_EQ(Named("go").Grey, 0);
    EXPECT_EQ(Named("go").Shade, WHITE);
}
