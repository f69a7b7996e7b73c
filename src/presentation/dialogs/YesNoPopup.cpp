/*
 * Opens two kinds of question over what is already showing. Both take their text, actions and No
 * button from QuestionPopup and differ only in what follows a Yes.
 */
#include "presentation/dialogs/YesNoPopup.h"

#include "engine/scene/Binder.h"
#include "engine/ui/Text.h"
#include "presentation/popups/UIPopups.h"

REGISTER_COMPONENT(YesNoPopup);
REGISTER_COMPONENT(AdsYesNoPopup);

void UIPopups::ShowYesNoPopup(std::string description, Action yes, Action no) {
    ShowOver<YesNoPopup>([=](auto& popup) { popup.SetInfo(description, yes, no); });
}

void UIPopups::ShowAdsYesNoPopup(std::string description, Action yes, Action no) {
    ShowOver<AdsYesNoPopup>([=](auto& popup) { popup.SetInfo(description, yes, no); });
}

void QuestionPopup::Bind(Binder& bind) {
    Popup::Bind(bind);
    BIND(txt_description);
    // The handler is virtual, so this one binding serves both dialogs.
    BIND_HANDLER(OnClickYes);
    BIND_HANDLER(OnClickNo);
}

void QuestionPopup::SetInfo(std::string description, Action yes, Action no) {
    txt_description->SetText(std::move(description));
    _yesEvent = std::move(yes);
    _noEvent = std::move(no);
}

void QuestionPopup::OnClickNo() {
    Invoke(_noEvent);
    RemovePopup();
}

// The base runs the action and the popup is removed after it; YesNoPopup keeps the base version,
// which removes nothing.
void AdsYesNoPopup::OnClickYes() {
    QuestionPopup::OnClickYes();
    RemovePopup();
}
