/*
 * Fills a text with the recent log lines each time it is enabled; what is logged meanwhile waits
 * for the next opening.
 */
#include <ranges>

#include "engine/core/Log.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Text.h"

namespace {

/// The log as it stood when this was opened, newest first.
class LogView final : public Component {
    void Bind(Binder& bind) override {
        BIND(txt_log);
        BIND_HANDLER(OnClickClose);
    }

    void OnEnable() override {
        const std::vector<std::string> lines = Log::RecentLines();
        std::string text;
        // Nothing is put between the lines, so a break shows only where a line brings its own.
        for (const std::string& line : lines | std::views::reverse) text += line;
        txt_log->SetText(text.empty() ? "Nothing has been logged." : text);
    }

    void OnClickClose() { SetActive(false); }

    Text* txt_log{};
};

}  // namespace

REGISTER_COMPONENT(LogView);
