#pragma once
// Window styles and the resource formats: dialog templates in dialog units,
// the string table and icons. The program's resources/ provides the data;
// the lookups below are defined there.

#include "afx_types.h"

inline constexpr DWORD WS_POPUP = 0x80000000;
inline constexpr DWORD WS_CHILD = 0x40000000;
inline constexpr DWORD WS_VISIBLE = 0x10000000;
inline constexpr DWORD WS_CAPTION = 0x00C00000;
inline constexpr DWORD WS_BORDER = 0x00800000;
inline constexpr DWORD WS_SYSMENU = 0x00080000;
inline constexpr DWORD WS_GROUP = 0x00020000;
inline constexpr DWORD WS_TABSTOP = 0x00010000;
inline constexpr DWORD WS_MINIMIZEBOX = 0x00020000;
inline constexpr DWORD WS_MAXIMIZEBOX = 0x00010000;
inline constexpr DWORD WS_EX_APPWINDOW = 0x00040000;

inline constexpr DWORD DS_SYSMODAL = 0x02;
inline constexpr DWORD DS_SETFONT = 0x40;
inline constexpr DWORD DS_MODALFRAME = 0x80;

inline constexpr DWORD ES_AUTOHSCROLL = 0x80;
inline constexpr DWORD BS_PUSHBUTTON = 0x00;
inline constexpr DWORD BS_DEFPUSHBUTTON = 0x01;
inline constexpr DWORD SS_LEFT = 0x00;
inline constexpr DWORD SS_ICON = 0x03;
inline constexpr DWORD SS_NOPREFIX = 0x80;

enum class EControlClass { Button, Edit, Static };

struct DLGITEMTEMPLATE {
    EControlClass cls;
    int id;
    const char* text;  // for an SS_ICON static: unused, see iconId
    DWORD style;
    short x, y, cx, cy;  // dialog units
    UINT iconId = 0;
};

struct DLGTEMPLATE {
    UINT id;
    DWORD style;
    DWORD exStyle;
    short x, y, cx, cy;  // dialog units
    const char* caption;
    const char* fontName;
    int pointSize;
    const DLGITEMTEMPLATE* items;
    int itemCount;
};

// One icon: its pictures in XPM form, largest first.
struct ICONRESOURCE {
    UINT id;
    const char* const* const* images;
    int imageCount;
};

// The string that names the program's desktop entry, without ".desktop";
// the window system matches windows to the entry's name and icon by it.
inline constexpr UINT AFX_IDS_DESKTOP_ID = 0xEF00;

// Defined by the program's resources; null when there is no such resource.
const DLGTEMPLATE* AfxFindDialogTemplate(UINT id);
const char* AfxFindString(UINT id);
const ICONRESOURCE* AfxFindIcon(UINT id);
