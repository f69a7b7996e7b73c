#pragma once

#include <string_view>

#include "engine/core/Math.h"

struct Sprite;

enum class eAsset;
enum class eCustomer;
enum class eCustomerBalloon;
enum class eFacility;
enum class eGuest;
enum class eStaffFood;
enum class eStaffType;
enum class eStoreType;
enum class eTourPlace;
enum class eTownAbility;

// Which picture belongs to which thing of the game. Null draws nothing.

namespace CharacterSprite {
const Sprite* GetCustomerSprite(eCustomer customer);
const Sprite* GetGuestSprite(eGuest guest);
}  // namespace CharacterSprite

namespace Util {
/// How far a kind's portrait sits to one side in its frame, in canvas units: the way it faces, or the other.
Vec2 GetPictureCustomerPos(eCustomer type, bool toLeft);
}  // namespace Util

namespace StaffSprite {
/// `None` gives the face shown for hiring.
const Sprite* GetFaceIcon(eStaffType type);
/// The icon of a costume, by its name, such as "Hat1".
const Sprite* GetCostume(std::string_view key);
/// The same costume as a figure wears it.
const Sprite* GetOutfit(std::string_view key);
}  // namespace StaffSprite

namespace SiteSprite {
/// `None` gives the vacant floor.
const Sprite* GetStoreView(eStoreType type);
/// Null for `None`.
const Sprite* GetStoreIcon(eStoreType type);
/// What a customer carries away: one of the store type's, at random.
const Sprite* GetStoreHandleItem(eStoreType type);
const Sprite* GetStoreHandleItemBag(int idx);
/// One of the stall's, at random.
const Sprite* GetStallHandleItem(int idx);
}  // namespace SiteSprite

namespace FacilitySprite {
const Sprite* GetFacility(eFacility type);
/// Only the tout desk and the tip jar have skins.
const Sprite* GetFacilityIcon(eFacility type, int skinNum);
}  // namespace FacilitySprite

namespace UISprite {
const Sprite* GetTownAbility(eTownAbility ability);
/// The town level less one.
const Sprite* GetTownRankIcon(int idx);
/// `Exp` gives one of several.
const Sprite* GetCustomerBalloon(eCustomerBalloon balloon);
/// The backgrounds repeat.
const Sprite* GetPictureBG(int i);
}  // namespace UISprite

namespace WealthSprite {
const Sprite* GetStaffFood(eStaffFood food);
const Sprite* GetMedal(eTourPlace place, bool on);
/// Null for `None`.
const Sprite* GetAssetSprite(eAsset asset);
}  // namespace WealthSprite
