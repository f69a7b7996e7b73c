#pragma once

#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/loop/FrameLoop.h"
#include "engine/scene/Element.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TreeBuilder.h"

/// The engine alone, on a screen where a canvas unit is a pixel.
class SceneFixture : public testing::Test {
protected:
    SceneFixture() {
        AddEngineServices(_services, {1920, 1080}, Audio::eOutput::Silent);
        _top = &_services.Add<Scene>().Root().AddChild();
    }

    Node& Show(std::string_view xml) {
        Node& layer = TreeBuilder::Build(Layouts::Instance().Parse(xml, "test.xml"), *_top);
        layer.SetActive(true);
        Frames(1);
        return layer;
    }

    Node& Named(std::string_view name) { return *_top->Find(name); }

    static void Frames(int count) {
        while (count-- > 0) RunFrame(TICKS_PER_SECOND / 60);
    }

    /// Press and release arrive together, as a quick click's do.
    static void Click(Vec2 at) {
        Input::Instance().Press(0, at);
        Input::Instance().Release(0, at);
        Frames(2);
    }

    Services _services;
    Node* _top{};
};
