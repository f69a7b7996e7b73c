#pragma once

#include <vector>

#include "presentation/popups/Popup.h"

class CharacterCamera;
class CustomerData;
class Text;

struct OpenCondition;

/// Base of the pages about one visitor: a live portrait, a name, a few words, and the way to the neighbours' pages.
class ProfilePopup : public Popup {
public:
    /// By the kind's number.
    virtual void ShowCustomer(int kind) = 0;

protected:
    void Bind(Binder& bind) override;
    /// Somebody not met yet is a shadow, with the first of the conditions that bring them.
    void ShowProfile(const CustomerData& data, const std::vector<OpenCondition>& conditions, int kind, int kindCnt);

private:
    void OnHidden() override;
    void OnClickNextCustomer() { ShowCustomer(_kind + 1); }
    void OnClickPrevCustomer() { ShowCustomer(_kind - 1); }

    CharacterCamera* RImg_character{};
    Text* txt_name{};
    Text* txt_customerDescription{};
    Node* btn_next{};
    Node* btn_prev{};
    int _kind = 0;
};
