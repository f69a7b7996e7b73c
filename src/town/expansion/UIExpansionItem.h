#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "model/conditions/OpenCondition.h"

class Image;
class Text;

/// The sign before a grove. A tap on it offers to clear the grove, or tells what that takes.
class UIExpansionItem final : public Component {
public:
    void Init(std::vector<OpenCondition> conditions) { _conditions = std::move(conditions); }
    void CheckBtn();

private:
    void Bind(Binder& bind) override;
    void OnClickLock();
    void OnClickExpansionLock();
    void OnClickItem();

    Image* img_sign{};
    Node* _particleEffect{};
    Node* btn_expansion{};
    Node* btn_expansionLock{};
    Text* txt_expansionLock{};
    std::vector<OpenCondition> _conditions;
    bool _bBtnActiveOn = false;
    bool _bPlayFocusing = false;
};
