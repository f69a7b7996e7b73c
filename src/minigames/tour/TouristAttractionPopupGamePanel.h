/*
 * Declares the board's state, which Init resets for every game. The tile index and the map of
 * items drive the moves, while the list of taken items is what the finished tour is recorded with.
 */
#pragma once

#include <array>
#include <map>
#include <vector>

#include "engine/scene/Component.h"
#include "model/facilities/TouristAttractionData.h"

class CharacterCamera;
class Image;
class TourGauge;
class TouristItemIcon;

/// The board before a tour: the customer hops by the gauge, and takes the items on which it stops.
class TouristAttractionPopupGamePanel final : public Component {
public:
    void Init(eCustomer customer);

private:
    static constexpr size_t ITEM_CNT = TouristInfoData::MAX_ITEM_CNT;

    void Bind(Binder& bind) override;
    void LayItems();
    Routine GameStartDirect();
    void OnClickMove();
    Routine Move(int steps);
    void GetItem(TouristItemIcon& item);
    Routine FinishEffect();
    Vec2 StandingPlace(int tile) const;

    // In walking order: index 0 is the start and the last one is the goal.
    std::vector<Node*> _tiles;
    std::array<TouristItemIcon*, ITEM_CNT> _touristItems{};
    std::array<Node*, ITEM_CNT> rt_itemPoses{};
    CharacterCamera* _piece{};
    TourGauge* _gage{};
    Image* img_box{};

    eCustomer _customer = eCustomer::None;
    int _curTileIdx = 0;
    // Items still lying on the board, by tile index; a taken one is removed.
    std::map<int, TouristItemIcon*> _itemsOnTiles;
    std::vector<eTouristItem> _getItems;
};
