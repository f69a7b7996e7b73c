#pragma once

#include "management/customers/Announcement.h"

class StaffData;

/// Introduces a member of staff who has just been hired.
class NewStaffPopup final : public Announcement {
public:
    void SetInfo(const StaffData& data);

private:
    void OnClickInformation() override;

    const StaffData* _staffData{};
};
