#pragma once

#include <optional>

#include "engine/scene/Component.h"
#include "foundation/time/TimeSpan.h"
#include "model/mail/MailItem.h"

class Prefab;
class Text;
class TextField;

/// The form of one mail: how long it lasts, its gift and its words.
class SendMailRewardItem final : public Component {
public:
    /// Nothing while an input is not valid.
    std::optional<MailItem> GetItem() const;
    /// Empties it, and chooses no asset.
    void Reset();

private:
    void Bind(Binder& bind) override;
    void OnCreate() override;
    void OnClickShowListBox();
    void OnClickSetAssetType(eAsset type);
    void OnChangeValue();
    std::optional<TimeSpan> EffectiveTime() const;
    std::optional<int> Count() const;

    TextField* if_timespan{};
    TextField* if_cnt{};
    TextField* if_description{};
    Text* txt_timeMatched{};
    Text* txt_assetMatched{};
    Text* txt_cntMatched{};
    Text* txt_assetType{};
    Node* trs_list{};
    Prefab* _assetButton{};
    eAsset _assetType = eAsset::None;
};
