#pragma once
// What a save reports: success, or the system's reason for the failure.

#include <string>

struct CSaveResult {
    bool m_bOk = true;
    std::string m_strReason;  // the system's words, e.g. "No space left on device"

    explicit operator bool() const { return m_bOk; }
    static CSaveResult Failure(std::string reason) { return {false, std::move(reason)}; }
};
