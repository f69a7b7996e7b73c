/*
 * Formats the clock and the mole counter; the game must call a setter whenever its number changes.
 */
#include "minigames/moles/UIWhackAMole.h"

#include <fmt/format.h>

#include "engine/scene/Binder.h"
#include "engine/ui/Text.h"
#include "foundation/text/StrUtil.h"

REGISTER_COMPONENT(UIWhackAMole);

void UIWhackAMole::Bind(Binder& bind) {
    BIND(txt_remainingTime, txt_remainingSeeds);
}

void UIWhackAMole::SetTime(int seconds) {
    // 60 shows as 01:00, and 59 as 00:59.
    txt_remainingTime->SetText(fmt::format("{:02}:{:02}", seconds / 60, seconds % 60));
}

void UIWhackAMole::SetMoleCntTxt(int count) {
    txt_remainingSeeds->SetText(fmt::format("{} : {}", StrUtil::ToI2("WhackAMoleRule"), count));
}
