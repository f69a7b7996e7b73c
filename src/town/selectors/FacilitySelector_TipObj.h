#pragma once

#include "town/selectors/FacilitySelector.h"

class Text;

/// The tip jar's selector, which shows what the jar holds and empties it.
class FacilitySelector_TipObj final : public FacilitySelector {
public:
    void OnClickSelector() override;
    void OnDeselect() override;

private:
    void Bind(Binder& bind) override;
    void UpdateVariableUI();
    void OnClickGetCash();

    Text* txt_cash{};
};
