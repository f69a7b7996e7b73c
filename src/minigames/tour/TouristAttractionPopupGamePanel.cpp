/*
 * Runs the board game that decides what a customer packs for a tour. Init resets the board and
 * lays the items, and a routine starts the gauge after the opening jump. Each click stops the
 * gauge and starts Move, which hops, takes an item if there is one, and starts the gauge again.
 * Reaching the last tile leads to FinishEffect instead, which records the tour and passes control
 * to the popup.
 */
#include "minigames/tour/TouristAttractionPopupGamePanel.h"
#include "engine/ui/Canvas.h"

#include <numeric>

#include "engine/core/Random.h"
#include "engine/render/Image.h"
#include "engine/scene/Binder.h"
#include "engine/tween/Tween.h"
#include "minigames/tour/TourGauge.h"
#include "minigames/tour/TourItems.h"
#include "minigames/tour/TouristAttractionPopup.h"
#include "minigames/tour/TouristItemIcon.h"
#include "presentation/camera/CharacterCamera.h"
#include "presentation/sound/SoundMgr.h"

REGISTER_COMPONENT(TouristAttractionPopupGamePanel);

namespace {

constexpr float HOP_HEIGHT = 40;
constexpr float HOP_SECONDS = 0.5f;
constexpr float COLLECT_HEIGHT = 200;
constexpr float PACK_HEIGHT = 140;

/// So many of the list at random, in the order that they had.
template <class T>
std::vector<T> Survivors(std::vector<T> list, size_t count) {
    while (list.size() > count) list.erase(list.begin() + Random::Range(0, static_cast<int>(list.size())));
    return list;
}

}  // namespace

void TouristAttractionPopupGamePanel::Bind(Binder& bind) {
    BIND(_tiles, _touristItems, rt_itemPoses, _piece, _gage, img_box);
    BIND_HANDLER(OnClickMove);
}

Vec2 TouristAttractionPopupGamePanel::StandingPlace(int tile) const {
    // Raised by half the piece's height above the tile's position.
    return _tiles[tile]->Position + Vec2{0, _piece->GetNode().Size().y / 2};
}

void TouristAttractionPopupGamePanel::Init(eCustomer customer) {
    _customer = customer;
    _curTileIdx = 0;
    _getItems.clear();
    _gage->Reset();
    _piece->ShowCharacter(customer);
    _piece->FaceRight(true);
    _piece->GetNode().Position = StandingPlace(0);
    LayItems();
    img_box->SetSprite("tour/case-open");
    SoundMgr::Instance().PlaySFX(eSFX::TouristStart);
    Run(GameStartDirect());
}

void TouristAttractionPopupGamePanel::LayItems() {
    // Both lists keep their order, so items earlier in the enum lie nearer the start. There must
    // be at least as many items as chosen tiles, because items[i] is not checked.
    const std::vector<eTouristItem> items = Survivors(EnumValues<eTouristItem>(), ITEM_CNT);
    // The first and last tiles stay free of items. With 12 tiles the candidates are 1 to 10; a
    // board of fewer than two tiles would make the unsigned size wrap.
    std::vector<int> innerTiles(_tiles.size() - 2);
    std::iota(innerTiles.begin(), innerTiles.end(), 1);

    _itemsOnTiles.clear();
    for (size_t i = 0; const int tile : Survivors(innerTiles, ITEM_CNT)) {
        TouristItemIcon& piece = *(_itemsOnTiles[tile] = _touristItems[i]);
        piece.GetNode().Position = _tiles[tile]->Position + Vec2{0, 45};
        piece.ShowOnBoard(items[i], 0.3f * static_cast<float>(i));
        ++i;
    }
}

Routine TouristAttractionPopupGamePanel::GameStartDirect() {
    _piece->SetJumpAnim();
    co_await Seconds(1.9);
    _piece->SetAnim(true);
    _gage->Start();
}

void TouristAttractionPopupGamePanel::OnClickMove() {
    // The gauge stands still during the opening and during a move, so clicks are ignored then and
    // two moves cannot overlap.
    if (_gage->IsRunning()) Run(Move(_gage->Stop()));
}

Routine TouristAttractionPopupGamePanel::Move(int steps) {
    const int goal = static_cast<int>(_tiles.size()) - 1;
    _piece->SetAnim(false);
    // Steps beyond the last tile are dropped: a 3 rolled one tile before the goal makes a single
    // hop.
    for (; steps > 0 && _curTileIdx < goal; --steps) {
        SoundMgr::Instance().PlaySFX(eSFX::CardTouch);
        Tween::JumpLocal(_piece->GetNode(), StandingPlace(++_curTileIdx), HOP_HEIGHT, 1, HOP_SECONDS);
        co_await Seconds(HOP_SECONDS);
    }
    _piece->SetAnim(true);
    if (_curTileIdx == goal) {
        co_await FinishEffect();
        co_return;
    }
    // Only the tile where the move ends gives its item, not those passed on the way. Extracting it
    // leaves just the missed items in the map for FinishEffect, and a tile without one gives an
    // empty handle.
    if (const auto item = _itemsOnTiles.extract(_curTileIdx)) GetItem(*item.mapped());
    _gage->SetGage();
    co_await Seconds(0.3);
    _gage->Start();
}

void TouristAttractionPopupGamePanel::GetItem(TouristItemIcon& item) {
    SoundMgr::Instance().PlaySFX(eSFX::ClickRequestBalloon);
    // The count before the push is the next free slot, so the first item flies to slot 0.
    Tween::Jump(item.GetNode(), rt_itemPoses[_getItems.size()]->WorldPosition(), COLLECT_HEIGHT * Canvas::ScaleFactor(),
                1, 0.7f)
        .Ease(eEase::OutQuad);
    item.Collect();
    _getItems.push_back(item.Item);
}

Routine TouristAttractionPopupGamePanel::FinishEffect() {
    SoundMgr::Instance().PlaySFX(eSFX::TouristClear);
    // Recorded before the animation, so the tour does not depend on the routine reaching its end.
    TourRecord().PlayTour(_customer, _getItems);

    Node& box = img_box->GetNode();
    for (const auto& missed : _itemsOnTiles) missed.second->SetActive(false);
    for (TouristItemIcon* item : _touristItems) {
        // Ends what still moves the icon, so that an older tween does not pull against the jump
        // into the box.
        Tween::Kill(item->GetNode());
        Tween::Jump(item->GetNode(), box.WorldPosition(), PACK_HEIGHT * Canvas::ScaleFactor(), 1, 0.6f);
        Tween::Scale(item->GetNode(), 0, 0.6f).Ease(eEase::InBack);
    }
    Tween::Scale(box, {1, 0.8f}, 0.55f).Ease(eEase::InBack).OnComplete([this] {
        img_box->SetSprite("tour/case-closed");
        img_box->GetNode().Scale = Vec2{1};
    });
    // Outlasts the 0.6 second jumps and leaves the closed box in view for a moment before the
    // panel changes.
    co_await Seconds(1.6);
    GetNode().GetAbove<TouristAttractionPopup>()->FinishGame();
}
