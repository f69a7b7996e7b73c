/*
 * Tests the story parser on small scripts, then holds the shipped stories to rules of length,
 * speakers and wording. The parser gives a flat list of terms: a cue such as A_1 names its
 * speakers, side and text keys, and the texts stand under those keys. The Stories tests load the
 * shipped terms afresh and tell cues from texts by the key alone, so they depend on the key format
 * that the parser test pins down.
 */
#include "foundation/text/StoryScript.h"

#include "engine/core/Files.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <set>

namespace {

// Both limits count characters, not bytes: a Korean syllable is one character but three bytes in
// UTF-8.
constexpr int ENGLISH_BALLOON = 90;
constexpr int KOREAN_BALLOON = 45;
constexpr std::array STORY_LEVELS{1, 4, 7, 10};

// The four counts go by position with STORY_LEVELS: Rabbit has 3 cues in RabbitLv1, 6 in
// RabbitLv4, 6 in RabbitLv7 and 7 in RabbitLv10. A story that gains or loses a cue needs its
// number changed here.
const std::map<std::string, std::array<int, 4>> STORY_LENGTHS{
    {"Rabbit", {3, 6, 6, 7}},        {"Beaver", {6, 7, 7, 12}},       {"Squirrel", {4, 6, 5, 7}},
    {"Raccoondog", {7, 7, 9, 12}},   {"Cat", {6, 7, 9, 14}},          {"Weasel", {6, 7, 7, 10}},
    {"Bear", {5, 8, 8, 12}},         {"Hedgehog", {8, 12, 8, 12}},    {"Duck", {4, 8, 9, 14}},
    {"Dog", {5, 8, 8, 9}},           {"Penguin", {7, 10, 13, 15}},    {"Wolf", {5, 10, 10, 11}},
    {"Pelkin", {7, 8, 9, 10}},       {"Sheep", {6, 7, 10, 11}},       {"Fox", {6, 12, 13, 15}},
    {"Ostrich", {6, 11, 14, 16}},    {"Koala", {6, 10, 9, 12}},       {"Mouse", {6, 8, 10, 12}},
    {"Deer", {5, 9, 10, 12}},        {"Pig", {7, 9, 10, 11}},         {"OrangeTabbyCat", {4, 6, 8, 9}},
    {"WelshCorgi", {6, 6, 7, 8}},    {"GrayRabbit", {6, 7, 8, 12}},   {"Site1StaffA", {4, 9, 9, 9}},
    {"Site1StaffB", {6, 8, 8, 10}},  {"Site2StaffA", {6, 7, 7, 10}},  {"Site2StaffB", {6, 9, 9, 9}},
    {"Site3StaffA", {5, 6, 7, 9}},   {"Site3StaffB", {7, 9, 10, 12}}, {"Site4StaffA", {6, 7, 11, 13}},
    {"Site4StaffB", {6, 8, 10, 12}}, {"Site5StaffA", {7, 6, 8, 13}},  {"Site5StaffB", {6, 6, 10, 11}},
};

const std::map<std::string, int> INTRO_LENGTHS{
    {"Intro1", 3},
    {"Intro2", 9},
    {"GuestDisrupterIntro", 6},
    {"GuestSnakesLaddersIntro", 7},
    {"GuestCardGameAIntro", 5},
    {"GuestAdsPigIntro", 6},
    {"GuestCardGameBIntro", 5},
    {"GuestWhackAMoleIntro", 7},
    {"GuestGuideIntro", 5},
    {"GuestToutCatIntro", 6},
};

using TermMap = std::map<std::string, StoryTerm, std::less<>>;

// Starts from the intros, whose names are used as they stand, and adds four names for each
// character: 10 and 33 times 4 make 142 conversations.
std::map<std::string, int> ConversationLengths() {
    auto lengths = INTRO_LENGTHS;
    for (const auto& [character, counts] : STORY_LENGTHS) {
        for (std::size_t i = 0; i < counts.size(); ++i) {
            lengths[fmt::format("{}Lv{}", character, STORY_LEVELS[i])] = counts[i];
        }
    }
    return lengths;
}

TermMap ShippedTerms() {
    TermMap terms;
    for (const auto& file : ListFiles(AssetPath("text/stories"), ".story")) {
        for (const StoryTerm& term : StoryScript::Load(file)) {
            // A key that two files share fails the calling test, and the term loaded first stays
            // in the map.
            EXPECT_TRUE(terms.emplace(term.Key, term).second) << term.Key;
        }
    }
    return terms;
}

bool IsCue(const StoryTerm& term) {
    // A_1 has one underscore and is a cue; A_1_Text and A_2_Answer1 have two and are texts. This
    // holds only while conversation names have no underscore of their own.
    return std::ranges::count(term.Key, '_') == 1;
}

auto CountCharacters(std::string_view utf8) {
    // In UTF-8 the bytes after a character's first have the form 10xxxxxx, so leaving them out
    // counts characters: 소식 is six bytes and gives 2.
    return std::ranges::count_if(utf8, [](char byte) { return (byte & 0xC0) != 0x80; });
}

}  // namespace

