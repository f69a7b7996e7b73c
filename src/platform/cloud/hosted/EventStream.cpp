#include "platform/cloud/hosted/EventStream.h"

#include "engine/core/Strings.h"
#include "platform/cloud/JsonTree.h"

namespace {

constexpr size_t LARGEST_EVENT = 16 << 20;
constexpr size_t DEEPEST_PATH = 32;

}  // namespace

void EventStream::Feed(std::string_view bytes) {
    _unread += bytes;
    for (size_t end = 0; _state == eState::Open && (end = _unread.find('\n')) != std::string::npos;) {
        std::string_view line(_unread.data(), end);
        if (line.ends_with('\r')) line.remove_suffix(1);
        _bHeard = true;
        OnLine(line);
        _unread.erase(0, end + 1);
    }
    if (_unread.size() + _data.size() > LARGEST_EVENT) _state = eState::Garbled;
}

void EventStream::OnLine(std::string_view line) {
    const std::string_view value = Trim(line.substr(line.find(':') + 1));
    if (line.starts_with("event:")) _name = value;
    if (line.starts_with("data:")) _data += value;
    if (line.empty()) OnEvent(std::exchange(_name, {}), std::exchange(_data, {}));
}

void EventStream::OnEvent(const std::string& name, const std::string& data) {
    if (name == "cancel") _state = eState::Cancelled;
    if (name == "auth_revoked") _state = eState::Revoked;
    if (name != "put" && name != "patch") return;

    const JsonTree::Json event = JsonTree::Parse(data);
    const std::string path = JsonTree::TextOf(event, "path");
    if (path.empty() || !event.contains("data") || (name == "patch" && !event["data"].is_object())) {
        _state = eState::Garbled;
        return;
    }
    const JsonTree::Json changes = name == "patch" ? event["data"] : JsonTree::Json::object({{"", event["data"]}});
    for (const auto& change : changes.items()) {
        const JsonTree::Path steps = JsonTree::Steps(path + '/' + change.key());
        if (steps.size() <= DEEPEST_PATH) JsonTree::Put(_value, steps, change.value());
    }
    _bChanged = true;
}
