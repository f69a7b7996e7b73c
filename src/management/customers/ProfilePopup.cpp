/*
 * Holds what the visitors' pages share. A derived page looks up its data in ShowCustomer and
 * passes it to ShowProfile, which stores the number the arrows step from.
 */
#include "management/customers/ProfilePopup.h"

#include "engine/render/Image.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Text.h"
#include "management/customers/Looks.h"
#include "model/customers/CustomersData.h"
#include "model/town/TownTexts.h"
#include "presentation/camera/CharacterCamera.h"

namespace {

constexpr Color SHADOW{0, 0, 0, 0.7f};

}  // namespace

void ProfilePopup::Bind(Binder& bind) {
    Popup::Bind(bind);
    BIND(RImg_character, txt_name, txt_customerDescription, btn_next, btn_prev);
    BIND_HANDLER(OnClickNextCustomer);
    BIND_HANDLER(OnClickPrevCustomer);
}

void ProfilePopup::ShowProfile(const CustomerData& data, const std::vector<OpenCondition>& conditions, int kind,
                               int kindCnt) {
    _kind = kind;
    // Hiding the arrows at both ends is what keeps _kind in range: with 5 kinds, page 0 has no
    // previous and page 4 no next.
    btn_prev->SetActive(kind > 0);
    btn_next->SetActive(kind < kindCnt - 1);

    RImg_character->ShowCharacter(data.Key);
    RImg_character->Tint = data.IsOpen() ? WHITE : SHADOW;
    txt_name->SetText(data.IsOpen() ? data.Name() : Looks::UNKNOWN);
    // Conditions may be empty, and then the hint is blank.
    const std::string hint = conditions.empty() ? "" : StrUtil::GetConditionStr(conditions.front());
    txt_customerDescription->SetText(data.IsOpen() ? StrUtil::ToI2(data.Key + "_Description") : hint);
}

void ProfilePopup::OnHidden() {
    Popup::OnHidden();
    RImg_character->CleanUp();
}