TEST(StoryScript, TurnsLinesIntoCuesAndTexts) {
    const auto terms = StoryScript::Parse(
        "left Mayor = MC\n"
        "right Pip = Rabbit\n"
        "# A comment\n"
        "[A]\n"
        "Pip: News: me & you! | 소식!\n"
        "? Yes | 네\n"
        "? No | 아뇨\n"
        "[B]\n"
        "Mayor & Pip: Hooray | 만세",
        "test.story");
    std::vector<std::string> found;
    for (const StoryTerm& term : terms) found.push_back(fmt::format("{}={}|{}", term.Key, term.English, term.Korean));

    // Texts come before the cue that names them. The two answer lines share one cue, A_2, and the
    // numbers begin again at 1 in the next conversation. Only the first colon ends the speaker, so
    // the one after News stays in the text. A cue reads the same in both languages.
    const std::vector<std::string> expected{
        "A_1_Text=News: me & you!|소식!",
        "A_1=Rabbit&Right&A_1_Text|Rabbit&Right&A_1_Text",
        "A_2_Answer1=Yes|네",
        "A_2_Answer2=No|아뇨",
        "A_2=Select&Left&A_2_Answer1&A_2_Answer2|Select&Left&A_2_Answer1&A_2_Answer2",
        "B_1_Text=Hooray|만세",
        "B_1=MC^Rabbit&Both&B_1_Text|MC^Rabbit&Both&B_1_Text",
    };
    EXPECT_EQ(found, expected);
}

TEST(StoryScript, NamesTheFileAndLineOfAMistake) {
    const std::pair<std::string, std::string> cases[]{
        {"\n\nPip: a | b", "before the first"},
        {"[A]\n\nPop: a | b", "unknown speaker 'Pop'"},
        {"[A]\n\nPip: only English", "English | Korean"},
        {"[A]\n\nno speaker | b", "Name:"},
        {"[A]\n? a | b\nPip: a | b", "second answer"},
        {"[A]\n\n? a | b", "second answer"},
        {"\n\n[A", "[Conversation]"},
        {"\n\nleft Mayor", "Name = Key"},
        {"\n\nleft Pip = MC", "twice"},
    };
    for (const auto& [source, problem] : cases) {
        try {
            StoryScript::Parse("right Pip = Rabbit\n" + source, "bad.story");
            // Parse should have thrown; this records the failure and lets the remaining cases run.
            ADD_FAILURE() << "accepted: " << source;
        } catch (const LoadError& error) {
            const std::string message = error.what();
            EXPECT_NE(message.find("bad.story:4"), std::string::npos) << message;
            EXPECT_NE(message.find(problem), std::string::npos) << message;
        }
    }
}

