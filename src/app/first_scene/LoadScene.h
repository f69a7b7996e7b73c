#pragma once

#include <array>

#include "foundation/objects/Singleton.h"

class Slider;
class TermsAndConditionsPopup;
class Text;

/// The first scene: checks the network, the version and the terms, then loads the town.
class LoadScene final : public Singleton<LoadScene> {
public:
    /// What the town draws first and the loading screen has not, loaded during the wait.
    static constexpr std::array TOWN_ATLASES{"town", "cast", "effects", "portraits", "ui", "rewards"};

    void CheckInternet();
    void ShowCheckInternet();
    /// Offers the device's town signed out, or another try.
    void ShowSignInRefused();
    void CheckUpdate();
    /// The game's own notice of what it keeps, for a game with no privacy address.
    void ShowNotice();

private:
    void Bind(Binder& bind) override;
    void OnStart() override { CheckInternet(); }
    void Update() override;
    void OnClickConfirm();
    void OnClickPlaySignedOut();
    void OnClickRetrySignIn();
    void OnClickGoToStore();
    void OnClickCloseNotice();
    Routine LoadSceneProcess();
    Routine PreloadArt();
    void ShowProgress(float progress);

    Node* _versionUpdate{};
    TermsAndConditionsPopup* _termsAndConditions{};
    Node* _checkInternet{};
    Node* _signInRefused{};
    Node* _notice{};
    Slider* slider_asyncOperation{};
    Text* txt_async{};
};
