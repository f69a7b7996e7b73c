/*
 * Numbers each call to the cloud, checks it, hands it to the derived class through Send, and gives
 * the answer to its callback on a later frame. Ask files a call in _calls before sending; a call
 * that fails the checks gets its result at once and is never sent. At each frame's start, Deliver
 * matches the collected answers to their ids, then runs the callbacks of finished calls in the
 * order asked, then those of listeners with news. Calls and listeners draw ids from one counter,
 * so an id belongs to one map only.
 */
#include "platform/cloud/Cloud.h"

#include <nlohmann/json.hpp>

#include "engine/core/Scheduler.h"
#include "engine/core/Strings.h"
#include "platform/cloud/JsonTree.h"
#include "platform/cloud/embedded/EmbeddedCloud.h"
#include "platform/cloud/hosted/HostedCloud.h"
#include "platform/device/Device.h"
#include "platform/settings/Settings.h"

namespace {

// In bytes, not characters.
constexpr size_t LONGEST_SEGMENT = 768;

// This and IsSignIn compare positions in eCloudCall, so a new call must be placed in the right
// stretch of the enum. LogEvent and StopListening belong to neither group.
bool IsAboutData(eCloudCall call) {
    return call <= eCloudCall::Listen;
}

bool IsSignIn(eCloudCall call) {
    return call >= eCloudCall::SignInAnonymously;
}

// Each step must be a valid segment, so "Users/abc" passes, while "/Users" and "Users//abc" fail
// on their empty step.
bool IsPath(std::string_view path) {
    const auto isSegment = [](auto step) { return Cloud::IsSegment({step.begin(), step.end()}); };
    return !path.empty() && std::ranges::all_of(std::views::split(path, '/'), isSegment);
}

bool IsWellFormed(const CloudRequest& request) {
    if (!IsAboutData(request.Call)) return true;
    if (!IsPath(request.Target)) return false;
    if (request.Call == eCloudCall::Set) return !JsonTree::Parse(request.Body).is_discarded();
    if (request.Call != eCloudCall::Update) return true;
    const JsonTree::Json changes = JsonTree::Parse(request.Body);
    for (const auto& change : changes.items()) {
        if (!IsPath(change.key())) return false;
    }
    // An array gets past the loop, because its keys read as "0", "1" and so on, and is turned down
    // here.
    return changes.is_object();
}

/// The driver can take away the whole network, or the database alone.
bool IsSwitchedOff(eCloudCall call) {
    const auto& working = Device::Instance().Working;
    // Without the database, account calls still go through, but data calls and LogEvent do not.
    return !working.Network || (!working.Cloud && !IsSignIn(call));
}

}  // namespace

// Parsing a JSON string removes its quotes and its escapes; any other value, such as 12, comes
// back as its JSON.
std::string CloudResult::Text() const {
    if (!HasValue()) return {};
    const JsonTree::Json value = JsonTree::Parse(Json);
    return value.is_string() ? value.get<std::string>() : Json;
}

Cloud::Cloud() {
    Scheduler::Instance().OnFrameBegin.Add(this, &Cloud::Deliver);
}

Cloud& Cloud::AddTo(Services& services) {
    const Settings& settings = Settings::Instance();
    if (settings.IsCloudHosted()) return services.Add<HostedCloud>(settings);
    return services.Add<EmbeddedCloud>(settings.DatabaseAddress(), settings.DataDir);
}

bool Cloud::IsSegment(std::string_view text) {
    // The cast to unsigned char below matters: std::iscntrl is undefined for the negative values
    // that bytes above 127 can have as plain char.
    return !text.empty() && text.size() <= LONGEST_SEGMENT && text.find_first_of("/.#$[]") == std::string_view::npos &&
           std::ranges::none_of(text, [](unsigned char c) { return std::iscntrl(c); });
}

void Cloud::Get(const std::string& path, Done done) {
    Ask({eCloudCall::Get, path}, std::move(done));
}

void Cloud::Set(const std::string& path, const std::string& json, Done done) {
    Ask({eCloudCall::Set, path, json}, std::move(done));
}

void Cloud::SetText(const std::string& path, const std::string& text, Done done) {
    Set(path, JsonTree::Dump(text), std::move(done));
}

void Cloud::Update(const std::string& path, const std::string& json, Done done) {
    Ask({eCloudCall::Update, path, json}, std::move(done));
}

void Cloud::Remove(const std::string& path, Done done) {
    // Being a write of null, this still works for an abandoned account.
    Set(path, "null", std::move(done));
}

void Cloud::Listen(const std::string& path, Done changed) {
    const CloudRequest request{eCloudCall::Listen, path, {}, ++_lastId};
    Pending& listener = _listeners[request.Id] = {request.Call, std::move(changed)};
    // A bad path is never sent, but its refusal waits in the entry, so the callback hears of it on
    // a later frame like any other result.
    IsPath(path) ? Send(request) : void(listener.Result = CloudResult::Refused("not a path"));
}

void Cloud::StopListening() {
    // Answers still under way for these ids then match no entry, and Deliver drops them.
    _listeners.clear();
    Send({eCloudCall::StopListening});
}

void Cloud::LogEvent(const std::string& name) {
    Ask({eCloudCall::LogEvent, name}, {});
}

void Cloud::SignInAnonymously(Done done) {
    Ask({eCloudCall::SignInAnonymously}, std::move(done));
}

