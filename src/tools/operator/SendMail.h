#pragma once

#include <optional>
#include <string>

#include "engine/scene/Component.h"

class SendMailRewardItem;
class Text;

/// Sends the form's mail to every player.
class SendMail : public Component {
protected:
    void Bind(Binder& bind) override;
    /// The cloud path of the post box; nothing while there is no recipient.
    virtual std::optional<std::string> PostBox() const;
    virtual void OnSent() {}

    SendMailRewardItem* _items{};

private:
    void OnClickSend();

    Text* txt_result{};
};
