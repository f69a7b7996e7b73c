/*
 * Answers the base card's questions for a single FloorStoreData and adds a SitePicture and the
 * floor's texts to the common card.
 */
#pragma once

#include <string>

#include "management/buildings/BuildingListItem.h"

class BigValue;
class FloorStoreData;
class Image;
class SitePicture;
class Text;

/// The card of one floor of one site.
class BuildingListBuildingItem final : public BuildingListItem {
public:
    bool IsBuilt() const override;
    BigValue PurchaseCost() const override;

    // Not owned; the list sets it right after making the card, before activating it.
    FloorStoreData* FSData{};

private:
    void Bind(Binder& bind) override;
    void Fill() override;
    // Kept apart from IsBuilt: the list opens by IsBuilt, while the purchase button follows this
    // answer.
    bool IsBought() const override;
    bool IsOnOffer() const override;
    std::string ConditionText() const override;
    void Purchase() override;
    std::string Description() const;

    SitePicture* img_mold{};
    Image* img_name{};
    Text* txt_siteName{};
    Text* txt_floorName{};
    Text* txt_siteDescription{};
    Text* txt_constructionTime{};
};
