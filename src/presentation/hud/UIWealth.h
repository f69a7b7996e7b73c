#pragma once

#include "foundation/objects/Singleton.h"

class Text;
enum class eAsset;

/// The wallet bar: cash, leaves and gems.
class UIWealth final : public Singleton<UIWealth> {
public:
    void Init();
    /// Pulses the icon of this kind's counter.
    void PlayWealthExpandEffect(eAsset wealthType) const;
    /// Whatever is neither cash nor leaves has the gem's.
    Node& Icon(eAsset wealthType) const;
    /// Shows the wallet, less what is still flying to it.
    void UpdateUI();

private:
    void Bind(Binder& bind) override;

    Node* rt_coin{};
    Node* rt_gem{};
    Node* rt_leaf{};
    Text* txt_cash{};
    Text* txt_gem{};
    Text* txt_leaf{};
};
