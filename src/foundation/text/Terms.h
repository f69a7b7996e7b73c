#pragma once

#include <filesystem>
#include <string>

#include "engine/core/Services.h"
#include "engine/core/Strings.h"

/// Every text of the game in one language, by key: the tables and the stories under assets/text.
class Terms final : public Service<Terms> {
public:
    /// "en" or "ko". A term defined twice, or lacking this language, throws LoadError.
    explicit Terms(std::string language);

    const std::string Language;

    /// Null for a missing term, which an empty one is not.
    const std::string* Find(std::string_view key) const;
    /// As Find, but where the last press came from a mouse, a term's words for a mouse if it has them.
    const std::string* FindForPointer(std::string_view key) const;

private:
    void LoadTable(const std::filesystem::path& file);
    void Define(std::string key, std::string text, const std::filesystem::path& file, int line);

    StringMap<std::string> _texts;
};
