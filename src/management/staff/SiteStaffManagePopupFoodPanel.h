#pragma once

#include "engine/scene/Component.h"
#include "foundation/objects/ObjectPool.h"
#include "model/wealth/Asset.h"

class Image;
class SiteStaffManagePopup;
class Text;

/// One helping in the larder.
class SiteStaffManagePopupFoodPanelItem final : public PoolingObj {
public:
    eStaffFood FoodType = eStaffFood::None;

    void SetInfo(eStaffFood type);

private:
    void Bind(Binder& bind) override;
    void OnClickFood();

    Image* img_icon{};
    Text* txt_heartExp{};
};

/// The staff page's food tab: each tap feeds the member one helping.
class SiteStaffManagePopupFoodPanel final : public Component {
public:
    void Init(SiteStaffManagePopup& page);
    void Feed(SiteStaffManagePopupFoodPanelItem& item);

private:
    void Bind(Binder& bind) override;
    void CheckFoodCount();
    void OnClickGoToPrepIngredients();
    void OnClickFacilityList();

    Node* _emptyGuide{};
    Node* _facilityGuide{};
    ObjectPool<SiteStaffManagePopupFoodPanelItem> _foods;
    SiteStaffManagePopup* _popup{};
    /// False while a helping is on its way.
    bool _bEatable = true;
};
