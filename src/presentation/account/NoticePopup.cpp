/*
 * Registers the notice popup and defines the call that opens it.
 */
#include "presentation/account/NoticePopup.h"

#include "presentation/popups/UIPopups.h"

REGISTER_COMPONENT(NoticePopup);

void UIPopups::ShowNoticePopup() {
    ShowOver<NoticePopup>();
}
