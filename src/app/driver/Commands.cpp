/*
 * Turns one line of text into one call on the harness and one line of JSON. Obey builds the
 * answer, and a Command splits the line, picks the action by verb and number of words, and adds
 * any results to that answer. Whatever cannot be done is thrown as an exception, which Obey turns
 * into an answer with "ok" false, so the driver can carry on with its next line. A LoadError is
 * the exception to this and passes through to the caller.
 */
#include "app/driver/Commands.h"

#include <nlohmann/json.hpp>

#include "app/driver/Harness.h"
#include "engine/core/Application.h"
#include "engine/core/Files.h"
#include "engine/render/Display.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Text.h"
#include "model/save/DataMgr.h"
#include "platform/device/Device.h"

using Json = nlohmann::ordered_json;

namespace {

/// One command and the words after it.
class Command {
public:
    // The line and its words are views into the caller's text, which must outlive the command.
    Command(Harness& harness, std::string_view line) : _harness(harness), _line(Trim(line)), _words(Split(line, ' ')) {}

    void Run(Json& answer) {
        if (Is("wait", 1)) return _harness.Wait(Number(1));
        if (Is("look", 0)) return Look(answer["nodes"] = Json::array());
        // The number of words tells the two taps apart: "tap play" looks for a name, and "tap 100
        // 200" takes a position.
        if (Is("tap", 1)) return _harness.Tap(_words[1]);
        if (Is("tap", 2)) return _harness.Tap(Point(1));
        if (Is("hold", 2)) return _harness.Hold(_words[1], Number(2));
        if (Is("drag", 5)) return _harness.Drag(Point(1), Point(3), Number(5));
        // A factor of 0 passes the check in Number but would shrink the fingers' span to nothing,
        // so it falls through to "not a command".
        if (Is("pinch", 1) && Number(1) > 0) return _harness.Pinch(static_cast<float>(Number(1)));
        if (Is("wheel", 3)) return _harness.Wheel(Point(1), Notches(3));
        if (Is("pointer", 1)) return Pointer();
        if (Is("back", 0)) return _harness.Back();
        // Matched on the line and not on the words, so that spaces inside the text are kept. The
        // line has been trimmed, so "type" with nothing after it does not match.
        if (_line.starts_with("type ")) return _harness.Type(Rest());
        if (Is("until", 2)) return _harness.Until(_words[1], Number(2));
        if (Is("away", 1)) return _harness.Away(Number(1));
        if (Is("set", 2)) return Set();
        if (Is("records", 0)) return Records(answer);
        if (_line.starts_with("shot ")) return Harness::Shot(Rest());
        if (Is("stats", 0)) return Stats(answer);
        // A known verb with the wrong number of arguments ends here too.
        throw std::runtime_error("not a command: " + std::string(_line));
    }

private:
    bool Is(std::string_view verb, size_t arguments) const {
        return _words.size() == arguments + 1 && _words[0] == verb;
    }
    std::string_view Rest() const { return _line.substr(_line.find(' ') + 1); }

    double Number(size_t index) const {
        constexpr double LARGEST = 1e9;
        // Text that does not parse becomes -1, which the range check below refuses together with
        // real negatives.
        const double number = ParseNumber<double>(_words[index]).value_or(-1);
        // NOLINTNEXTLINE(readability-simplify-boolean-expr): so that NaN fails too
        if (!(number >= 0 && number <= LARGEST))
            throw std::runtime_error("not a number: " + std::string(_words[index]));
        return number;
    }

    /// Positive turns the wheel away from the player.
    float Notches(size_t index) const {
        constexpr double MOST = 100;
        // The fallback lies just outside the range, so unreadable text fails the same check;
        // unlike in Number, negatives are allowed.
        const double notches = ParseNumber<double>(_words[index]).value_or(MOST + 1);
        // NOLINTNEXTLINE(readability-simplify-boolean-expr): so that NaN fails too
        if (!(std::abs(notches) <= MOST))
            throw std::runtime_error("not a turn of the wheel: " + std::string(_words[index]));
        return static_cast<float>(notches);
    }

    void Pointer() const {
        if (_words[1] != "mouse" && _words[1] != "touch") throw std::runtime_error("expected: pointer mouse|touch");
        Application::Instance().SetPointer(_words[1] == "mouse" ? ePointer::Mouse : ePointer::Touch);
    }

    /// The driver counts from the top left.
    Vec2 Point(size_t index) const { return {Number(index), Display::Instance().Size.y - Number(index + 1)}; }

    static void Look(Json& nodes) {
        for (const Sight& sight : LookAround()) {
            if (!sight.IsWorthListing()) continue;
            // The area has y up and the answer counts from the top, so its upper edge is flipped:
            // on a screen 1080 high, an area from y 100 to 300 is listed at y 780 with height 200.
            const glm::ivec2 corner(glm::round(Vec2{sight.Area.Min.x, Display::Instance().Size.y - sight.Area.Max.y}));
            const glm::ivec2 size(glm::round(sight.Area.Size()));
            Json node{
                {"path", sight.Path()}, {"rect", {corner.x, corner.y, size.x, size.y}}, {"tap", sight.ActsOnTap()}};
            if (Text* text = sight.At->Get<Text>())
                node.update({{"text", text->GetText()}, {"overflow", text->Overflows()}});
            nodes.push_back(std::move(node));
        }
    }

    void Set() const {
        auto& working = Device::Instance().Working;
        // The map points at the device's own flags, so the assignment below takes effect at once.
        const std::map<std::string_view, bool*> services{
            {"network", &working.Network}, {"cloud", &working.Cloud}, {"ads", &working.Ads}, {"time", &working.Time}};
        if (!services.contains(_words[1]) || (_words[2] != "on" && _words[2] != "off")) {
            throw std::runtime_error("expected: set network|cloud|ads|time on|off");
        }
        *services.at(_words[1]) = _words[2] == "on";
    }

    static void Records(Json& answer) {
        // Auth is empty until the records have been loaded.
        if (!DataMgr::Instance().Auth) throw std::runtime_error("there are no records yet");
        answer["records"] = Json::parse(DataMgr::Instance().GetUserData());
    }

    void Stats(Json& answer) const {
        const DrawList& list = Display::Instance().Batch();
        const std::vector<Node*> nodes = Scene::Instance().Root().Subtree();
        const auto isCustomer = [](const Node* node) { return node->IsActive() && node->Name == "BaseCustomer"; };
        // Taking the mean also resets it, so each "stats" covers the frames since the one before.
        answer.update({{"update_ms", _harness.TakeMeanUpdateMilliseconds()},
                       {"draw_calls", list.Calls.size()},
                       {"sprites", list.Quads.size()},
                       {"nodes", nodes.size()},
                       {"customers", std::ranges::count_if(nodes, isCustomer)}});
    }

    Harness& _harness;
    std::string_view _line;
    std::vector<std::string_view> _words;
};

}  // namespace

std::string Obey(Harness& harness, std::string_view line) {
    Json answer{{"ok", true}};
    try {
        Command(harness, line).Run(answer);
    } catch (const LoadError&) {
        // Half a scene cannot be played on.
        throw;
    } catch (const std::exception& error) {
        // Replaces the whole answer, so results gathered before the failure are dropped.
        answer = {{"ok", false}, {"error", error.what()}};
    }
    // Added after success and failure alike, since a command may end the game and still throw.
    if (harness.HasQuit()) answer["quit"] = true;
    // Written without indentation, so the answer stays on one line; bytes that are not valid UTF-8
    // are replaced, where the default would throw.
    return answer.dump(-1, ' ', false, Json::error_handler_t::replace);
}
