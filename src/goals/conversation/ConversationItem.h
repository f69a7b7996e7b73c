#pragma once

#include <string>

#include "foundation/objects/ObjectPool.h"

class Text;

/// A speech balloon that types itself out.
class ConversationItem final : public PoolingObj {
public:
    /// `onTyped` runs once the whole text shows.
    void SetInfo(const std::string& dialogue, Action onTyped);
    bool IsTyping() const { return bool(cor_doText); }
    /// Shows the rest at once.
    void StopDoText();

    /// The newest balloon has the pointer and the touch icon.
    void SetCurrentDialogue(bool isCurrent);
    void TouchIconOff();
    void SetDimmed(bool dimmed);

private:
    void Bind(Binder& bind) override;
    Routine DoText();

    Node* img_item{};
    Text* txt_dialogue{};
    Node* _touchIcon{};
    Node* _horn{};
    Action _onTyped;
    TaskHandle cor_doText;
};

/// Opens a balloon or the choice box from half its height.
void Unfold(Node& node);
