#pragma once
// Tells the user that the reminder file could not be written, and why.

#include "save_result.h"

void ReportSaveFailure(const CSaveResult& result);
