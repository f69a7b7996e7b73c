/*
 * Fills a guest's page and replays their introduction. ShowCustomer is the single way in, both
 * from outside and from the base class's arrows, and it sets _guestData, which the introduction
 * button relies on. Until the guest is met, the game's name and rule are masked and the button
 * does not respond.
 */
#include "management/customers/GuestInfoPopup.h"

#include "engine/scene/Binder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "management/customers/Looks.h"
#include "model/customers/Conversations.h"
#include "model/customers/CustomersData.h"
#include "model/save/DataMgr.h"
#include "model/town/InGameData.h"
#include "model/town/TownTexts.h"
#include "presentation/links/ConversationLink.h"
#include "presentation/popups/UIPopups.h"

REGISTER_COMPONENT(GuestInfoPopup);

void UIPopups::ShowGuestInfoPopup(eGuest customer) {
    ShowOver<GuestInfoPopup>([customer](auto& popup) { popup.ShowCustomer(ToInt(customer)); });
}

void GuestInfoPopup::Bind(Binder& bind) {
    ProfilePopup::Bind(bind);
    BIND(txt_gameName, txt_gameRule, btn_intro, _imgDot);
    BIND_HANDLER(OnClickIntro);
}

void GuestInfoPopup::ShowCustomer(int kind) {
    _guestData = &DataMgr::Instance().InGame->Customers->GetGuest(static_cast<eGuest>(kind));
    // Max serves as the number of guests, which tells the base where the last page is.
    ShowProfile(*_guestData, _guestData->GuestInfo.OpenConditions, kind, ToInt(eGuest::Max));

    const bool isMet = _guestData->IsOpen();
    btn_intro->SetInteractable(isMet);
    _imgDot->SetActive(isMet);
    txt_gameName->SetText(isMet ? StrUtil::ToI2(_guestData->Key + "_GameName") : Looks::UNKNOWN);
    txt_gameRule->SetText(isMet ? StrUtil::ToI2(_guestData->Key + "_GameRule") : "......");
}

void GuestInfoPopup::OnClickIntro() {
    // The introductions must follow each other in eConversation in the order of eGuest: the guest
    // numbered 2 gets the entry two after the first one.
    const int intro = ToInt(eConversation::GuestDisrupterIntro_6) + ToInt(_guestData->GuestInfo.Type);
    ConversationLink::Show(static_cast<eConversation>(intro));
}
