#pragma once

#include <string>

#include "engine/scene/Component.h"

class Button;
class Image;
class SiteData;
class Text;

/// The scaffold and board on a floor being built: a countdown, then a sign that opens the floor.
class SiteConstruction final : public Component {
public:
    /// The clock icon and the time left, as the board shows them.
    static std::string RemainingTimeText(const SiteData& site);

    void OnConstruct(SiteData& data);
    void CheckRemainingTime();
    void OnClickFinished();

    Button* btn_finish{};

private:
    void Bind(Binder& bind) override;
    void OnClickConstruction();
    /// Sites 2, 4 and 5 get the big scaffold for their third floor.
    bool IsBig() const;
    void PlayHitEffect();
    void ResetHitEffect();

    Node* _constructionObj{};
    Text* txt_remainingTime{};
    Node* _finishedObj{};
    Image* img_finishedObj{};
    Image* img_finishedMarkObj{};
    Node* _bigScaffold{};
    SiteData* _data{};
};
