/*
 * Reads and changes a JSON tree by path, following the cloud's rules that null means absent and
 * that an array is an object with number keys.
 */
#include "platform/cloud/JsonTree.h"

#include <nlohmann/json.hpp>

#include "engine/core/Strings.h"

namespace JsonTree {

namespace {

constexpr int DEEPEST = 32;

/// To the cloud an array is an object with number keys.
Json Members(const Json& array) {
    // Nulls are left out but the others keep their numbers: [7, null, 9] becomes {"0": 7, "2": 9}.
    Json members = Json::object();
    for (size_t i = 0; i < array.size(); ++i) {
        if (!array[i].is_null()) members[std::to_string(i)] = array[i];
    }
    return members;
}

}  // namespace

// Empty steps are skipped, so "/a//b/" gives a and b.
Path Steps(std::string_view path) {
    Path steps;
    for (const auto step : std::views::split(path, '/')) {
        if (!step.empty()) steps.emplace_back(step.begin(), step.end());
    }
    return steps;
}

Json Parse(std::string_view text) {
    bool tooDeep = false;
    // Returning false only makes the parser drop a value, not fail, so the flag is what rejects
    // the text. The outermost value has depth 0: a number inside 32 nested arrays passes, inside
    // 33 it does not.
    const auto watchDepth = [&](int depth, auto, auto&) { return !(tooDeep |= depth > DEEPEST); };
    Json json = Json::parse(text, watchDepth, false);
    return tooDeep ? Json(Json::value_t::discarded) : std::move(json);
}

std::string Dump(const Json& json) {
    // Bytes that are not valid UTF-8 are replaced, where the default handler would throw.
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

Json At(const Json& root, std::span<const std::string> path) {
    if (path.empty()) return root;
    if (root.is_array()) return At(Members(root), path);
    // A plain value contains no keys, so a path leading beyond it reads as null.
    return root.contains(path.front()) ? At(root[path.front()], path.subspan(1)) : Json();
}

std::string TextOf(const Json& object, const std::string& key) {
    const auto found = object.find(key);
    return found != object.end() && found->is_string() ? found->get<std::string>() : "";
}

void Put(Json& root, std::span<const std::string> path, Json value) {
    if (path.empty()) {
        root = std::move(value);
        return;
    }
    if (root.is_array()) root = Members(root);
    // Removing what is not there must not create the branches leading to it.
    if (value.is_null() && !root.contains(path.front())) return;
    // Writing below a plain value discards that value.
    if (!root.is_object()) root = Json::object();

    Json& child = root[path.front()];
    Put(child, path.subspan(1), std::move(value));
    if (child.is_null()) root.erase(path.front());
    // An emptied object turns null, so the caller one level up erases it too: removing a/b from
    // {"a": {"b": 1}} leaves null.
    if (root.empty()) root = nullptr;
}

}  // namespace JsonTree
