#pragma once

#include <string>
#include <vector>

/// What a signed-in player may touch. docs/cloud.md has the same rules for a hosted database.
namespace AccessRules {

inline bool MayWrite(const std::string& userID, const std::vector<std::string>& path) {
    if (userID.empty() || path.size() < 2) return false;
    return path[0] == "Users" ? path[1] == userID : path[0] == "HighUser" && path.size() > 2 && path[2] == userID;
}

inline bool MayRead(const std::string& userID, const std::vector<std::string>& path) {
    return MayWrite(userID, path) || (!userID.empty() && path.front() == "Official");
}

}  // namespace AccessRules
