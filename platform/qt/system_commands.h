#pragma once
// The window system's own handling of the system commands.

#include "afx_types.h"

class CWnd;

namespace afx {

LRESULT DefaultSysCommand(CWnd& window, UINT command);

}  // namespace afx
