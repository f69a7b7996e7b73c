#pragma once

#include <nlohmann/json.hpp>

/// Follows one node through the events that a hosted database streams for it.
class EventStream {
public:
    enum class eState { Open, Cancelled, Revoked, Garbled };

    /// Takes the next bytes, however they are cut.
    void Feed(std::string_view bytes);

    eState State() const { return _state; }
    /// Whether an event has come since this was last asked.
    bool TakeChange() { return std::exchange(_bChanged, false); }
    /// Whether anything at all has come.
    bool HasHeard() const { return !_unread.empty() || _bHeard; }
    const nlohmann::ordered_json& Value() const { return _value; }

private:
    void OnLine(std::string_view line);
    void OnEvent(const std::string& name, const std::string& data);

    std::string _unread;
    std::string _name;
    std::string _data;
    nlohmann::ordered_json _value;
    bool _bChanged = false;
    bool _bHeard = false;
    eState _state = eState::Open;
};
