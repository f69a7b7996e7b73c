#pragma once

#include <array>
#include <functional>
#include <string>

#include "foundation/objects/Singleton.h"

class Spotlight;
class Text;
class TutorialPart;

/// Leads a new player from the intro through the tutorial's five parts, and hands the town over at the end.
class TutorialController final : public Singleton<TutorialController> {
public:
    /// Starts the intro, or takes the tutorial up where it was left, unless it is over.
    void OnLoadCompleteEvent();
    /// `step` is the number of parts that are done.
    void StartTutorial(int step);
    /// Also ends the part before; past the last part it finishes the tutorial.
    void StartPart(int step);

    /// The words are made again when the pointer changes, so that a finger's press turns "click" into "tap".
    void ShowMessage(std::function<std::string()> words);
    void HideMessage();

    Spotlight* _spotlight{};

private:
    void Bind(Binder& bind) override;
    void LateUpdate() override;
    void StopParts();
    void FinishTutorial();
    Routine ClosingMention();
    void OnClickSkip();

    std::array<TutorialPart*, 5> _tutorials{};
    Node* _btnSkip{};
    Node* _message{};
    Text* txt_message{};
    std::function<std::string()> _words;
};
