/*
 * Announces each newcomer as the customers' event reports one, and leads from the announcement to
 * that visitor's page. It keeps only a pointer to the data, which must outlive the popup.
 */
#include "management/customers/NewCustomerPopup.h"

#include "engine/scene/Binder.h"
#include "model/customers/CustomersData.h"
#include "model/save/DataMgr.h"
#include "model/town/InGameData.h"
#include "presentation/popups/PopupMgr.h"
#include "presentation/popups/UIPopups.h"

REGISTER_COMPONENT(NewCustomerPopup);

void UIPopups::ShowNewCustomerPopup(CustomerData& data) {
    Show<NewCustomerPopup>([&data](auto& popup) { popup.SetInfo(data); });
}

void NewCustomerPopup::Bind(Binder& bind) {
    Announcement::Bind(bind);
    // Subscribed on binding, not on showing, because this event is what opens the popup.
    DataMgr::Instance().InGame->Customers->OnNewCustomer.Add(this, &UIPopups::ShowNewCustomerPopup);
}

void NewCustomerPopup::SetInfo(const CustomerData& data) {
    _customerData = &data;
    Introduce(data.Key);
}

void NewCustomerPopup::OnClickInformation() {
    // Closing may let the next newcomer in, who would take this one's place.
    const CustomerData& data = *_customerData;
    PopupMgr::Instance().PopupClean();
    if (data.IsGuest()) {
        // A failed cast to a reference throws, so IsGuest may be true only for GuestData.
        UIPopups::ShowGuestInfoPopup(dynamic_cast<const GuestData&>(data).GuestInfo.Type);
    } else {
        UIPopups::ShowBaseCustomerInfoPopup(data.Info.Type);
    }
}
