#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "model/wealth/TownAbility.h"

class Button;
class Image;
class Text;

/// One town ability: its level, its effect now and next, and the button that buys the next.
class TownAbilityPopupItem final : public Component {
public:
    Event<> OnBought;

    void Init(eTownAbility ability);
    void UpdateVariableUI();

private:
    void Bind(Binder& bind) override;
    std::string EffectText(int addLevel) const;
    void OnClickLevelUp();
    void OnLevelUp();

    Image* img_icon{};
    Text* txt_name{};
    Text* txt_description{};
    Text* txt_effect{};
    Button* btn_levelUp{};
    Text* txt_cost{};
    eTownAbility _abilityType{};
};
