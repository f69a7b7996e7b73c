/*
 * Offers a display that its owner fills in two calls, SetNames for the captions and Show for the
 * numbers, so it needs no knowledge of what is being levelled.
 */
#pragma once

#include <cstdint>
#include <string>

#include "engine/scene/Component.h"
#include "foundation/amounts/BigValue.h"

class Button;
class Text;

/// A level and a fee, now and next, over a level-up button that follows the wallet.
class LevelSheet final : public Component {
public:
    struct Figures {
        std::int64_t Level;
        // Joined directly to the front of both fees, so any space between must be part of it.
        std::string FeeIcon;
        BigValue Fee;
        BigValue NextFee;
        BigValue Cost;
    };

    void SetNames(std::string level, std::string fee);
    void Show(const Figures& figures);

private:
    void Bind(Binder& bind) override;
    void OnEnable() override;
    void OnDisable() override;
    void CheckCanLevelUp();

    Text* txt_levelName{};
    Text* txt_feeName{};
    Text* txt_prevLevel{};
    Text* txt_nextLevel{};
    Text* txt_prevFee{};
    Text* txt_nextFee{};
    Text* txt_feeGap{};
    Text* txt_levelCost{};
    Button* btn_levelUp{};
    Node* _levelUpBtnNotice{};
    // The price from the last Show, kept so that a cash update can be judged without new figures.
    BigValue _cost;
};
