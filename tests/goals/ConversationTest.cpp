/*
 * Plays conversations on screen as a player would, tapping from line to line and checking the
 * texts in the panel. PlayThemAll sends the values of eConversation through Show one after
 * another, asks Cue::Read which lines stop for a choice, and relies on the callback in Show to
 * count the ends. The other tests cover the short time in which answers take no taps, leaving with
 * Back, and cues that cannot be read.
 */
#include "goals/conversation/Conversation.h"

#include "engine/scene/Scene.h"
#include "engine/ui/Text.h"
#include "model/customers/Conversations.h"
#include "presentation/links/ConversationLink.h"
#include "support/PlayTest.h"

namespace {

class Conversations : public PlayTest {
protected:
    void Show(eConversation conversation) {
        ConversationLink::Instance().ShowConversation(conversation, [this] { ++_ends; });
        Frame();
    }

    static Node& Panel() { return Scene::Instance().Root().GetBelow<Conversation>()->GetNode(); }

    static std::vector<Text*> ShownTexts() {
        std::vector<Text*> texts;
        for (const Node* node : Panel().Subtree()) {
            if (node->IsActive() && node->Get<Text>()) texts.push_back(node->Get<Text>());
        }
        return texts;
    }

    void PlayThemAll(const std::string& language) {
        Start("after-tutorial", language);
        for (const eConversation conversation : EnumValues<eConversation>()) {
            SCOPED_TRACE(EnumName(conversation));
            Show(conversation);
            for (int line = 1; line <= Cue::CountIn(conversation); ++line) {
                const Cue cue = Cue::Read(conversation, line).value();
                // The first line is up once Show returns, so only later lines need a tap to call
                // them.
                if (line > 1) Tap(Vec2{10});
                if (cue.IsChoice()) {
                    ExpectTextsToFit();
                    Wait(CHOICE_GUARD);
                    Tap("btn_choice2");
                }
                Tap(Vec2{10});
                ExpectTextsToFit();
            }
            Tap("btn_end");
        }
        // The count runs over the whole loop, so an end missed or reported twice moves it off the
        // total.
        EXPECT_EQ(_ends, 142);
    }

    static void ExpectTextsToFit() {
        for (Text* text : ShownTexts()) {
            EXPECT_FALSE(text->Overflows()) << text->GetText();
            EXPECT_EQ(text->GetText().find('_'), std::string::npos) << "a term's key shows: " << text->GetText();
        }
    }

    int _ends = 0;
    /// How long answers take no taps once they are shown.
    static constexpr double CHOICE_GUARD = 0.5;
};

TEST_F(Conversations, AllPlayToTheirEndInEnglish) {
    PlayThemAll("en");
}

TEST_F(Conversations, AllPlayToTheirEndInKorean) {
    PlayThemAll("ko");
}

TEST_F(Conversations, AChoiceHoldsThePageAndFourBalloonsStay) {
    Start("after-tutorial");
    Show(eConversation::Intro2_9);
    // Thirty taps at most, so a choice that never opens cannot keep the loop going.
    for (int taps = 0; taps < 30 && !IsVisible("btn_choice2"); ++taps) Tap(Vec2{10});
    // A tap meant for the next line, landing on an answer that has only just opened, picks nothing.
    const std::string answer = TextOf("btn_choice2");
    Tap("btn_choice2");
    Tap("btn_choice1");
    EXPECT_TRUE(IsVisible("btn_choice2"));
    EXPECT_NE(TextOf("txt_dialogue[3]"), answer);
    Wait(CHOICE_GUARD);
    Tap("btn_choice2");
    EXPECT_EQ(TextOf("txt_dialogue[3]"), answer);
    // Indexes start at 0, so the fourth and last balloon is [3].
    EXPECT_FALSE(IsVisible("txt_dialogue[4]"));
    EXPECT_FALSE(IsVisible("btn_end"));

    Back();
    // Two presses of Back still report a single end.
    Back();
    EXPECT_FALSE(ConversationLink::IsRunning());
    EXPECT_EQ(_ends, 1);
}

TEST_F(Conversations, AMissingOrBrokenLineShowsNothing) {
    Launch({});
    EXPECT_FALSE(Cue::Read(eConversation::Intro1_3, 4));
    for (const char* cue : {"", "Fade", "Fade&Left&Confirm", "MC&Left", "Select&Left&Confirm"}) {
        EXPECT_FALSE(Cue::Parse(cue)) << cue;
    }
}

}  // namespace
