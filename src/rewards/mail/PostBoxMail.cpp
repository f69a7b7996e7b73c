/*
 * Fills a row from one mail and, on a press of its button, has the mail box receive that mail. The
 * row keeps the key but not the MailItem, and leaves it to the listeners of OnReceived to update
 * the list.
 */
#include "rewards/mail/PostBoxMail.h"

#include "engine/render/Image.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Text.h"
#include "model/mail/PostBoxData.h"
#include "model/save/DataMgr.h"
#include "model/town/TownTexts.h"
#include "presentation/sprites/SpriteMgr.h"

REGISTER_COMPONENT(PostBoxMail);

void PostBoxMail::Bind(Binder& bind) {
    BIND(img_icon, txt_name, txt_description, txt_remainingTime, rt_getBtn);
    BIND_HANDLER(OnClickReceive);
}

void PostBoxMail::SetInfo(std::string key, const MailItem& info) {
    _key = std::move(key);
    img_icon->SetSprite(WealthSprite::GetAssetSprite(info.Asset()));
    txt_name->SetText(StrUtil::GetAssetNameAndCntStr(info.Asset(), info.Count()));
    txt_description->SetText(info.Description);
    txt_remainingTime->SetText(StrUtil::GetRemainingTimeToDayHour(info.EndTime));
}

void PostBoxMail::OnClickReceive() {
    DataMgr::Instance().PostBox->ReceiveMail(_key, rt_getBtn->WorldPosition());
    // Stays last, since a listener may destroy this row.
    OnReceived.Raise();
}
