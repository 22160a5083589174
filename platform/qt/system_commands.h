#pragma once
// The window system's own handling of the system commands.

#include "afx_types.h"

class CWnd;

namespace afx {

// `command` has its low four bits cleared; `param` is the message's lParam.
LRESULT DefaultSysCommand(CWnd& window, UINT command, LPARAM param);

}  // namespace afx
