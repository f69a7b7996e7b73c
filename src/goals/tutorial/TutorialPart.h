#pragma once

#include "engine/scene/Component.h"

class BigValue;
class Button;
class InGameData;
class ScrollView;
class Site;
class SiteSelector;
class Spotlight;

/// Base of the tutorial's parts. Each is one routine that points and waits, while the real buttons do the work.
/// Hiding a part stops that routine and takes back whatever it had armed, so a skip leaves nothing behind.
class TutorialPart : public Component {
public:
    /// `number` counts from 1.
    void Begin(int number);

protected:
    /// Skips what the town shows to be done already. The next part begins when it ends.
    virtual Routine TutorialStart() = 0;
    /// An override calls this too.
    void OnDisable() override;

    static InGameData& Town();
    static Site& FirstSite();
    static SiteSelector& FirstSelector();
    /// The root of the popup of this class, open or not.
    static Node* PopupNamed(const char* name);
    static Spotlight& Light();

    static void Say(const char* term);
    static void Hush();
    static void LockCamera(bool locked);

    /// Points at a button, as Spotlight::SetBlind finds it, until it is pressed.
    Routine Press(Node* scope, const char* name = "");
    /// Points at something until the game runs this tutorial action.
    Routine Await(Action* slot, Node* scope, const char* name = "");
    /// Moves the camera to a place in the town, with the screen covered.
    Routine LookAt(float x, float y);
    /// Points at the first site, whose buttons are hidden, until it is tapped. The camera looks at a point so far
    /// below it.
    Routine TapFirstSite(float below = 0);
    /// Leaves the town to the player until the wallet holds the amount, or has paid it, and nothing is open.
    Routine SaveUp(const char* term, const BigValue* amount, bool (*isPaid)() = nullptr);
    /// Reports a step as done, and waits before the next.
    Routine Clear(int step, double delay = 0.5);

    /// Hands over the first site's piles, for as long as they hold cash.
    void ShowPileHands(bool show);

private:
    Routine Play();
    Routine UntilTriggered();
    void Trigger();
    void Disarm();
    void CheckNotPickedUpCashHand();

    int _number = 0;
    Handle<Button> _curBtn;
    Action* _curSlot{};
    Handle<ScrollView> _heldList;
    bool _bTriggered = false;
    bool _bPileHands = false;
};
