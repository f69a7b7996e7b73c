/*
 * Checks how a DrawList groups quads into draw calls, and when a call samples the smaller levels
 * of its page. Both tests list their quads in tables and read the result from Calls. The textured
 * quads take a quarter of a 256-texel page each way, so their placing on screen decides how many
 * texels fall on a pixel.
 */
#include "engine/render/DrawList.h"

#include <gtest/gtest.h>

#include "engine/render/Texture.h"

namespace {

constexpr Rect SCREEN{Vec2{0}, Vec2{1000}};

// For a picture, a size of 64 takes one texel a pixel, 50 takes 1.28 and 16 takes 4, which wants
// the smaller levels.
Quad At(float size, Quad::eKind kind = Quad::eKind::Picture, std::array<std::uint8_t, 4> effects = {}) {
    return {
        .Place = Cover({Vec2{10}, Vec2{10 + size}}), .Uv = {Vec2{0}, Vec2{0.25f}}, .Effects = effects, .Kind = kind};
}

TEST(DrawList, CutsACallWhereThePageTheShaderOrTheLevelSampledChanges) {
    // A quarter of a page of 256 texels: 64 of them a side.
    Texture a{.Size = {256, 256}, .File = "a.qoi"};
    Texture b{.Size = {256, 256}, .File = "b.qoi"};
    Texture font{.Size = {256, 256}, .Channels = 1};
    using S = DrawList::eShader;
    struct Case {
        Quad Drawn;
        Texture* Page;
        // True where the quad cannot join the call before it. An Additive quad follows a Picture
        // without a cut, and so do quads whose effects differ only in their values.
        bool StartsCall;
        S Shader;
        bool IsMipmapped;
    };
    const std::vector<Case> cases{
        {At(64), &a, true, S::Picture, false},
        {At(64, Quad::eKind::Additive), &a, false, S::Picture, false},
        {At(50), &a, false, S::Picture, false},
        {At(64), &b, true, S::Picture, false},
        {At(16), &b, true, S::Picture, true},
        {At(16), &b, false, S::Picture, true},
        {At(64, Quad::eKind::Picture, {0, 0, 0, 255}), &b, true, S::Effects, false},
        {At(64, Quad::eKind::Additive, {255, 0, 0, 0}), &b, false, S::Effects, false},
        {At(64, Quad::eKind::Plain), nullptr, true, S::Plain, false},
        {At(64, Quad::eKind::Plain), nullptr, false, S::Plain, false},
        {At(8, Quad::eKind::Glyph, {128}), &font, true, S::Glyph, false},
        {At(64, Quad::eKind::Dial), &a, true, S::Dial, false},
        {At(64), &a, true, S::Picture, false},
    };
    DrawList list;
    list.Begin(SCREEN);
    std::size_t calls = 0;
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Case& each = cases[i];
        list.Add(each.Drawn, each.Page, WHITE);
        calls += each.StartsCall ? 1 : 0;
        // Asserted rather than expected, since the checks below read the last call and would
        // compare the wrong one if the count were off.
        ASSERT_EQ(list.Calls.size(), calls) << "quad " << i;
        const DrawList::Call& call = list.Calls.back();
        EXPECT_EQ(call.Textures[0], each.Page) << "quad " << i;
        EXPECT_EQ(call.Shader, each.Shader) << "quad " << i;
        EXPECT_EQ(call.IsMipmapped, each.IsMipmapped) << "quad " << i;
    }
    EXPECT_EQ(list.Quads.size(), cases.size());
}

TEST(DrawList, SamplesTheFirstLevelOnlyWhereEveryPixelTakesAtMostAboutOneTexelAndThreeQuarters) {
    Texture page{.Size = {256, 256}, .File = "page.qoi"};
    struct Case {
        Affine Place;
        bool IsMipmapped;
    };
    // The quad's 64 texels a side, squeezed, turned and leant.
    const std::vector<Case> cases{
        {Affine::From(Vec2{100}, 0, Vec2{64}), false},  {Affine::From(Vec2{100}, 0, Vec2{40}), false},
        {Affine::From(Vec2{100}, 0, Vec2{36}), true},   {Affine::From(Vec2{100}, 0, Vec2{64, 36}), true},
        {Affine::From(Vec2{100}, 30, Vec2{40}), false}, {Affine::From(Vec2{100}, 45, Vec2{36}), true},
        {Affine::From(Vec2{100}, 0, Vec2{128}), false}, {Cover({Vec2{100}, Vec2{164}}, 1.5f), true},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        DrawList list;
        list.Begin(SCREEN);
        list.Add({.Place = cases[i].Place, .Uv = {Vec2{0}, Vec2{0.25f}}}, &page, WHITE);
        ASSERT_EQ(list.Calls.size(), 1u);
        EXPECT_EQ(list.Calls[0].IsMipmapped, cases[i].IsMipmapped) << "case " << i;
    }
}

}  // namespace
