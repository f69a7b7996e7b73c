/*
 * Answers the game's questions about a Linux desktop by asking the system afresh at each call:
 * network interfaces, SDL for power, clipboard and opening addresses, and the user's XDG settings
 * for the pictures folder. Share goes through OpenAddress, so a picture opens the way a link does.
 */
#include "platform/device/DesktopDevice.h"

#include <SDL.h>
#include <ifaddrs.h>
#include <net/if.h>

#include <fstream>

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "platform/settings/Settings.h"

LocalTime DesktopDevice::Now() const {
    return ToLocalTime(std::chrono::system_clock::now());
}

bool DesktopDevice::IsNetworkReachable() const {
    ifaddrs* interfaces = nullptr;
    // When the interfaces cannot be listed the network counts as reachable, and there is no list
    // to free.
    if (!_bNeedsNetwork || getifaddrs(&interfaces) != 0) return true;
    bool reachable = false;
    for (const ifaddrs* each = interfaces; each; each = each->ifa_next) {
        // Loopback runs even when offline, so an interface counts only if it is running and is not
        // loopback.
        reachable |= (each->ifa_flags & (IFF_RUNNING | IFF_LOOPBACK)) == IFF_RUNNING;
    }
    freeifaddrs(interfaces);
    return reachable;
}

std::optional<float> DesktopDevice::BatteryLevel() const {
    int percent = -1;
    // A percentage that SDL cannot tell stays negative and becomes empty; 80 becomes 0.8.
    SDL_GetPowerInfo(nullptr, &percent);
    return percent < 0 ? std::nullopt : std::optional(static_cast<float>(percent) / 100);
}

bool DesktopDevice::IsCharging() const {
    const SDL_PowerState state = SDL_GetPowerInfo(nullptr, nullptr);
    return state == SDL_POWERSTATE_CHARGING || state == SDL_POWERSTATE_CHARGED;
}

void DesktopDevice::OpenAddress(const std::string& address) {
    if (!address.empty() && SDL_OpenURL(address.c_str()) != 0)
        Log::Warning("Cannot open {}: {}", address, SDL_GetError());
}

void DesktopDevice::SetClipboard(const std::string& text) {
    SDL_SetClipboardText(text.c_str());
}

std::filesystem::path DesktopDevice::PicturesFolder() const {
    std::filesystem::path folder = HomeFolder() / "Pictures";
    std::ifstream folders(XdgFolder("XDG_CONFIG_HOME", ".config") / "user-dirs.dirs");
    for (std::string line; std::getline(folders, line);) {
        const auto pieces = Split(line, '"');
        // Matches a line such as XDG_PICTURES_DIR="$HOME/Images". Without one, or without the
        // file, the folder stays Pictures in the home folder.
        if (pieces.size() == 2 && pieces[0] == "XDG_PICTURES_DIR=") {
            folder = Replace(std::string(pieces[1]), "$HOME", HomeFolder().string());
        }
    }
    std::error_code whoeverWritesFindsOut;
    std::filesystem::create_directories(folder, whoeverWritesFindsOut);
    return folder;
}

// A desktop has no share sheet: the picture opens where the player can send it on. What they had copied stays.
void DesktopDevice::Share(const std::filesystem::path& picture) {
    // The program that opens it may run in another folder, where a relative path would not lead to
    // the picture.
    OpenAddress(std::filesystem::absolute(picture));
}