TEST(Stories, EveryConversationHasItsNumberOfLines) {
    std::map<std::string, int> lengths;
    for (const auto& [key, term] : ShippedTerms()) {
        if (IsCue(term)) ++lengths[key.substr(0, key.find('_'))];
    }
    // Comparing whole maps catches a missing conversation and an unlisted one as well as a wrong
    // count.
    EXPECT_EQ(lengths, ConversationLengths());
}

TEST(Stories, OpenWithSpeechAndUseOnlyNamedSpeakers) {
    const std::string cast = ReadFile(AssetPath("text/cast.toml"));
    for (const auto& [key, term] : ShippedTerms()) {
        if (!IsCue(term)) continue;
        const auto speakers = Split(term.English, '&').front();
        if (speakers == "Select") {
            // Cues count from 1, so this bars a choice from opening a conversation; a key ending
            // in _11 does not match.
            EXPECT_FALSE(key.ends_with("_1")) << key;
            continue;
        }
        // "Fade" has no name either, so no story can start or end on an empty page.
        for (const auto speaker : Split(speakers, '^')) {
            // The line break before the name and the equals sign after it demand a whole key, not
            // the tail of a longer one.
            EXPECT_NE(cast.find(fmt::format("\n{} = ", speaker)), std::string::npos) << key;
        }
    }
}

TEST(Stories, EveryTextIsPlainFitsItsBalloonAndIsSaidOnce) {
    std::set<std::string> said;
    for (const auto& [key, term] : ShippedTerms()) {
        if (IsCue(term)) continue;
        EXPECT_LE(CountCharacters(term.English), ENGLISH_BALLOON) << key;
        EXPECT_LE(CountCharacters(term.Korean), KOREAN_BALLOON) << key;
        for (const std::string& text : {term.English, term.Korean}) {
            EXPECT_EQ(text.find_first_of("<>"), std::string::npos) << key;
            // One set serves both languages and all the stories, so a text that reads the same in
            // English and Korean fails too.
            EXPECT_TRUE(said.insert(text).second) << key << " repeats: " << text;
        }
    }
}

TEST(Stories, NameSirCrumbAndPelkinOneWayEach) {
    constexpr std::string_view PELKIN = "펠킨";
    constexpr std::string_view PELKIN_SSI = "펠킨 씨";

    const auto terms = ShippedTerms();
    std::map<std::string, std::string> speakerOf;
    for (const auto& [key, term] : terms) {
        if (!IsCue(term)) continue;
        const auto parts = Split(term.English, '&');
        // The answers of a choice are put down to MC. Lines said together keep their joined name,
        // such as MC^Rabbit, and count as a speaker of their own.
        const std::string speaker = parts.front() == "Select" ? "MC" : std::string(parts.front());
        // The first two parts are the speaker and the side; text keys start at index 2, one for
        // speech and two for a choice.
        for (std::size_t i = 2; i < parts.size(); ++i) speakerOf[std::string(parts[i])] = speaker;
    }
    // Each speaker calls Pelkin one way: with 씨 always, or never.
    std::map<std::string, std::set<bool>> saysSsi;
    for (const auto& [key, term] : terms) {
        if (IsCue(term)) continue;
        EXPECT_EQ(term.Korean.find("용사님"), std::string::npos) << key << ": Sir Crumb is a knight, 기사님";
        const std::string_view korean = term.Korean;
        for (auto at = korean.find(PELKIN); at != std::string_view::npos; at = korean.find(PELKIN, at + 1)) {
            // Both forms found for one speaker leave two values in the set. A text that no cue
            // names makes at throw, which fails the test.
            saysSsi[speakerOf.at(key)].insert(korean.substr(at).starts_with(PELKIN_SSI));
        }
    }
    for (const auto& [speaker, forms] : saysSsi) EXPECT_EQ(forms.size(), 1U) << speaker << " says 펠킨 both ways";
}
