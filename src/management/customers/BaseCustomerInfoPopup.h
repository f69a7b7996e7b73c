#pragma once

#include <array>

#include "management/customers/ProfilePopup.h"
#include "model/customers/Stories.h"

class CustomerData;
class Slider;
class StoryButton;
class Text;

/// A customer's page: how fond of the town they are, what that brings, and their stories.
class BaseCustomerInfoPopup final : public ProfilePopup {
public:
    void ShowCustomer(int kind) override;

private:
    void Bind(Binder& bind) override;
    void ShowIntimacy();
    void ShowBenefits();
    void ShowStories();
    void OnClickStory(int idx);

    Text* txt_intimacyLevel{};
    Slider* slider_intimacyExp{};
    Text* txt_intimacyExp{};
    Text* txt_buffDescription{};
    Text* txt_curLevel{};
    Text* txt_curHonor{};
    Node* _nextHeartInfo{};
    Text* txt_nextLevel{};
    Text* txt_levelUpHonor{};
    std::array<StoryButton*, STORY_CNT> _conversations{};
    CustomerData* _data{};
};
