/*
 * Loads the tables and then the stories into one map while the service is constructed, and
 * afterwards only looks texts up. Both kinds of file go through Define, so a key must be unique
 * across all of them, and a clash throws out of the constructor.
 */
#include "foundation/text/Terms.h"

#include <toml++/toml.h>

#include "engine/core/Application.h"
#include "engine/core/Files.h"
#include "foundation/text/StoryScript.h"

Terms::Terms(std::string language) : Language(std::move(language)) {
    for (const auto& file : ListFiles(AssetPath("text"), ".toml")) LoadTable(file);
    for (const auto& file : ListFiles(AssetPath("text"), ".story")) {
        for (StoryTerm& term : StoryScript::Load(file)) {
            // Just the chosen language is moved into the map, so another language needs a new
            // Terms.
            Define(std::move(term.Key), std::move(Language == "ko" ? term.Korean : term.English), file, term.Line);
        }
    }
}

const std::string* Terms::Find(std::string_view key) const {
    const auto found = _texts.find(key);
    return found == _texts.end() ? nullptr : &found->second;
}

const std::string* Terms::FindForPointer(std::string_view key) const {
    static constexpr std::string_view MOUSE_WORDS = "_Mouse";
    if (const Application* application = Application::Find();
        application && application->LastPointer == ePointer::Mouse) {
        // A term without mouse words falls through to its plain text, so the suffixed key is
        // optional.
        if (const std::string* text = Find(std::string(key).append(MOUSE_WORDS))) return text;
    }
    return Find(key);
}

void Terms::LoadTable(const std::filesystem::path& file) {
    try {
        for (const auto& [key, entry] : toml::parse(ReadFile(file))) {
            const auto line = static_cast<int>(entry.source().begin.line);
            const auto text = entry.at_path(Language).value<std::string>();
            if (!text) throw LoadError(file, line, std::string(key.str()) + " has no text in " + Language);
            Define(std::string(key.str()), *text, file, line);
        }
    } catch (const toml::parse_error& error) {
        // Syntax errors become LoadError too, so a bad table reports its file and line as a bad
        // term does.
        throw LoadError(file, static_cast<int>(error.source().begin.line), error.description());
    }
}

void Terms::Define(std::string key, std::string text, const std::filesystem::path& file, int line) {
    // Checked first because emplace would quietly keep the earlier text.
    if (_texts.contains(key)) throw LoadError(file, line, key + " is already defined in another file");
    _texts.emplace(std::move(key), std::move(text));
}
