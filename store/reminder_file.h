#pragma once
// The reminder file "REMIND.TVL" : its reader and its two writers.
//
// Format: an empty first line, then one record of six lines per slot 0..367:
// a tag line ("Month:", "Day:" or "Message:") and a value line, three times,
// the message pair last. Lines end with CR LF; the last line has none.
//
// Reading mends three faults of the described reader: each tag line is acted
// on once and a value line is never taken for a tag, so every list that
// either writer wrote loads back exactly; lines are read whole, whatever their
// length; and records beyond slot 374 are skipped. Writing replaces the file
// atomically (WriteFileAtomically in afx_file.h).

#include "reminder_list.h"
#include "save_result.h"

#include <string>
#include <string_view>

class CLineReader;

inline constexpr char kReminderFileName[] = "REMIND.TVL";

// MonthFirst is what CReminderList::Save writes, DayFirst what SaveOnClose
// writes. Both end each record with its message pair, and the reader accepts
// both.
enum class ERecordOrder { MonthFirst, DayFirst };

// The bytes of the file for slots 0..367 of list.
std::string FormatReminderFile(const CReminderList& list, ERecordOrder order);

// Fills list from the lines of reader. A "Month:" or "Day:" line gives the
// next line to the current slot's month or day; a "Message:" line gives the
// next line to its message and moves on to the next slot. Every other line is
// skipped. Fields that the input does not reach keep their texts.
void ParseReminderLines(CLineReader& reader, CReminderList& list);
void ParseReminderBytes(std::string_view bytes, CReminderList& list);

// LoadReminders' work: reads the reminder file of the current directory, found
// by ResolveFileNameCase, into list. A missing file leaves list as it is.
//
// A file that exists but cannot be read whole (no permission, an I/O error)
// leaves list with what could be read, and until the next read that succeeds
// WriteReminderFile refuses to replace it: a save would otherwise put the
// partial list in place of reminders that were never loaded. Returns false,
// with the reason, in that case.
bool ReadReminderFile(CReminderList& list, std::string* reason = nullptr);

// Save's and SaveOnClose's work: replaces the reminder file of the current
// directory, found by ResolveFileNameCase, with slots 0..367 of list.
CSaveResult WriteReminderFile(const CReminderList& list, ERecordOrder order);
