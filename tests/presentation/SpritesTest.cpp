/*
 * Checks that the enums and tables of the model have their pictures, figures, sounds and particle
 * effects. The engine's services are set up without a town and with silent audio, and the tests
 * ask the sprite classes, the figure library and the audio directly. Most checks walk the members
 * of an enum, so a member added without its asset fails here by name rather than going unnoticed
 * on screen.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/animation/FigureLibrary.h"
#include "engine/audio/Audio.h"
#include "engine/loop/FrameLoop.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "foundation/text/StrUtil.h"
#include "model/ads/AdsBuffData.h"
#include "model/costumes/CostumeType.h"
#include "model/customers/CustomerKind.h"
#include "model/facilities/BGMListData.h"
#include "model/sites/SiteTable.h"
#include "model/staff/StaffType.h"
#include "model/stores/StoreType.h"
#include "model/wealth/Asset.h"
#include "model/wealth/TownAbility.h"
#include "model/wealth/WealthData.h"
#include "presentation/particles/ParticleMgr.h"
#include "presentation/sound/SoundMgr.h"
#include "presentation/sprites/CustomerBalloonKind.h"
#include "presentation/sprites/SpriteMgr.h"

namespace {

class SpritesTest : public testing::Test {
protected:
    void SetUp() override { AddEngineServices(services, {1920, 1080}, Audio::eOutput::Silent); }

    template <class E>
    static void ExpectOwnPictures(const Sprite* (*pictureOf)(E)) {
        // Starting with nullptr lets one insert catch both faults: a missing picture counts as a
        // duplicate of nullptr, and a shared one as a duplicate of the earlier member's.
        std::set<const Sprite*> seen{nullptr};
        for (const E member : EnumValues<E>()) EXPECT_TRUE(seen.insert(pictureOf(member)).second) << EnumName(member);
    }

    // Does the same for the numbers 0 to count - 1. The free type F also admits lambdas that
    // capture, which a plain function pointer would not.
    template <class F>
    static void ExpectOwnNumberedPictures(int count, F pictureOf) {
        std::set<const Sprite*> seen{nullptr};
        for (int i = 0; i < count; ++i) EXPECT_TRUE(seen.insert(pictureOf(i)).second) << i;
    }

    template <class... E>
    static std::vector<std::string> Names() {
        // The fold below appends the names enum by enum, in the order of the template arguments.
        std::vector<std::string> names;
        (std::ranges::transform(EnumValues<E>(), std::back_inserter(names), EnumName<E>), ...);
        return names;
    }

    Services services;
};

TEST_F(SpritesTest, EveryKindOfThingHasItsOwnPicture) {
    ExpectOwnPictures(CharacterSprite::GetCustomerSprite);
    ExpectOwnPictures(CharacterSprite::GetGuestSprite);
    ExpectOwnPictures(StaffSprite::GetFaceIcon);
    ExpectOwnPictures(SiteSprite::GetStoreView);
    ExpectOwnPictures(SiteSprite::GetStoreIcon);
    ExpectOwnPictures(SiteSprite::GetStoreHandleItem);
    ExpectOwnPictures(FacilitySprite::GetFacility);
    ExpectOwnPictures(UISprite::GetTownAbility);
    ExpectOwnPictures(UISprite::GetCustomerBalloon);
    ExpectOwnPictures(WealthSprite::GetStaffFood);
    ExpectOwnPictures(WealthSprite::GetAssetSprite);
    // The plus turns the lambda into a function pointer, from which the enum type can be deduced;
    // a bare lambda would not match the parameter. Medals are compared within one value of the
    // flag, not across both.
    ExpectOwnPictures(+[](eTourPlace place) { return WealthSprite::GetMedal(place, true); });
    ExpectOwnPictures(+[](eTourPlace place) { return WealthSprite::GetMedal(place, false); });
    for (const std::string& costume : Names<eHat, eScarf, eApron>()) {
        EXPECT_NE(StaffSprite::GetCostume(costume), StaffSprite::GetOutfit(costume));
    }
}

// Rich text and some screens look their pictures up by name, and a missing one would draw nothing.
TEST_F(SpritesTest, EveryRankIconStallItemAndNamedIconHasItsOwnPicture) {
    ExpectOwnNumberedPictures(WealthData::MAX_TOWN_LEVEL, UISprite::GetTownRankIcon);
    ExpectOwnNumberedPictures(SiteTable::MAX_SITE_CNT, SiteSprite::GetStallHandleItem);
    ExpectOwnNumberedPictures(3, SiteSprite::GetStoreHandleItemBag);  // for one, two, and three sites or more
    ExpectOwnPictures<eIconTxt>(+[](eIconTxt icon) { return Sprite::Find("inline/" + std::to_string(ToInt(icon))); });
    // The path is built from the member's name in the code, so renaming a member means renaming
    // its picture as well.
    ExpectOwnPictures<eAdsBuff>(+[](eAdsBuff buff) { return Sprite::Find("buffs/" + EnumName(buff)); });
    ExpectOwnPictures<eStoreGroup>(+[](eStoreGroup group) { return Sprite::Find("groups/" + EnumName(group)); });
    for (const char* part : {"Base", "Floor", "Roof"}) {
        // Sites count from 0 but their pictures from 1: site 0 looks for "sites/Base1".
        ExpectOwnNumberedPictures(SiteTable::MAX_SITE_CNT, [&](int site) {
            return Sprite::Find("sites/" + std::string(part) + std::to_string(site + 1));
        });
    }
}

TEST_F(SpritesTest, SkinsAndNoneHaveTheirRules) {
    EXPECT_EQ(FacilitySprite::GetFacilityIcon(eFacility::TipObj, 1)->Name, "facilities/TipObjSkin1");
    // A facility without a picture for the skin keeps its plain one, whereas TipObj above has its
    // own for skin 1.
    EXPECT_EQ(FacilitySprite::GetFacilityIcon(eFacility::Stall1, 1)->Name, "facilities/Stall1");
    // None still has a view to show but no icon, so callers of GetStoreIcon must be ready for
    // nullptr.
    EXPECT_NE(SiteSprite::GetStoreView(eStoreType::None), nullptr);
    EXPECT_EQ(SiteSprite::GetStoreIcon(eStoreType::None), nullptr);
    EXPECT_EQ(UISprite::GetPictureBG(7), UISprite::GetPictureBG(2));
}

TEST_F(SpritesTest, EveryCharacterHasAFigureWhosePiecesAreDrawn) {
    const FigureLibrary& library = FigureLibrary::Instance();
    std::vector<std::string> names = Names<eCustomer, eGuest, eStaffType>();
    // These figures belong to none of the three enums, so they are listed by hand.
    names.insert(names.end(), {"MC", "Tansy", "MysteryMan", "DeskPelkin", "Cleaner", "CashBag"});
    for (const std::string& name : names) EXPECT_TRUE(library.FindModel(name)) << name;
    // Goes through the whole library, not just the names above. A bone may leave its sprite empty,
    // but a name that is given must be found.
    for (const auto& [name, model] : library.Models()) {
        for (const Bone& bone : model.Bones)
            EXPECT_TRUE(bone.Sprite.empty() || Sprite::Find(bone.Sprite)) << bone.Sprite;
    }
}

TEST_F(SpritesTest, EverySoundAndEffectIsThere) {
    Audio& audio = Audio::Instance();
    for (const std::string& name : Names<eBGM>()) EXPECT_GT(audio.Length("music/" + name), 0);
    for (const std::string& name : Names<eSFX>()) EXPECT_GT(audio.Length("sfx/" + name), 0);
    for (const std::string& name : Names<eUISFX>()) EXPECT_GT(audio.Length("ui/" + name), 0);
    // SetEffect must accept each name without throwing; a fresh system is used each time, so
    // nothing carries over.
    for (const std::string& name : Names<eParticle, eUIParticle>()) EXPECT_NO_THROW(ParticleSystem().SetEffect(name));
}

}  // namespace

TEST_F(SpritesTest, ACustomerCarriesAnyOfAStoreTypesOrAStallsItems) {
    // The pick is random, so it is repeated and the different results are counted. If three looks
    // are equally likely, the chance that 200 draws miss one is about 3 * (2/3)^200, practically
    // nil.
    const auto looksOf = [](auto pick) {
        std::set<const Sprite*> looks;
        for (int draw = 0; draw < 200; ++draw) looks.insert(pick());
        return looks;
    };
    // EnumValues leaves None out, which is why it is checked separately at the end: it has no item
    // at all.
    for (const eStoreType type : EnumValues<eStoreType>()) {
        EXPECT_EQ(looksOf([&] { return SiteSprite::GetStoreHandleItem(type); }).size(), 3u) << EnumName(type);
    }
    for (int stall = 0; stall < SiteTable::MAX_SITE_CNT; ++stall) {
        EXPECT_EQ(looksOf([&] { return SiteSprite::GetStallHandleItem(stall); }).size(), 3u) << stall;
    }
    EXPECT_EQ(SiteSprite::GetStoreHandleItem(eStoreType::None), nullptr);
}
