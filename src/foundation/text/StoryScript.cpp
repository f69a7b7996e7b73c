/*
 * Reads a story one line at a time and turns its speeches and choices into terms. Speaker and
 * heading lines yield no terms: they set the state that later lines are resolved against, so a
 * speaker must be declared above the speech that names it, and a heading must come before the
 * first speech or choice. A speech adds its text and then the cue that names it, a choice adds two
 * answers and then their cue. The first mistake throws with the current line number, so no partial
 * list comes out.
 */
#include "foundation/text/StoryScript.h"

#include "engine/core/Files.h"

#include <fmt/format.h>

#include <sstream>
#include <utility>

namespace {

constexpr std::string_view LEFT = "Left";
constexpr std::string_view RIGHT = "Right";
constexpr std::string_view FIRST_ANSWER = "_Answer1";
constexpr std::string_view SECOND_ANSWER = "_Answer2";

/// What follows the prefix, when the line starts with it.
std::optional<std::string_view> After(std::string_view prefix, std::string_view line) {
    return line.starts_with(prefix) ? std::optional(line.substr(prefix.size())) : std::nullopt;
}

}  // namespace

StoryScript::StoryScript(std::filesystem::path file) : _file(std::move(file)) {}

std::vector<StoryTerm> StoryScript::Parse(std::string_view source, const std::filesystem::path& file) {
    StoryScript script(file);
    std::istringstream lines{std::string(source)};
    for (std::string line; std::getline(lines, line);) {
        // Counted before blank lines and # comments are skipped, so that the number matches the
        // line in the writer's file.
        ++script._line;
        script.ReadLine(Trim(line));
    }
    // A first answer at the end of the file has no later line to expose it, so the check is made
    // once more here.
    script.RequireNoOpenChoice();
    return std::move(script._terms);
}

std::vector<StoryTerm> StoryScript::Load(const std::filesystem::path& file) {
    return Parse(ReadFile(file), file);
}

void StoryScript::ReadLine(std::string_view line) {
    if (line.empty() || line.starts_with('#')) return;
    // Answers are taken before the open choice is checked, since a second answer is what may
    // follow a first one. Blank lines and comments may stand between the two.
    if (const auto answer = After("?", line)) {
        ReadAnswer(*answer);
        return;
    }
    RequireNoOpenChoice();
    if (const auto left = After("left ", line)) {
        ReadSpeaker(LEFT, *left);
    } else if (const auto right = After("right ", line)) {
        ReadSpeaker(RIGHT, *right);
    } else if (line.starts_with('[')) {
        ReadHeading(line);
    } else {
        ReadSpeech(line);
    }
}

void StoryScript::ReadSpeaker(std::string_view side, std::string_view declaration) {
    const auto parts = Split(declaration, '=');
    if (parts.size() != 2) Fail("expected 'Name = Key'");
    // The side is kept as a view, which holds because the callers pass LEFT or RIGHT, constants
    // that outlive the script.
    if (!_speakers.emplace(parts[0], Speaker{std::string(parts[1]), side}).second) {
        Fail(fmt::format("'{}' is declared twice", parts[0]));
    }
}

void StoryScript::ReadHeading(std::string_view line) {
    if (!line.ends_with(']') || line == "[]") Fail("expected '[Conversation]'");
    _conversation = line.substr(1, line.size() - 2);
    // Numbers restart under each heading, so a conversation name used twice gives the same keys
    // again. Parse lets that through, and Terms::Define throws on it.
    _cueCount = 0;
}

void StoryScript::ReadSpeech(std::string_view line) {
    // The first colon ends the names, so any later one belongs to the text. Without a colon the
    // whole line is split as names, and the check below rejects it.
    const auto colon = line.find(':');
    const auto names = Split(line.substr(0, colon), '&');
    if (colon == std::string_view::npos || names.empty() || names.size() > 2) Fail("expected 'Name: English | Korean'");

    const Speaker& first = FindSpeaker(names[0]);
    // Speakers with the keys Rabbit and Fox who talk together give "Rabbit^Fox&Both", and the
    // sides they were declared with go unused.
    const std::string who = names.size() == 1 ? fmt::format("{}&{}", first.Key, first.Side)
                                              : fmt::format("{}^{}&Both", first.Key, FindSpeaker(names[1]).Key);
    const std::string key = NextCueKey();
    const std::string textKey = AddText(key + "_Text", line.substr(colon + 1));
    AddCue(key, fmt::format("{}&{}", who, textKey));
}

void StoryScript::ReadAnswer(std::string_view texts) {
    if (!_openChoice) {
        _openChoice = NextCueKey();
        AddText(*_openChoice + std::string(FIRST_ANSWER), texts);
        return;
    }
    // Copied before the reset, which destroys the stored key.
    const std::string key = *_openChoice;
    _openChoice.reset();
    const std::string secondKey = AddText(key + std::string(SECOND_ANSWER), texts);
    AddCue(key, fmt::format("Select&{}&{}{}&{}", LEFT, key, FIRST_ANSWER, secondKey));
}

std::string StoryScript::NextCueKey() {
    if (_conversation.empty()) Fail("a line before the first [Conversation]");
    return fmt::format("{}_{}", _conversation, ++_cueCount);
}

void StoryScript::AddCue(const std::string& key, const std::string& cue) {
    // A cue is the same in both languages, so that Terms finds it whichever one it keeps.
    _terms.push_back({key, cue, cue, _line});
}

std::string StoryScript::AddText(std::string key, std::string_view texts) {
    const auto languages = Split(texts, '|');
    if (languages.size() != 2) Fail("expected 'English | Korean'");
    _terms.push_back({key, std::string(languages[0]), std::string(languages[1]), _line});
    return key;
}

const StoryScript::Speaker& StoryScript::FindSpeaker(std::string_view name) const {
    const auto found = _speakers.find(name);
    if (found == _speakers.end()) Fail(fmt::format("unknown speaker '{}'", name));
    return found->second;
}

void StoryScript::RequireNoOpenChoice() const {
    if (_openChoice) Fail("a choice needs a second answer");
}

void StoryScript::Fail(std::string_view problem) const {
    throw LoadError(_file, _line, problem);
}
