#pragma once

#include <vector>

#include "engine/scene/Component.h"

class FacilityData;
class FacilitySelector;
enum class eFacility;

/// A facility in the town. It shows once it is built, and passes taps to its selector.
class Facility : public Component {
public:
    /// The layout's `type` says which facility this is.
    virtual void Init();
    /// Shows it as its record stands.
    virtual void CheckOpened();
    virtual void OnSense();
    virtual void SetSkin() {}

    /// Celebrates its purchase.
    void ShowCreateEffect();
    void SetSelector(FacilitySelector* selector) { _selector = selector; }

    eFacility Type{};
    FacilityData* Record{};
    Node* trs_selectorPos{};
    /// Runs when the build effect starts, and after a tap.
    Action _tutorialAction;

protected:
    void Bind(Binder& bind) override;
    /// Once, when it first shows.
    virtual void OnOpened() {}
    virtual void FinishShowCreateEffectEvent() {}

    Node* _content{};
    FacilitySelector* _selector{};

private:
    void GrowIn();

    /// What stands on the plot until it is built, if anything.
    Node* _placeholder{};
    /// The parts that wait to grow in, each with its full scale.
    std::vector<std::pair<Node*, Vec2>> trs_srs;
    bool _bCheckOpened = false;
};
