#pragma once

// Test conditions of the disk: a file that an ordinary user may not read
// while the tests run as root, and a disk that fills up during a save.

#include "platform/core/context.h"
#include "platform/core/file_save.h"

#include <cstdint>

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace platform::test {

// Root reads every file whatever its permissions say: for as long as this
// lives, the calling thread does without the two capabilities that let it,
// as an ordinary user does (they stay permitted and come back at the end).
class WithoutRootsFileAccess {
public:
    WithoutRootsFileAccess()
    {
        if (::syscall(SYS_capget, &header_, saved_) != 0)
            return;
        __user_cap_data_struct lowered[2] = {saved_[0], saved_[1]};
        for (int cap : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH})
            lowered[cap / 32].effective &= ~(1u << (cap % 32));
        lowered_ = ::syscall(SYS_capset, &header_, lowered) == 0;
    }
    ~WithoutRootsFileAccess()
    {
        if (lowered_)
            ::syscall(SYS_capset, &header_, saved_);
    }
    WithoutRootsFileAccess(const WithoutRootsFileAccess&) = delete;
    WithoutRootsFileAccess& operator=(const WithoutRootsFileAccess&) = delete;
    bool lowered() const { return lowered_; }

private:
    __user_cap_header_struct header_{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct saved_[2]{};
    bool lowered_ = false;
};

// For as long as this lives, every save gets this many bytes onto the disk
// and then finds it full.
class FullDisk {
public:
    explicit FullDisk(std::int64_t bytesTaken)
    {
        DiskFault fault;
        fault.bytesTaken = bytesTaken;
        Context::instance().setDiskFault(fault);
    }
    ~FullDisk() { Context::instance().setDiskFault(DiskFault{}); }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;
};

} // namespace platform::test
