#pragma once

#include "engine/ui/Text.h"
#include "foundation/text/Terms.h"

/// Lets the layouts look up the game's terms.
class LayoutTerms final : public TermSource {
public:
    std::optional<std::string> Lookup(std::string_view key) const override {
        const std::string* text = Terms::Instance().FindForPointer(key);
        return text ? std::optional(*text) : std::nullopt;
    }
};
