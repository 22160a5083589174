// The program's static objects live in the app library; this unit makes the
// linker keep them.
#include "reminder_app.h"

[[maybe_unused]] static CReminderApp* const s_pApp = &theApp;
