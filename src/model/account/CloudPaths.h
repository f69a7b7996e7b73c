/*
 * Builds the slash-separated paths that the account code reads, writes, removes and listens to: a
 * player's own data hangs from one user node, while milestones are grouped by index first and by
 * player below that.
 */
#pragma once

#include <string>

/// Where things are in the cloud.
namespace CloudPaths {

inline constexpr const char* USERS = "Users";
inline constexpr const char* FORCE_VERSION = "Official/AndroidForceVersion";
inline constexpr const char* OFFICIAL_MAIL = "Official/PostBox";

inline std::string User(const std::string& userID) {
    return "Users/" + userID;
}

inline std::string DeviceID(const std::string& userID) {
    return User(userID) + "/Auth/DeviceID";
}

inline std::string PersonalMail(const std::string& userID) {
    return User(userID) + "/PostBox/PersonalPostBox";
}

inline std::string Milestone(const std::string& index, const std::string& userID) {
    return "HighUser/" + index + '/' + userID;
}

}  // namespace CloudPaths
