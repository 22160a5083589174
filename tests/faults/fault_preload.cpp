// An LD_PRELOAD library that makes a real program meet a full disk or a
// read-only directory where the machine does not let a test mount one:
//
//   TOVALEN_FAULT_ERROR  ENOSPC: every write to a file in the directory fails,
//                        as on a full disk; EROFS: every open for writing and
//                        every rename, link and removal there fails, as on a
//                        read-only mount
//   TOVALEN_FAULT_UNDER  the directory, an absolute path
//   TOVALEN_FAULT_WHILE  the faults act only while this file exists, so that
//                        the test can lift them as a user would free space
//
// Reading stays untouched, so the program still loads its file.

#include "fault_injection.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

std::string Environment(const char* name)
{
    const char* value = std::getenv(name);
    return value ? value : "";
}

std::vector<SFault> FaultsFor(const std::string& error, const std::string& under)
{
    if (error == "ENOSPC")
        return {{ESysCall::Write, 1, ENOSPC, true, 0, under}};
    if (error == "EROFS") {
        std::vector<SFault> faults;
        for (ESysCall call : {ESysCall::Open, ESysCall::Rename, ESysCall::Linkat, ESysCall::Unlink, ESysCall::Fchmod})
            faults.push_back({call, 1, EROFS, true, 0, under, true});
        return faults;
    }
    return {};
}

__attribute__((constructor)) void ArmFromEnvironment()
{
    const std::string error = Environment("TOVALEN_FAULT_ERROR");
    const std::string under = Environment("TOVALEN_FAULT_UNDER");
    if (error.empty())
        return;
    std::vector<SFault> faults = FaultsFor(error, under);
    if (faults.empty() || under.empty() || under[0] != '/') {
        std::fprintf(stderr, "fault_preload: TOVALEN_FAULT_ERROR must be ENOSPC or EROFS and "
                             "TOVALEN_FAULT_UNDER an absolute directory\n");
        std::_Exit(2);
    }
    SetFaultGate(Environment("TOVALEN_FAULT_WHILE"));
    ArmFaults(std::move(faults));
}

}  // namespace
