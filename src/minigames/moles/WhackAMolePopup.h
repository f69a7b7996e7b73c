#pragma once

#include <vector>

#include "model/wealth/RewardItemInfo.h"
#include "presentation/flights/GoUpWealthEffect.h"
#include "presentation/popups/Popup.h"

class RewardItem;

/// The guest's request for help with the moles, and afterwards the result, which pays as it opens.
class WhackAMolePopup final : public Popup {
public:
    static constexpr int FAILURE = -1;
    static constexpr int REQUEST = 0;
    static constexpr int SUCCESS = 1;

    void Init(int mode);

private:
    void Bind(Binder& bind) override;
    void OnHidden() override;
    void OnClickAccept();
    void ShowFailure();
    void ShowSuccess();
    void Pay() const;

    Node* _request{};
    Node* _success{};
    Node* _failed{};
    std::vector<RewardItem*> _successRewards;
    RewardItem* _failReward{};
    std::vector<RewardItemInfo> _rewards;
    /// The coins of the paid rewards, which fly as the popup closes.
    GoUpWealthEffect::Held _shows;
    int _openIdx = REQUEST;
    bool _bAcceptRequest = false;
};
