/*
 * Fills a popup with one item per staff record and redraws the items each time it is shown. The
 * items are spawned once, in OnCreate, and keep a pointer to their record, so a redraw reads the
 * current data. A click on an item leaves the list for the staff popup of that member's site.
 */
#include "management/staff/StaffListPopup.h"

#include "engine/render/Image.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/Text.h"
#include "foundation/text/StrUtil.h"
#include "management/customers/Looks.h"
#include "management/staff/HeartRow.h"
#include "management/staff/StaffTexts.h"
#include "model/costumes/CostumesData.h"
#include "model/save/DataMgr.h"
#include "model/sites/SiteData.h"
#include "model/staff/StaffsData.h"
#include "model/town/InGameData.h"
#include "model/town/TownTexts.h"
#include "presentation/popups/PopupMgr.h"
#include "presentation/popups/UIPopups.h"
#include "presentation/sprites/SpriteMgr.h"

REGISTER_COMPONENT(StaffListPopupItem);
REGISTER_COMPONENT(StaffListPopup);

namespace {

/// An empty slot shows the outline of its kind's first costume, in this colour.
constexpr std::array<std::string_view, ToInt(eCostumeType::Max)> SLOT_SHAPES{"Hat1", "Scarf1", "Apron1"};
constexpr Color EMPTY_SLOT{0.75f, 0.61f, 0.54f};
/// A scarf is drawn flatter than a hat or an apron.
constexpr float WORN_SCARF_SCALE = 1.2f;

}  // namespace

void UIPopups::ShowStaffListPopup() {
    Show<StaffListPopup>();
}

void StaffListPopupItem::Bind(Binder& bind) {
    BIND(_content, _lock, img_lock, txt_condition, img_icon, txt_name, _hearts, img_costumes);
    BIND_HANDLER(OnClickItem);
}

// Sets the parts that a redraw leaves alone, apart from the icon's tint. Only the record's address
// is kept, so the record must outlive the item, and this must run before OnUpdateVariableUI, which
// reads _data unchecked.
void StaffListPopupItem::Init(const StaffData& data) {
    _data = &data;
    img_icon->SetSprite(StaffSprite::GetFaceIcon(data.StaffType));
    txt_name->SetText(data.Name());
}

void StaffListPopupItem::OnUpdateVariableUI() {
    _content->SetActive(_data->IsOpend());
    _lock->SetActive(!_data->IsOpend());
    // The condition may have been met since the list was made.
    const bool bHireable = _data->IsOpenable();
    // A member who can be hired but isn't yet has _lock on and img_lock off, reads the
    // "StaffHireable" text, and keeps the locked tint on the face.
    img_lock->SetActive(!bHireable);
    txt_condition->SetText(bHireable ? StrUtil::ToI2("StaffHireable") : StrUtil::GetStaffLockCondition(*_data));
    img_icon->Tint = _data->IsOpend() ? WHITE : Looks::LOCKED_ITEM;
    _hearts->Show(_data->HeartExp);
    for (const eCostumeType type : EnumValues<eCostumeType>()) ShowCostume(type);
}

void StaffListPopupItem::ShowCostume(eCostumeType type) {
    const CostumeData* worn = _data->Equiped(type);
    // The enum value indexes both img_costumes and SLOT_SHAPES, so the bound images and the shapes
    // must follow the order of eCostumeType.
    Image& slot = *img_costumes[ToInt(type)];
    slot.SetSprite(StaffSprite::GetCostume(worn ? worn->CostumeKey : SLOT_SHAPES[ToInt(type)]));
    slot.Tint = worn ? WHITE : EMPTY_SLOT;
    slot.Flash = worn ? 0 : 1;
    // Set on every redraw, so a slot whose scarf was taken off goes back from 1.2 to 1. The
    // outline of an empty scarf slot also stays at 1.
    slot.GetNode().Scale = Vec2{worn && type == eCostumeType::eScarf ? WORN_SCARF_SCALE : 1};
}

void StaffListPopupItem::OnClickItem() {
    PopupMgr::Instance().RemovePopup();
    UIPopups::ShowSiteStaffManagePopup(_data->MatchedSite.SiteIdx, _data->StaffIntIdx, true);
}

void StaffListPopup::Bind(Binder& bind) {
    Popup::Bind(bind);
    BIND(_itemPrefab, rt_content);
}

void StaffListPopup::OnCreate() {
    for (const StaffData& staff : DataMgr::Instance().InGame->Staffs->Staffs) {
        _items.emplace_back(&_itemPrefab->Spawn<StaffListPopupItem>(*rt_content))->Init(staff);
    }
}

void StaffListPopup::OnShown() {
    Popup::OnShown();
    for (StaffListPopupItem* item : _items) item->OnUpdateVariableUI();
}
