#pragma once

#include <string>

#include "engine/core/Routine.h"
#include "foundation/objects/Singleton.h"

class DefaultMessage;
class FloorStoreData;
class LevelUpMessage;
class StallData;
class StoreTypeData;

/// The layer of toasts and level-up banners.
class UIMessages final : public Singleton<UIMessages> {
public:
    static constexpr float USUAL_SECONDS = 2;

    void Init();

    /// `str` is the text itself, not a term. A later message replaces one that is showing.
    static void ShowDefaultMessage(std::string str, float duration = USUAL_SECONDS, float delay = 0);
    /// Each is called after the level has been raised by `addLv`.
    static void ShowFSLevelUpMessage(const FloorStoreData& data, int addLv, float duration);
    static void ShowStallLevelUpMessage(const StallData& data, int addLv, float duration);
    static void ShowStoreTypeLevelUpMessage(const StoreTypeData& data, int addLv, float duration);
    static bool IsShowingDefaultMessage();

private:
    void Bind(Binder& bind) override;
    void OnNews(const std::string& str, float duration, float delay);
    Routine ShowNews(std::string str, float duration, float delay);
    void ShowLevelUp(const std::string& name, int level, int addLv, float duration);

    DefaultMessage* _defaultMessasge{};
    LevelUpMessage* _levelUpMessage{};
    bool _bShowingNews = false;
};

namespace Util {

/// Whether a hint may show: nothing covers the town, and the tutorial is over.
bool IsBackgroundShowable();

}  // namespace Util
