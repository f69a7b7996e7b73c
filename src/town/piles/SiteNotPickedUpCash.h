#pragma once

#include "town/piles/NotPickedUpCash.h"

class SiteData;

/// One of a site's two cash piles.
class SiteNotPickedUpCash final : public NotPickedUpCash {
public:
    SiteNotPickedUpCash();

    void Init(SiteData& data, int idx);
    /// Pictures what the saved town left lying here.
    void CreateSavingCash();
    void OnClickCash() override;

    const BigValue& Cash() const;

    /// For the tutorial to show: it points at the oldest coin.
    Node* _tutorialHand{};

private:
    void Bind(Binder& bind) override;
    void OnAddCash(int idx, Vec2 pos);
    Routine DropCoins(int count, Vec2 pos);
    void RefreshGlow();

    Node* _particle{};
    SiteData* _data{};
    int _idx = 0;
};
