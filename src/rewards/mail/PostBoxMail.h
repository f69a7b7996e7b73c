/*
 * Declares a mail row, whose owner calls SetInfo first because receiving relies on the key stored
 * there.
 */
#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

class Image;
class Text;
struct MailItem;

/// The row of one waiting mail.
class PostBoxMail final : public Component {
public:
    // Raised after the mail box has been asked to receive the mail.
    Event<> OnReceived;

    void SetInfo(std::string key, const MailItem& info);

private:
    void Bind(Binder& bind) override;
    void OnClickReceive();

    Image* img_icon{};
    Text* txt_name{};
    Text* txt_description{};
    Text* txt_remainingTime{};
    Node* rt_getBtn{};
    std::string _key;
};
