#pragma once

#include <string>

#include "engine/core/Action.h"
#include "presentation/popups/Popup.h"

class Text;

/// Base of the dialogs that ask a question. No always closes it.
class QuestionPopup : public Popup {
public:
    void SetInfo(std::string description, Action yes, Action no);

protected:
    virtual void OnClickYes() { Invoke(_yesEvent); }

private:
    void Bind(Binder& bind) override;
    void OnClickNo();

    Text* txt_description{};
    Action _yesEvent;
    Action _noEvent;
};

/// A question that stays open after Yes: the answer's action closes it.
class YesNoPopup final : public QuestionPopup {};

/// The offer of an ad, which either answer closes.
class AdsYesNoPopup final : public QuestionPopup {
    void OnClickYes() override;
};
