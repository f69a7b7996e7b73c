/*
 * Declares the power-saving popup along with what it must remember between calls: the camera's old
 * place, the countdown to the next move and the running hold.
 */
#pragma once

#include <array>

#include "presentation/popups/Popup.h"

class DateTime;
class Image;
class Text;

/// The dark screen that lets the town earn on little power, until its button is held.
class SavingPopup final : public Popup {
private:
    static constexpr int SECONDS_BETWEEN_MOVES = 120;

    void Bind(Binder& bind) override;
    void OnShown() override;
    void OnHidden() override;
    void UpdateVariableUI(DateTime cur);
    void MoveBlock();
    void PressDownReturnToGame();
    void PressUpReturnToGame();
    Routine CountDown();
    void ShowHoldTime(float seconds);

    Node* rt_objs{};
    Text* txt_day{};
    Text* txt_time{};
    Text* txt_battery{};
    Text* txt_cash{};
    Text* txt_notPickedUpCash{};
    Text* txt_returnToGame{};
    Image* img_returnToGameFill{};
    // Offsets in the order they are taken. MoveBlock rotates the array, so the first entry is the
    // next one due.
    std::array<Vec2, 4> _objsPoses{{{5, 5}, {5, -5}, {-5, -5}, {-5, 5}}};
    Vec2 _mainCameraPos{0};
    int _moveRemainedTime = SECONDS_BETWEEN_MOVES;
    // Kept so that letting go of the button can stop the countdown.
    TaskHandle cor_pressReturnToGame;
};
