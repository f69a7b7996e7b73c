#include "town/balloons/UICustomerBalloonController.h"

#include <algorithm>
#include <utility>

#include "engine/render/Display.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Prefab.h"
#include "presentation/hud/KeepClear.h"
#include "presentation/hud/UIMain.h"
#include "presentation/hud/UIWealth.h"
#include "town/balloons/UICustomerBalloonItem.h"
#include "town/balloons/UICustomerSpeechItem.h"

REGISTER_COMPONENT(UICustomerBalloonController);

namespace {

/// Hidden by a fade of the whole HUD, as for a mini-game.
bool IsSeen(const Node& node) {
    if (!node.IsActive()) return false;
    for (const Node* at = &node; at; at = at->Parent()) {
        if (at->Alpha <= 0) return false;
    }
    return true;
}

}  // namespace

void UICustomerBalloonController::Bind(Binder& bind) {
    Prefab* _balloonPrefab{};
    Prefab* _speechPrefab{};
    BIND(_balloonPrefab, _speechPrefab);
    _balloonPool.Init(*_balloonPrefab, *_balloonPrefab->GetNode().Parent());
    _speechPool.Init(*_speechPrefab, *_speechPrefab->GetNode().Parent());
}

UICustomerBalloonItem& UICustomerBalloonController::SetCustomer(Customer& customer, const Node& balloonPos,
                                                                const Sprite* icon, float delay, Action hideEvent) {
    UICustomerBalloonItem& item = _balloonPool.Get();
    item.SetItem(customer, balloonPos, icon, delay, std::move(hideEvent));
    return item;
}

void UICustomerBalloonController::ShowSpeech(const Node& balloonPos, std::string content, float delay) {
    _speechPool.Get().SetItem(balloonPos, std::move(content), delay);
}

void UICustomerBalloonController::LateUpdate() {
    // Every frame: the two lists keep their room, and the pools are walked in place.
    _placed.clear();
    if (_balloonPool.CountActive() + _speechPool.CountActive() == 0) return;
    FindCoveredByHud();
    _balloonPool.ForEachActive([this](UICustomerBalloonItem& item) { item.Place(_covered, _placed); });
    _speechPool.ForEachActive([this](UICustomerSpeechItem& item) { item.Place(_covered, _placed); });
}

void UICustomerBalloonController::FindCoveredByHud() {
    // The HUD is built with the scene and never changes its pieces, only shows and hides them.
    if (!std::exchange(_bFoundHud, true)) {
        for (Node* root : {&UIMain::Instance().GetNode(), &UIWealth::Instance().GetNode()}) {
            for (Node* node : root->Subtree()) {
                if (node->Get<KeepClear>()) _keptClear.emplace_back(node);
            }
        }
    }
    // Each piece reaches to its edge of the screen, so that what slips under it comes out on the inner side.
    const float height = Display::Instance().Size.y;
    _covered.clear();
    for (const Handle<Node>& node : _keptClear) {
        if (!node || !IsSeen(*node)) continue;
        Rect rect = node->WorldRect();
        if (rect.Center().y < height / 2) {
            rect.Min.y = std::min(rect.Min.y, 0.f);
        } else {
            rect.Max.y = std::max(rect.Max.y, height);
        }
        _covered.push_back(rect);
    }
}
