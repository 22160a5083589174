#pragma once
// Reminder files that no writer of ours would make: damaged line ends, NUL
// bytes, huge lines and counts, dangling tags, noise and broken UTF-8. They
// are made here, at run time, so that nothing large is kept in the
// repository; the same names always give the same bytes.

#include <string>
#include <vector>

struct SHostileFile {
    const char* m_szName;
    std::string (*m_make)();
};

const std::vector<SHostileFile>& HostileFiles();
