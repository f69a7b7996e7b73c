#pragma once

#include "engine/core/Strings.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// One term that a story file defines, and the line that it came from.
struct StoryTerm {
    std::string Key;
    std::string English;
    std::string Korean;
    int Line{};
};

/// Turns a writer's story file (see docs/cast.md) into the terms that conversations are played from.
class StoryScript {
public:
    /// Line 2 of [RabbitLv1] gives the cue RabbitLv1_2 = "Rabbit&Right&RabbitLv1_2_Text" and the text that it names.
    /// Throws LoadError on a mistake.
    static std::vector<StoryTerm> Parse(std::string_view source, const std::filesystem::path& file);
    static std::vector<StoryTerm> Load(const std::filesystem::path& file);

private:
    struct Speaker {
        std::string Key;
        std::string_view Side;
    };

    explicit StoryScript(std::filesystem::path file);

    void ReadLine(std::string_view line);
    void ReadSpeaker(std::string_view side, std::string_view declaration);
    void ReadHeading(std::string_view line);
    void ReadSpeech(std::string_view line);
    void ReadAnswer(std::string_view texts);

    std::string NextCueKey();
    void AddCue(const std::string& key, const std::string& cue);
    std::string AddText(std::string key, std::string_view texts);
    const Speaker& FindSpeaker(std::string_view name) const;
    void RequireNoOpenChoice() const;
    [[noreturn]] void Fail(std::string_view problem) const;

    std::filesystem::path _file;
    int _line{};
    StringMap<Speaker> _speakers;
    std::string _conversation;
    int _cueCount{};
    /// The cue key of a choice that still waits for its second answer.
    std::optional<std::string> _openChoice;
    std::vector<StoryTerm> _terms;
};
