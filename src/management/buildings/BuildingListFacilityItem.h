/*
 * Declares the card that shows and sells a single facility through the hooks of BuildingListItem.
 */
#pragma once

#include <string>

#include "management/buildings/BuildingListItem.h"

class BigValue;
class FacilityData;
class Image;
class Text;

/// The card of one facility.
class BuildingListFacilityItem final : public BuildingListItem {
public:
    bool IsBuilt() const override;
    BigValue PurchaseCost() const override;

    // Not owned. It must be set before the card is activated, since Fill and the state queries
    // dereference it without a check.
    FacilityData* Data{};

private:
    void Bind(Binder& bind) override;
    void Fill() override;
    bool IsOnOffer() const override;
    std::string ConditionText() const override;
    void Purchase() override;

    Image* img_icon{};
    Text* txt_facilityName{};
    Text* txt_facilityDescription{};
};
