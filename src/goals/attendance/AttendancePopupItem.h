#pragma once

#include "engine/scene/Component.h"

class Image;
class Text;
struct RewardItemInfo;

/// One day of the attendance sheet.
class AttendancePopupItem final : public Component {
public:
    void SetInfo(const RewardItemInfo& info, int idx, bool attendanced);
    /// Marks it as today's, until the next SetInfo.
    void OnPunchEffect();
    void ShowStampEffect();
    Vec2 IconPosition() const;

private:
    void Bind(Binder& bind) override;

    Image* img_icon{};
    Text* txt_day{};
    Text* txt_rewardCnt{};
    Node* _attendedMark{};
    Node* trs_stamp{};
    Node* rt_particleDay{};
};
