#pragma once
// The program's icons.

#include "afx_resource.h"

extern const ICONRESOURCE g_iconMainFrame;
