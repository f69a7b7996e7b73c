#pragma once

#include "engine/scene/Component.h"

class Site;
class SiteManageBtns;

/// What a tap on one site's floors does: it shows the site's buttons, or asks for a store on a vacant floor.
class SiteSelector final : public Component {
public:
    void Init(Site& site);
    void OnClickedSelector(int floorIdx);
    void OnDeselect();
    bool IsUnderConstruction() const;

    SiteManageBtns* _manageBtns{};
    Node* rt_selectorForTutorial{};

private:
    void Bind(Binder& bind) override;

    Site* _site{};
};
