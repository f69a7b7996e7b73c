#pragma once

#include "foundation/objects/Singleton.h"

class Text;

/// The first thing that a new player sees: a stranger who mutters to himself until he is spoken to.
class Intro1 final : public Singleton<Intro1> {
private:
    void Bind(Binder& bind) override;
    void OnEnable() override;
    Routine ThinkIconRotate();
    Routine ThinkSpeech();
    Routine SpeakSpeech();
    Routine ShowClick();
    void OnClickShowConversation();

    /// The portrait with its two bubbles.
    Node* _stranger{};
    Node* _showConversation{};
    Node* trs_thinkSpeech{};
    Node* trs_thinkIcon{};
    Node* trs_speakSpeech{};
    Text* txt_speakSpeech{};
};
