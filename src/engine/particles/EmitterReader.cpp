/*
 * Fills an EmitterRecipe from an element's attributes, each matched by name to one field.
 * Attributes left out keep the defaults of EmitterStyle, and an unknown name, a blank text or a
 * bad value ends in Element::Fail.
 */
#include "engine/particles/EmitterReader.h"

#include "engine/render/Sprite.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Element.h"

namespace {

using ::ParseAttribute;

// Reads both bounds as a Vec2, x for Min and y for Max. The using declaration above is needed
// because this overload would otherwise hide the global ones.
bool ParseAttribute(std::string_view text, Spread& spread) {
    Vec2 bounds{0};
    const bool parsed = ParseAttribute(text, bounds);
    spread = {bounds.x, bounds.y};
    return parsed;
}

/// False for an unknown name or a bad value.
bool ReadAttribute(std::string_view name, std::string_view text, EmitterRecipe& recipe) {
    // The name is compared first, so only the matching field is parsed. A bad value matches none
    // of the later names either and so ends as false.
    const auto is = [&](std::string_view wanted, auto& field) { return name == wanted && ParseAttribute(text, field); };
    EmitterStyle& style = recipe.Style;
    if (name == "part") {
        recipe.Part = text;
        return true;
    }
    return is("image", recipe.Picture) || is("colors", style.Colors) || is("delay", style.Delay) ||
           is("burst", style.Burst) || is("rate", style.Rate) || is("duration", style.Duration) ||
           is("loop", style.Loop) || is("offset", style.Offset) || is("area", style.Area) ||
           is("radius", style.Radius) || is("life", style.Life) || is("heading", style.Heading) ||
           is("speed", style.Speed) || is("size", style.Size) || is("rotation", style.Rotation) ||
           is("spin", style.Spin) || is("gravity", style.Gravity) || is("drag", style.Drag) || is("sway", style.Sway) ||
           is("aim", style.Aim) || is("grow", style.Grow) || is("fade", style.Fade);
}

}  // namespace

EmitterRecipe ReadEmitter(const Element& element) {
    EmitterRecipe recipe;
    for (const auto& [name, text] : element.Attributes) {
        if (Trim(text).empty() || !ReadAttribute(name, text, recipe)) {
            element.Fail(fmt::format("an emitter cannot have {}=\"{}\"", name, text));
        }
    }
    // ParticleSystem::Draw dereferences the picture without a check, so a recipe must not leave
    // here without one.
    if (!recipe.Picture) element.Fail("an emitter needs an image");
    return recipe;
}
