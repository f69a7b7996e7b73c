#pragma once

#include <optional>

#include "engine/animation/Puppet.h"
#include "engine/core/Event.h"
#include "engine/render/Graphic.h"

struct Sprite;

/// An animated character: `<node is="Figure" figure="Fox" state="0" face-right="true"/>`. It stands on its node's
/// origin; as a widget with a size it is a live portrait, as tall as the widget. It keeps its state while hidden.
class Figure : public Graphic {
public:
    /// Towards white, from 0 to 1.
    float Flash = 0;
    /// The event of a clip that has just ended, such as "OffHit".
    Event<std::string_view> OnClipEvent;

    /// Starts afresh in state 0, unless it is that figure already. An empty name shows nothing; an unknown one throws.
    void SetFigure(std::string_view name);
    const std::string& FigureName() const { return _name; }

    // These need a figure. docs/figures.md lists the states, triggers, clips and slots.
    void SetState(int state) { Live().SetState(state); }
    int State() const { return Live().State(); }
    void SetTrigger(const std::string& trigger) { Live().SetTrigger(trigger); }
    void Play(const std::string& clip) { Live().Play(clip); }
    /// The pace of its walk; 1 is as drawn.
    void SetSpeed(float speed) { Live().SetSpeed(speed); }
    /// Null brings back the figure's own picture.
    void SetSlot(std::string_view slot, const Sprite* sprite);
    void FaceRight(bool right) { Live().FaceRight(right); }
    bool FacesRight() const { return Live().FacesRight(); }

    void Draw(Painter& painter) override;

protected:
    void Bind(Binder& bind) override;

private:
    Puppet& Live() { return _puppet ? *_puppet : NoFigure(); }
    const Puppet& Live() const { return _puppet ? *_puppet : NoFigure(); }
    [[noreturn]] static Puppet& NoFigure();

    void Update() override;

    std::string _name;
    std::optional<Puppet> _puppet;
};
