/*
 * Fills a reward row with an icon and a text, and plays its entrance whenever it is enabled. The
 * entrance is a sound, plus a delayed punch of the scale and a sparkle where the layout attributes
 * allow them. `SetInfo` touches only the content, so it neither starts nor restarts the entrance.
 */
#include "presentation/flights/RewardItem.h"

#include "engine/render/Image.h"
#include "engine/scene/Binder.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "model/town/TownTexts.h"
#include "model/wealth/RewardItemInfo.h"
#include "presentation/particles/ParticleMgr.h"
#include "presentation/sound/SoundMgr.h"
#include "presentation/sprites/SpriteMgr.h"

REGISTER_COMPONENT(RewardItem);

void RewardItem::Bind(Binder& bind) {
    BIND(img_icon, txt_value);
    bind.Attribute("punch", _bPlayOnTweenScale);
    bind.Attribute("punch-delay", _tweenScaleDelay);
    bind.Attribute("in-world", _bWorldScreen);
}

void RewardItem::SetInfo(const RewardItemInfo& info) {
    SetInfo(WealthSprite::GetAssetSprite(info.AssetType), StrUtil::GetAssetValueTxt(info.AssetType, info.CountOrValue));
}

void RewardItem::SetInfo(const Sprite* spr, std::string str) {
    img_icon->SetSprite(spr);
    txt_value->SetText(std::move(str));
}

void RewardItem::OnEnable() {
    // Only its own punch: a popup may be growing the row in at the same time.
    Node& row = GetNode();
    if (_punch) {
        _punch.Kill();
        // A punch killed halfway leaves the row at an odd scale, and the next one would start from
        // there.
        row.Scale = Vec2{1};
    }
    if (_bPlayOnTweenScale) _punch = Tween::PunchScale(row, Vec2{0.15f}, 0.5f, 1).Delay(_tweenScaleDelay);
    // Rows marked `in-world` skip the sparkle, which is drawn as a UI particle.
    if (!_bWorldScreen) Run(Sparkle());
    SoundMgr::Instance().PlayUISFX(eUISFX::NewCharacter);
}

// Once the layout has put it in its place.
Routine RewardItem::Sparkle() {
    co_await EndOfFrame();
    ParticleMgr::Instance().ShowUIParticle(eUIParticle::RewardItem, GetNode(), GetNode().WorldPosition());
}
