#pragma once

#include <string>

#include "presentation/popups/Popup.h"

class Button;
class CharacterCamera;
class Text;

/// Base of the popups that introduce somebody new. Only their buttons close them, or the countdown.
class Announcement : public Popup {
public:
    Button* btn_confirm{};

protected:
    void Bind(Binder& bind) override;
    /// `key` is the newcomer's name in its enumeration.
    void Introduce(const std::string& key);
    virtual void OnClickInformation() = 0;

private:
    void OnShown() override;
    void OnHidden() override;

    CharacterCamera* img_icon{};
    Text* txt_name{};
    Text* txt_description{};
};
