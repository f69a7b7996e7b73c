/*
 * Keeps the parts of a floor's row together with the record and the price it was last given. Call
 * SetInfo before CheckState.
 */
#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Component.h"
#include "foundation/amounts/BigValue.h"

class Button;
class FloorStoreData;
class Image;
class Text;

/// A row for one floor: built, for sale, or waiting for the floor below.
class UIFloorStoreBuildItem final : public Component {
public:
    void SetInfo(FloorStoreData& data);
    void CheckState(bool buildableOrBuilt);

private:
    void Bind(Binder& bind) override;
    void OnClickBuild();

    Image* img_BG{};
    Button* btn_build{};
    Node* _buildCompleteObj{};
    Node* _lockParent{};
    Node* _constructionTimeParent{};
    Text* txt_lockCondition{};
    Text* txt_floorName{};
    Text* txt_constructionTime{};
    Text* txt_buildCost{};
    Color _openColor;
    Color _lockedColor;
    // Null until SetInfo, and not owned: the record has to outlive its use by the row.
    FloorStoreData* _floorStoreData{};
    // Read from the site table once in SetInfo, so that the price shown is also the one checked
    // and charged.
    BigValue _buildCost;
};
