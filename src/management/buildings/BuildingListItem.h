#pragma once

#include <string>

#include "engine/scene/Component.h"

class BigValue;
class Button;
class Text;

/// A card of the building list: something with a price, which is locked, on offer or bought.
class BuildingListItem : public Component {
public:
    virtual bool IsBuilt() const = 0;
    virtual BigValue PurchaseCost() const = 0;
    void OnEmphasize();

    Button* btn_purchase{};

protected:
    void Bind(Binder& bind) override;

private:
    /// Writes the texts and pictures that do not follow the wallet.
    virtual void Fill() = 0;
    virtual bool IsBought() const { return IsBuilt(); }
    virtual bool IsOnOffer() const = 0;
    virtual std::string ConditionText() const = 0;
    /// Pays and builds; the wallet is known to hold the price.
    virtual void Purchase() = 0;

    void OnEnable() override;
    void OnDisable() override;
    void UpdateVariableUI();
    void OnClickPurchase();

    Node* _content{};
    Node* _lockParent{};
    Node* _veil{};
    Node* _purchasedObj{};
    Node* img_glow{};
    Text* txt_purchaseCost{};
    Text* txt_openCondition{};
};
