/*
 * Shows short texts that follow a node of the town. The object itself tracks the target in
 * LateUpdate, while rt_content within it rises, punches and fades, so neither movement disturbs
 * the other. The animation starts in OnEnable.
 */
#include "town/widgets/UITextPool.h"

#include "engine/scene/Binder.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"

REGISTER_COMPONENT(UITextObj);
REGISTER_COMPONENT(UITextPool);

namespace {

constexpr float STEP_HEIGHT = 15;
constexpr float STEP_SECONDS = 0.3f;
constexpr float STAY_SECONDS = 1;
constexpr Vec2 PUNCH{0.2f};

}  // namespace

void UITextObj::Bind(Binder& bind) {
    BIND(rt_content, txt_exp);
}

void UITextObj::SetTargetTrs(Node& target, std::string text) {
    trs_target = &target;
    txt_exp->SetText(std::move(text));
    // Puts the text in place at once instead of leaving it at its old spot until the next
    // LateUpdate.
    LateUpdate();
}

void UITextObj::OnEnable() {
    rt_content->Position = Vec2{0};
    rt_content->Alpha = 0;
    // Rises to 15 and fades in by 0.3 seconds, stays until 1, then climbs to 30 and is gone at
    // 1.3.
    Tween::Sequence(*this)
        .Append(Tween::MoveLocalY(*rt_content, STEP_HEIGHT, STEP_SECONDS))
        .Join(Tween::Fade(*rt_content, 1, STEP_SECONDS))
        .Join(Tween::PunchScale(*rt_content, PUNCH, STEP_SECONDS, 1))
        .Insert(STAY_SECONDS, Tween::MoveLocalY(*rt_content, 2 * STEP_HEIGHT, STEP_SECONDS))
        .Insert(STAY_SECONDS, Tween::Fade(*rt_content, 0, STEP_SECONDS))
        .OnComplete([this] { SetActive(false); });
}

void UITextObj::LateUpdate() {
    // With no target the text stays where it is.
    if (trs_target) GetNode().SetWorldPosition(trs_target->WorldPosition());
}

void UITextPool::ShowText(Node& target, std::string text) {
    _pool.Get().SetTargetTrs(target, std::move(text));
}
