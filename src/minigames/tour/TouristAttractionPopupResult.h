/*
 * Declares the panel that pays out a tour. Init sets the customer first, and the routines then
 * read it on later frames to draw the bar.
 */
#pragma once

#include <array>

#include "engine/scene/Component.h"
#include "model/facilities/TouristAttractionData.h"

class CustomerData;
class Image;
class Slider;
class Text;
class TouristItemIcon;

/// Pays an ended tour, and shows what it brought.
class TouristAttractionPopupResult final : public Component {
public:
    void Init();

private:
    void Bind(Binder& bind) override;
    void ShowRewardItem();
    // Takes the numbers from before the payment; those from after it are read from the customer.
    Routine ShowGain(float from, float need, bool levelsUp);
    Routine FillBar(float from, float to, float need);
    void SetExp(float exp, float need);

    Image* img_customer{};
    Node* img_heart{};
    Text* txt_intimacyLevel{};
    Text* txt_intimacyExp{};
    Slider* slider_intimacyExp{};
    Node* _itemsParent{};
    std::array<TouristItemIcon*, TouristInfoData::MAX_ITEM_CNT> _rewardItems{};
    // Not owned, and null until Init; SetExp reads it without a check.
    const CustomerData* _customerData{};
};
