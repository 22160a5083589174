#pragma once
// Date ordering.

class CReminderList;

// Reorders slots 0..368 of list. A slot is dated when its month is one of the
// texts "1".."12" and its day one of "1".."31", compared byte for byte; the
// dated slots come first, by month and then day, and the undated ones follow.
// Slots keep their relative order within a date and among the undated ones.
// A slot moves whole; slots 369..374 are untouched.
void PutInDateOrder(CReminderList& list);
