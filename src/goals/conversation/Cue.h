#pragma once

#include <optional>
#include <string>
#include <vector>

enum class eConversation;

enum class eDir { Left, Right, Both };

/// One line of a conversation's script: who speaks, on which side, and what they say.
struct Cue {
    /// One key, or two who speak together. None means that the player chooses.
    std::vector<std::string> Speakers;
    eDir Side = eDir::Left;
    /// For a choice, the two answers.
    std::string Text;
    std::string SecondText;

    static int CountIn(eConversation conversation);
    /// Lines count from 1. Empty for one that shows nothing: "Fade", or a missing or broken line.
    static std::optional<Cue> Read(eConversation conversation, int line);
    static std::optional<Cue> Parse(std::string_view cue);

    bool IsChoice() const { return Speakers.empty(); }
};
