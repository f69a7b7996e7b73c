#pragma once

#include "presentation/popups/Popup.h"

class Image;
class Text;
enum class eStoreType;

/// Announces a store type that has just been unlocked.
class NewStoreTypePopup final : public Popup {
public:
    void SetStoreType(eStoreType storeType);

private:
    void Bind(Binder& bind) override;
    void OnShown() override;
    void OnHidden() override;

    Node* trs_storeTypeParent{};
    Image* img_storeType{};
    Text* txt_storeType{};
};
