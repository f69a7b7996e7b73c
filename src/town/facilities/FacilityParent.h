#pragma once

#include <vector>

#include "foundation/objects/Singleton.h"

class Area;
class Facility;
class Stall;
class TipObj;
enum class eFacility;

/// Holds the town's facilities, one of each kind.
class FacilityParent final : public Singleton<FacilityParent> {
public:
    void Init();
    void OnLoadCompleteEvent();

    /// Null for what is not a facility.
    Facility* GetFacility(eFacility type) const;
    Stall* GetStall(eFacility type) const;
    Stall* GetStall(int siteIdx) const;
    TipObj& GetTipObj() const;

    /// Where a customer, or a guest, stands to talk to a main character.
    Vec2 GetMainCharacterPosA() const;
    Vec2 GetMainCharacterPosB() const;

private:
    void Bind(Binder& bind) override;

    std::vector<Facility*> _facilities;
    Area* _mainCharacterA{};
    Area* _mainCharacterB{};
};
