#pragma once

#include <nlohmann/json_fwd.hpp>
#include <span>
#include <string>
#include <string_view>
#include <vector>

/// Reading and changing a JSON value by paths such as "Users/id/Auth".
namespace JsonTree {

using Json = nlohmann::ordered_json;
using Path = std::vector<std::string>;

Path Steps(std::string_view path);

/// Discarded when the text is not JSON, or is nested more deeply than the cloud allows.
Json Parse(std::string_view text);
std::string Dump(const Json& json);

/// Null when there is nothing there.
Json At(const Json& root, std::span<const std::string> path);
/// Empty unless the member is there and is a string.
std::string TextOf(const Json& object, const std::string& key);

/// A null removes the node, and with it every parent that it leaves empty.
void Put(Json& root, std::span<const std::string> path, Json value);

}  // namespace JsonTree
