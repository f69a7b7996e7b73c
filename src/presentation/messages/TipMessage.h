#pragma once

#include <deque>

#include "foundation/objects/Singleton.h"

class Text;

/// A panel that slides in now and then with a hint, when nothing else wants the player's attention.
class TipMessage final : public Singleton<TipMessage> {
public:
    void OnLoadCompleteEvent();
    void ShowDisrupter() { SetMessage("TipMessage10", 1); }

private:
    void Bind(Binder& bind) override;
    void SetMessage(std::string key, float delay);
    Routine ShowMessage(std::string key, float delay);
    Routine Present(std::string key);
    std::string GetNormalMessage();
    void OnClickMessage();
    void Disappear();

    Node* rt_content{};
    Text* txt_message{};
    float _addPosX = 0;
    TaskHandle cor_showMessage;
    std::deque<std::string> _waitingList;
    std::deque<std::string> _messageList;
    bool _canShow = true;
};
