/*
 * Declares a row that stores just its track and colours, and reads lock, loop and selection afresh
 * on each repaint.
 */
#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Component.h"

class Button;
class Image;
class Slider;
class Text;
enum class eBGM;

/// One track: play it, or take it into or out of the loop.
class BGMListPopupItem final : public Component {
public:
    void Init(eBGM idx);
    void UpdateUI();

private:
    void Bind(Binder& bind) override;
    void Update() override;
    void OnClickPlay();
    void OnClickLoop();

    Image* img_BG{};
    Slider* slider_time{};
    Text* txt_name{};
    Text* txt_time{};
    Text* txt_openCondition{};
    Button* btn_play{};
    Node* btn_loop{};
    Node* img_loop{};
    Node* _lockObj{};
    Node* _pads{};
    // The three tints come from attributes read in Bind; locked wins over playing, and playing
    // over idle.
    Color _idleColor;
    Color _playingColor;
    Color _lockedColor;
    eBGM _bgmIdx{};
};
