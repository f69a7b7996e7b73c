#pragma once

#include <string>

#include "foundation/time/TimeSpan.h"
#include "presentation/account/FinalPopup.h"

class Text;

/// Gives the player an hour to update. Closing it does not stop the count.
class VersionUpdatePopup final : public FinalPopup {
public:
    void SetInfo(const std::string& curVer, const std::string& storeVer);

private:
    void Bind(Binder& bind) override;
    void DecreaseTime();
    void OnClickGoToStore();

    Text* txt_currentVersion{};
    Text* txt_storeVersion{};
    Text* txt_remainingTime{};
    TimeSpan _remainingTime = TimeSpan::FromHours(1);
};
