#pragma once

#include "management/customers/ProfilePopup.h"

class Button;
class GuestData;
class Text;

/// A guest's page: their game, its rule, and their first words to hear again.
class GuestInfoPopup final : public ProfilePopup {
public:
    void ShowCustomer(int kind) override;

private:
    void Bind(Binder& bind) override;
    void OnClickIntro();

    Text* txt_gameName{};
    Text* txt_gameRule{};
    Button* btn_intro{};
    Node* _imgDot{};
    const GuestData* _guestData{};
};
