/*
 * Puts a Puppet on a scene node: markup or code names the figure, Update advances it and raises
 * the events of ended clips, and Draw paints its pieces. The puppet exists only while a figure is
 * set, and calls that need one go through Live, which throws without it. SetFigure therefore comes
 * before states, slots or facing.
 */
#include "engine/animation/Figure.h"

#include "engine/animation/FigureLibrary.h"
#include "engine/core/Random.h"
#include "engine/render/Painter.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Binder.h"

REGISTER_COMPONENT(Figure);

namespace {

// In art units: the room that a portrait gives a figure, how far above its floor that stands, and the furthest that
// anything reaches.
constexpr float PORTRAIT_HEIGHT = 132;
constexpr float PORTRAIT_FLOOR = 6;
constexpr float REACH = 180;

constexpr float LONGEST_HEAD_START = 2;

}  // namespace

Puppet& Figure::NoFigure() {
    throw std::logic_error("that needs a figure, and none is set");
}

void Figure::Bind(Binder& bind) {
    bind.Attribute("color", Tint);
    std::string name;
    if (!bind.Attribute("figure", name)) return;
    if (!FigureLibrary::Instance().FindModel(name)) bind.Fail("there is no figure '" + name + "'");
    SetFigure(name);
    // These follow SetFigure, because they act on the puppet that it makes.
    if (int state = 0; bind.Attribute("state", state)) SetState(state);
    if (bool right = false; bind.Attribute("face-right", right)) FaceRight(right);
}

void Figure::SetFigure(std::string_view name) {
    if (name == _name) return;
    const FigureModel* model = FigureLibrary::Instance().FindModel(name);
    if (!model && !name.empty()) throw std::out_of_range("there is no figure '" + std::string(name) + "'");
    _name = name;
    // A new figure gets a new puppet, so the old one's state, slots, speed and facing are all
    // dropped.
    _puppet.reset();
    if (!model) return;
    Generator chance(StringHash{}(name) + static_cast<size_t>(FrameClock::Instance().Frame()));
    _puppet.emplace(*model, chance.Range(0.f, LONGEST_HEAD_START));
}

void Figure::SetSlot(std::string_view slot, const Sprite* sprite) {
    // The empty string is what Puppet takes as "no override".
    Live().SetSlot(slot, sprite ? sprite->Name : std::string());
}

void Figure::Update() {
    if (!_puppet) return;
    if (const std::string_view event = _puppet->Advance(DeltaTime()); !event.empty()) OnClipEvent.Raise(event);
}

void Figure::Draw(Painter& painter) {
    Affine place = Affine::From(Vec2{0}, 0, Vec2{painter.Unit});
    // A widget 264 high draws the figure at scale 2, since a portrait is 132 art units high. A
    // node without a size uses the painter's unit at its origin.
    if (const Rect frame = GetNode().LocalRect(); !frame.IsEmpty()) {
        place =
            Affine::From(frame.At({0.5f, PORTRAIT_FLOOR / PORTRAIT_HEIGHT}), 0, Vec2{frame.Size().y / PORTRAIT_HEIGHT});
    }
    // Tests a square of 360 art units around the origin, before any bone is posed.
    if (!_puppet || !painter.IsVisible(place * Rect{Vec2{-REACH}, Vec2{REACH}})) return;

    const Paint paint{.Tint = Tint, .Flash = Flash};
    _puppet->ForEachPiece(
        place, [&](std::string_view sprite, const Affine& piece) { painter.Draw(*Sprite::Get(sprite), piece, paint); });
}
