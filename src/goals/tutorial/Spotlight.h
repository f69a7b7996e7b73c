#pragma once

#include <array>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

/// Darkens and blocks all of the screen but one target, at which a hand points. It follows the target as that moves.
///
/// It steps aside for a popup or a conversation that the target is not part of, or the player could close neither.
class Spotlight final : public Component {
public:
    /// At the first node of this name that is active at or below `scope`; with no name, at `scope` itself.
    /// While there is none, it only covers the screen.
    void SetBlind(Node& scope, std::string_view name = {});
    /// Nothing shows, and nothing can be touched.
    void ShowBigBlind();
    /// Gives the screen back.
    void HideBlind();

    bool IsCovering() const { return _bCovering; }
    Node* Target() const;
    /// In screen pixels.
    std::optional<Rect> TargetArea() const;

private:
    void Bind(Binder& bind) override;
    void LateUpdate() override;
    bool IsInterrupted() const;
    void Surround(const Rect& area);
    void RoundCorners(const Rect& area);

    Node* img_bigBlind{};
    Node* _highlight{};
    std::array<Node*, 4> rt_blinds{};
    Node* img_hole{};
    Node* rt_hand{};

    Handle<Node> _scope;
    std::string _name;
    bool _bCovering = false;
};
