#pragma once
// CString: a narrow byte string. It keeps every byte it is given, NUL bytes
// included, and compares by length and bytes, never by locale.

#include "afx_types.h"

#include <string>
#include <string_view>

class CString {
public:
    CString() = default;
    CString(const char* text) : m_bytes(text ? text : "") {}
    CString(std::string bytes) : m_bytes(std::move(bytes)) {}
    CString(std::string_view bytes) : m_bytes(bytes) {}
    CString(const char* data, std::size_t length) : m_bytes(data, length) {}

    int GetLength() const { return static_cast<int>(m_bytes.size()); }
    bool IsEmpty() const { return m_bytes.empty(); }
    void Empty() { m_bytes.clear(); }
    const char* GetString() const { return m_bytes.c_str(); }
    operator LPCTSTR() const { return m_bytes.c_str(); }

    // Loads a string of the program's string table; false, and empty, when
    // there is no such string.
    BOOL LoadString(UINT id);

    const std::string& bytes() const { return m_bytes; }
    std::string& bytes() { return m_bytes; }
    std::string_view view() const { return m_bytes; }

    friend bool operator==(const CString& a, const CString& b) { return a.m_bytes == b.m_bytes; }
    friend bool operator==(const CString& a, const char* b) { return a.m_bytes == (b ? b : ""); }

private:
    std::string m_bytes;
};
