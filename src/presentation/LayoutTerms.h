#pragma once

#include "engine/core/Application.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Text.h"
#include "foundation/text/Terms.h"

/// Lets the layouts look up the game's terms.
class LayoutTerms final : public Tracked, public TermSource {
public:
    /// The words in sight follow the pointer: a mouse's "click" becomes a finger's "tap" as soon as it touches.
    LayoutTerms() {
        Application::Instance().OnPointerChanged.Add(this, [] {
            Scene* scene = Scene::Find();
            if (!scene) return;
            for (Node* node : scene->Root().Subtree()) {
                if (Text* text = node->Get<Text>(); text && node->IsActive()) text->ReadTerm();
            }
        });
    }

    std::optional<std::string> Lookup(std::string_view key) const override {
        const std::string* text = Terms::Instance().FindForPointer(key);
        return text ? std::optional(*text) : std::nullopt;
    }
};
