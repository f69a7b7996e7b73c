#pragma once

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <array>

/// Root writes whatever the permissions say; without these powers it is held to them like anyone else.
class HeldToPermissions {
public:
    HeldToPermissions() {
        syscall(SYS_capget, &_header, _before.data());
        auto held = _before;
        for (const int power : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_FOWNER}) held[0].effective &= ~(1u << power);
        syscall(SYS_capset, &_header, held.data());
    }
    ~HeldToPermissions() { syscall(SYS_capset, &_header, _before.data()); }
    HeldToPermissions(const HeldToPermissions&) = delete;
    HeldToPermissions& operator=(const HeldToPermissions&) = delete;

private:
    __user_cap_header_struct _header{_LINUX_CAPABILITY_VERSION_3, 0};
    std::array<__user_cap_data_struct, _LINUX_CAPABILITY_U32S_3> _before{};
};
