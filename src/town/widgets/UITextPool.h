#pragma once

#include <string>

#include "town/widgets/WidgetPool.h"

class Text;

/// A short text that rides along with something in the town, then fades.
class UITextObj final : public PoolingObj {
public:
    void SetTargetTrs(Node& target, std::string text);

private:
    void Bind(Binder& bind) override;
    void OnEnable() override;
    void LateUpdate() override;

    Node* rt_content{};
    Text* txt_exp{};
    Handle<Node> trs_target;
};

/// Shows texts that follow things in the town.
class UITextPool final : public WidgetPool<UITextObj> {
public:
    void ShowText(Node& target, std::string text);
};
