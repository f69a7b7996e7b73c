/*
 * Gives the device a lasting id and describes its system and language from uname and the
 * environment.
 */
#include "platform/device/Device.h"

#include <fmt/format.h>
#include <sys/utsname.h>

#include <fstream>
#include <random>

namespace {

std::string KeepId(const std::filesystem::path& file) {
    std::string id;
    // A missing or empty file fails to read, and a new id of 32 hex digits is made: four numbers
    // of eight.
    if (std::ifstream(file) >> id) return id;
    std::random_device chance;
    id = fmt::format("{:08x}{:08x}{:08x}{:08x}", chance(), chance(), chance(), chance());
    std::ofstream(file) << id << '\n';
    return id;
}

utsname System() {
    utsname system{};
    uname(&system);
    return system;
}

}  // namespace

Device::Device(const std::filesystem::path& dataDir) : Id(KeepId(dataDir / "device-id")) {}

std::string Device::Model() const {
    return System().machine;
}

std::string Device::OperatingSystem() const {
    const utsname system = System();
    return fmt::format("{} {}", system.sysname, system.release);
}

std::string Device::Language() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        // The first variable with a value wins: "ko_KR.UTF-8" gives "ko".
        if (const char* value = std::getenv(variable); value && *value) return std::string(value).substr(0, 2);
    }
    return "en";
}
