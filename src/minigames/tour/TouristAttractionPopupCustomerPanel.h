#pragma once

#include <vector>

#include "engine/scene/Component.h"

class CustomerData;
class Image;
class Prefab;
class Slider;
class Text;

/// One customer in the picker, with how fond of the town it is.
class TouristAttractionPopupCustomerPanelItem final : public Component {
public:
    const CustomerData* Data{};

    void UpdateVariableUI();
    void SetSelected(bool selected);

private:
    void Bind(Binder& bind) override;
    void OnClickItem();

    Image* img_BG{};
    Image* img_pictureFrame{};
    Image* img_icon{};
    Text* txt_intimacyLevel{};
    Text* txt_intimacyExp{};
    Slider* slider_intimacyExp{};
    Node* _imgCheck{};
};

/// Lets the player pick who goes on the tour.
class TouristAttractionPopupCustomerPanel final : public Component {
public:
    /// Null picks nobody.
    void SelectCustomer(TouristAttractionPopupCustomerPanelItem* item);

private:
    void Bind(Binder& bind) override;
    void OnEnable() override;
    void OnClickPlayGame();

    Prefab* _item{};
    Node* rt_parent{};
    Node* txt_description{};
    Node* btn_playGame{};
    std::vector<TouristAttractionPopupCustomerPanelItem*> _items;
    TouristAttractionPopupCustomerPanelItem* _selectedItem{};
};
