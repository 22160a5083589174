#pragma once
// Everything the program's windows are written against.

#include "afx_app.h"
#include "afx_dialog.h"
#include "afx_gdi.h"
#include "afx_menu.h"
#include "afx_msg.h"
#include "afx_resource.h"
#include "afx_string.h"
#include "afx_wnd.h"
