/*
 * Sets up the operator's services, builds the desk from its layout and signs in, with the answer
 * reported later in the status text. After that, page clicks choose which tool is visible.
 */
#include "tools/operator/OperatorDesk.h"

#include "engine/core/Log.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Text.h"
#include "platform/cloud/Cloud.h"
#include "platform/settings/Settings.h"
#include "presentation/sound/SoundMgr.h"

REGISTER_COMPONENT(OperatorDesk);

void OperatorDesk::Open(Services& services, const std::string& email, const std::string& password) {
    // The cloud has to be there before SignIn, which uses it through its singleton.
    Cloud::AddTo(services);
    services.Add<SoundMgr>();
    auto& scene = services.Add<Scene>();
    Node& top = scene.Build("screens/operator/desk.xml");
    top.GetBelow<OperatorDesk>()->SignIn(email, password);
    scene.SwitchTo(top);
}

void OperatorDesk::Bind(Binder& bind) {
    BIND(_pages, txt_status);
    BIND_HANDLER(OnClickPage);
}

void OperatorDesk::SignIn(const std::string& email, const std::string& password) {
    Cloud::Instance().SignInAsOperator(email, password, [status = Handle(txt_status)](const CloudResult& result) {
        Log::Debug("operator: {}", result.UserID);
        const std::string state = result.IsOk() ? "Signed in to " : "Could not sign in (" + result.Error + ") to ";
        if (status) status->SetText(state + Settings::Instance().DatabaseAddress());
    });
}

void OperatorDesk::OnClickPage(int idx) {
    // Switches the other pages off in the same pass; an index out of range throws before any page
    // has changed.
    for (Node* page : _pages) page->SetActive(page == _pages.at(idx));
}
