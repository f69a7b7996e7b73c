#pragma once

#include "presentation/popups/OneOffPopup.h"

class Button;
class Text;
class TextField;

/// Deletes the town and the account, once the player has shown that they mean it by doing a sum.
class DeleteAuthPopup final : public OneOffPopup {
private:
    void Bind(Binder& bind) override;
    void OnShown() override;
    void OnHidden() override;
    void OnChangeValueInputField();
    void OnClickDeleteAuth();
    void OnClickCancel();
    void OnDeleted();
    void OnFailed();
    void SetBusy(bool busy);

    TextField* input_answer{};
    Button* btn_deleteAuth{};
    Button* btn_cancel{};
    Text* txt_description2{};
    int _correctanswer = 0;
    bool _bBusy = false;
};
