#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

class Services;
class Text;

/// The operator program's window: it signs in, and shows one of the three tools at a time.
class OperatorDesk final : public Component {
public:
    /// Adds the cloud and the scene to services that have the engine's, the settings and a device.
    static void Open(Services& services, const std::string& email, const std::string& password);

private:
    void Bind(Binder& bind) override;
    void SignIn(const std::string& email, const std::string& password);
    void OnClickPage(int idx);

    std::vector<Node*> _pages;
    Text* txt_status{};
};
