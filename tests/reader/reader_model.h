#pragma once
// The reminder file's format written out as plainly as it can be, for tests
// to hold the real reader against: the whole input split into lines, then
// one pass over them.

#include "reminder_list.h"

#include <string_view>

void ModelParse(std::string_view bytes, CReminderList& list);
