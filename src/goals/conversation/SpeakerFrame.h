#pragma once

#include <string_view>

#include "engine/scene/Component.h"

class CharacterCamera;
class Text;

/// One side's portrait and name.
class SpeakerFrame final : public Component {
public:
    void Show(std::string_view speaker);
    /// Whoever only listens stands back in the shade.
    void SetSpeaking(bool speaking);

private:
    void Bind(Binder& bind) override;

    CharacterCamera* _portrait{};
    Text* txt_characterName{};
};
