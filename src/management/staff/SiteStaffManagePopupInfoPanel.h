#pragma once

#include "engine/scene/Component.h"

class StaffData;
class Text;

/// The staff page's first tab: who they are, what they do, and how the next heart improves it.
class SiteStaffManagePopupInfoPanel final : public Component {
public:
    void Init(const StaffData& staff);

private:
    void Bind(Binder& bind) override;

    Text* txt_description{};
    Text* txt_buff{};
    Node* _curHeartInfo{};
    Text* txt_curHeart{};
    Text* txt_curBurningTime{};
    Node* _nextHeartInfo{};
    Text* txt_nextHeart{};
    Text* txt_nextBurningTime{};
};
