#include "presentation/links/MiniGameLink.h"
#include "presentation/popups/UIPopups.h"
#include "town/guests/Guest.h"

// The guests who only open something. Whatever they open sends them home.

namespace {

/// A guest with a mini-game, which counts as begun from the first word of the introduction.
class GameGuest : public Guest {
protected:
    static MiniGameLink& Games() { return MiniGameLink::Instance(); }
    Action Dismissal() {
        return [this] { OnLeaveSite(true); };
    }

private:
    void OnIntroduce() override { Games().SetOnPlayingMiniGame(); }
};

class Guest_SnakesLadders final : public GameGuest {
    void Perform() override { Games().ShowSnakesLaddersGame(Dismissal()); }
};

class Guest_CardGameA final : public GameGuest {
    void Perform() override { Games().ShowCardGameHigher(Dismissal()); }
};

class Guest_CardGameB final : public GameGuest {
    void Perform() override { Games().ShowCardGamePickFirst(Dismissal()); }
};

class Guest_AdsPig final : public Guest {
    void Perform() override {
        UIPopups::ShowGuestAdsPigPopup([this] { OnLeaveSite(true); });
    }
};

class Guest_WhackAMole final : public Guest {
    void Perform() override { UIPopups::ShowWhackAMolePopup(0, false); }
};

}  // namespace

REGISTER_COMPONENT(Guest_SnakesLadders);
REGISTER_COMPONENT(Guest_CardGameA);
REGISTER_COMPONENT(Guest_CardGameB);
REGISTER_COMPONENT(Guest_AdsPig);
REGISTER_COMPONENT(Guest_WhackAMole);