void Cloud::SignInWithCredential(const std::string& idToken, Done done) {
    Ask({eCloudCall::SignInWithCredential, {}, idToken}, std::move(done));
}

void Cloud::SignInWithEmail(const std::string& address, const std::string& password, Done done) {
    Ask({eCloudCall::SignInWithEmail, address, password}, std::move(done));
}

void Cloud::SignUpWithEmail(const std::string& address, const std::string& password, Done done) {
    Ask({eCloudCall::SignUpWithEmail, address, password}, std::move(done));
}

void Cloud::SignInAsOperator(const std::string& address, const std::string& password, Done done) {
    Ask({eCloudCall::SignInAsOperator, address, password}, std::move(done));
}

void Cloud::Link(const std::string& idToken, Done done) {
    Ask({eCloudCall::Link, {}, idToken}, std::move(done));
}

void Cloud::SignInToKeptAnonymous(Done done) {
    Ask({eCloudCall::SignInToKeptAnonymous}, std::move(done));
}

void Cloud::DeleteUser(Done done) {
    Ask({eCloudCall::DeleteUser}, std::move(done));
}

void Cloud::Abandon(const std::string& userID, bool abandoned) {
    if (!abandoned) _abandoned.erase(userID);
    if (abandoned && !userID.empty()) _abandoned.insert(userID);
}

// A deleted player's town must not come back, whichever part of the game still holds it.
bool Cloud::WritesForAbandoned(const CloudRequest& request) const {
    // Ask has checked the body before this runs, so the parse below yields valid JSON, and for an
    // update an object.
    if ((request.Call != eCloudCall::Set && request.Call != eCloudCall::Update) || _abandoned.empty()) return false;
    const auto namesAbandoned = [this](const std::string& path) {
        const auto steps = Split(path, '/');
        // The id is the second step under "Users" but the third under "HighUser".
        const bool mine = steps.size() >= 2 && steps[0] == "Users" && _abandoned.contains(steps[1]);
        return mine || (steps.size() >= 3 && steps[0] == "HighUser" && _abandoned.contains(steps[2]));
    };
    const JsonTree::Json body = JsonTree::Parse(request.Body);
    if (request.Call == eCloudCall::Set) return !body.is_null() && namesAbandoned(request.Target);
    // The keys are paths themselves: an update of "Users" with the key "abc/Name" is checked as
    // "Users/abc/Name". One such member that is not null refuses the whole update.
    return std::ranges::any_of(body.items(), [&](const auto& change) {
        return !change.value().is_null() && namesAbandoned(request.Target + '/' + change.key());
    });
}

void Cloud::Ask(CloudRequest request, Done done) {
    request.Id = ++_lastId;
    // Filed before any check, so that a refused call also keeps its place in the order.
    Pending& call = _calls[request.Id] = {request.Call, std::move(done)};
    if (!IsWellFormed(request)) {
        call.Result = CloudResult::Refused("not a path, or not JSON");
    } else if (WritesForAbandoned(request)) {
        call.Result = CloudResult::Refused("the account is being deleted");
    } else if (IsSwitchedOff(request.Call)) {
        call.Result = CloudResult::Unreachable("no connection");
        // Tells the caller that nothing can have been done, unlike a connection lost halfway.
        call.Result->Unsent = true;
    } else {
        Send(std::move(request));
    }
}

void Cloud::Deliver() {
    for (CloudAnswer& answer : Collect()) {
        auto& waiting = _calls.contains(answer.Id) ? _calls : _listeners;
        // A listener's newer answer replaces one not yet delivered, so it hears the latest value,
        // not each one between.
        if (waiting.contains(answer.Id)) waiting.at(answer.Id).Result = std::move(answer.Result);
    }
    DeliverResults(_lastId);
    // While switched off, listeners keep their last result and report it once the connection is
    // back.
    if (!_listeners.empty() && !IsSwitchedOff(eCloudCall::Listen)) DeliverChanges();
}

// What a callback asks for waits for another frame, even if it fails at once.
void Cloud::DeliverResults(int lastId) {
    // Stops at the first call without a result: if 5 and 6 are answered but 4 is not, both wait
    // for 4.
    while (!_calls.empty() && _calls.begin()->first <= lastId && _calls.begin()->second.Result) {
        // Taken out of the map first, because the callback may ask for more and so change the map.
        const Pending call = std::move(_calls.extract(_calls.begin()).mapped());
        // NOLINTBEGIN(bugprone-unchecked-optional-access): the loop takes only calls whose result has come
        if (IsSignIn(call.Call) && call.Result->IsOk()) _userID = call.Result->UserID;
        if (call.Callback) call.Callback(*call.Result);
        // NOLINTEND(bugprone-unchecked-optional-access)
    }
}

// By id, because a callback may end the listeners or add more.
void Cloud::DeliverChanges() {
    const int lastId = _lastId;
    for (auto next = _listeners.begin(); next != _listeners.end() && next->first <= lastId;) {
        const int id = next->first;
        if (const auto result = std::exchange(next->second.Result, {})) {
            // A copy, because the callback may call StopListening and destroy the entry it came
            // from. It is called unchecked, so a listener must have one.
            const Done changed = next->second.Callback;
            changed(*result);
        }
        next = _listeners.upper_bound(id);
    }
}
