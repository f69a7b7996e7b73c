/*
 * Turns enum members, keys and indices into picture names and looks them up. Many names are a
 * folder prefix plus the member's own name, so renaming a member or its picture breaks the link
 * between them. A few lookups pick at random, so two calls with the same argument may give
 * different pictures.
 */
#include "presentation/sprites/SpriteMgr.h"

#include <vector>

#include "engine/core/Random.h"
#include "engine/render/Sprite.h"
#include "model/customers/CustomerKind.h"
#include "model/facilities/FacilityType.h"
#include "model/staff/StaffType.h"
#include "model/stores/StoreType.h"
#include "model/wealth/Asset.h"
#include "model/wealth/TownAbility.h"
#include "presentation/sprites/CustomerBalloonKind.h"

namespace {

constexpr int PICTURE_BG_COUNT = 5;
constexpr std::array<const char*, 3> EXP_BALLOONS{"Exp", "Exp2", "Exp3"};

const Sprite* Named(std::string prefix, std::string_view id) {
    return Sprite::Get(prefix.append(id));
}

const Sprite* Numbered(std::string prefix, int number) {
    return Named(std::move(prefix), std::to_string(number));
}

// Negative members, such as None = -1 of eCustomerBalloon, give null before a name is built.
const Sprite* OfMember(std::string prefix, NamedEnum auto member) {
    return ToInt(member) < 0 ? nullptr : Named(std::move(prefix), EnumName(member));
}

/// One of `name`, `name-2`, `name-3` … as far as they are drawn.
const Sprite* AnyOf(const std::string& name) {
    // The plain name goes in first, so there is an entry to pick from even without variants. With
    // one entry the loop tries name-2, with two name-3, and the first missing number ends it: a
    // look numbered after a gap is not found.
    std::vector<const Sprite*> looks{Sprite::Get(name)};
    while (const Sprite* next = Sprite::Find(name + "-" + std::to_string(looks.size() + 1))) looks.push_back(next);
    return Random::Pick(looks);
}

}  // namespace

const Sprite* CharacterSprite::GetCustomerSprite(eCustomer customer) {
    return OfMember("portraits/", customer);
}

Vec2 Util::GetPictureCustomerPos(eCustomer type, bool toLeft) {
    float x = 0;
    switch (type) {
        case eCustomer::Beaver: x = 13.5f; break;
        case eCustomer::Squirrel: x = 23; break;
        case eCustomer::Pelkin: x = 8.2f; break;
        default: break;
    }
    // The offsets above point right, and toLeft mirrors them: Beaver gets 13.5 or -13.5. Kinds
    // without a case stay at 0.
    return {toLeft ? -x : x, 0};
}

const Sprite* CharacterSprite::GetGuestSprite(eGuest guest) {
    return OfMember("portraits/", guest);
}

const Sprite* StaffSprite::GetFaceIcon(eStaffType type) {
    // None is caught first, because OfMember has no way to give it the hiring picture.
    return type == eStaffType::None ? Sprite::Get("hud/hire") : OfMember("portraits/", type);
}

const Sprite* StaffSprite::GetCostume(std::string_view key) {
    return Named("costumes/", key);
}

const Sprite* StaffSprite::GetOutfit(std::string_view key) {
    return Named("outfits/", key);
}

const Sprite* SiteSprite::GetStoreView(eStoreType type) {
    // Named is used instead of OfMember so that None, too, builds a name and gets its picture.
    return Named("stores/", EnumName(type));
}

const Sprite* SiteSprite::GetStoreIcon(eStoreType type) {
    return OfMember("goods/", type);
}

const Sprite* SiteSprite::GetStoreHandleItem(eStoreType type) {
    // The check stands here because AnyOf takes a finished name and cannot tell a negative member.
    return ToInt(type) < 0 ? nullptr : AnyOf("items/" + EnumName(type));
}

const Sprite* SiteSprite::GetStoreHandleItemBag(int idx) {
    // The index starts at 0 and the pictures at 1, so 0 gives items/Bag1.
    return Numbered("items/Bag", idx + 1);
}

const Sprite* SiteSprite::GetStallHandleItem(int idx) {
    // Index 0 picks among items/Stall1, items/Stall1-2 and so on.
    return AnyOf("items/Stall" + std::to_string(idx + 1));
}

const Sprite* FacilitySprite::GetFacility(eFacility type) {
    return OfMember("facilities/", type);
}

const Sprite* FacilitySprite::GetFacilityIcon(eFacility type, int skinNum) {
    const bool hasSkins = type == eFacility::AutoTout || type == eFacility::TipObj;
    // AutoTout with skin 2 gives facilities/AutoToutSkin2. Skin 0, or a facility without skins,
    // falls back to the plain picture.
    return hasSkins && skinNum > 0 ? Numbered("facilities/" + EnumName(type) + "Skin", skinNum) : GetFacility(type);
}

const Sprite* UISprite::GetTownAbility(eTownAbility ability) {
    return OfMember("abilities/", ability);
}

const Sprite* UISprite::GetTownRankIcon(int idx) {
    return Numbered("ranks/", idx + 1);
}

const Sprite* UISprite::GetCustomerBalloon(eCustomerBalloon balloon) {
    // Exp is picked anew on each call, so a caller that needs a steady picture must keep the
    // result.
    return balloon == eCustomerBalloon::Exp ? Named("balloons/", Random::Pick(EXP_BALLOONS))
                                            : OfMember("balloons/", balloon);
}

const Sprite* UISprite::GetPictureBG(int i) {
    // These pictures count from 0: index 4 gives pictures/4, 5 starts again at pictures/0 and 7
    // gives pictures/2. The index must not be negative, as the remainder would be too.
    return Numbered("pictures/", i % PICTURE_BG_COUNT);
}

const Sprite* WealthSprite::GetStaffFood(eStaffFood food) {
    return OfMember("assets/", food);
}

const Sprite* WealthSprite::GetMedal(eTourPlace place, bool on) {
    // The place's value plus one is the number, so value 0 gives medals/Place1-empty when off.
    return Named("medals/Place" + std::to_string(ToInt(place) + 1), on ? "" : "-empty");
}

const Sprite* WealthSprite::GetAssetSprite(eAsset asset) {
    return OfMember("assets/", asset);
}
