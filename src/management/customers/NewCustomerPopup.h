#pragma once

#include "management/customers/Announcement.h"

class CustomerData;

/// Introduces a customer or a guest on their first visit.
class NewCustomerPopup final : public Announcement {
public:
    void SetInfo(const CustomerData& data);

private:
    void Bind(Binder& bind) override;
    void OnClickInformation() override;

    const CustomerData* _customerData{};
};
