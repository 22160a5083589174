#include "reminder_file.h"

#include "afx_file.h"

#include <cstddef>
#include <utility>

namespace {

constexpr std::string_view kMonthTag = "Month:";
constexpr std::string_view kDayTag = "Day:";
constexpr std::string_view kMessageTag = "Message:";
constexpr std::string_view kLineEnd = "\r\n";

// A tag line is read keeping one byte more than the longest tag, so that a
// longer line, however long, can never compare equal to a tag.
constexpr std::size_t kTagKept = kMessageTag.size() + 1;

// The bytes each record takes besides its three texts: three tags, each with
// the line end before it and the one after it.
constexpr std::size_t kRecordOverhead =
    kMonthTag.size() + kDayTag.size() + kMessageTag.size() + 6 * kLineEnd.size();

void AppendPair(std::string& bytes, std::string_view tag, const CString& text)
{
    bytes += kLineEnd;
    bytes += tag;
    bytes += kLineEnd;
    bytes += text.view();
}

}  // namespace

std::string FormatReminderFile(const CReminderList& list, ERecordOrder order)
{
    std::size_t size = kStoredSlotCount * kRecordOverhead;
    for (int slot = 0; slot < kStoredSlotCount; ++slot)
        size += list.m_month[slot].view().size() + list.m_day[slot].view().size() +
                list.m_message[slot].view().size();

    std::string bytes;
    bytes.reserve(size);
    for (int slot = 0; slot < kStoredSlotCount; ++slot) {
        if (order == ERecordOrder::MonthFirst) {
            AppendPair(bytes, kMonthTag, list.m_month[slot]);
            AppendPair(bytes, kDayTag, list.m_day[slot]);
        } else {
            AppendPair(bytes, kDayTag, list.m_day[slot]);
            AppendPair(bytes, kMonthTag, list.m_month[slot]);
        }
        AppendPair(bytes, kMessageTag, list.m_message[slot]);
    }
    return bytes;
}

void ParseReminderLines(CLineReader& reader, CReminderList& list)
{
    std::string tag;
    std::string skipped;
    int slot = 0;
    while (reader.ReadLine(tag, kTagKept)) {
        const bool bMessage = tag == kMessageTag;
        if (!bMessage && tag != kMonthTag && tag != kDayTag)
            continue;
        if (slot >= kSlotCount) {
            // Beyond the last slot: the value is consumed but not kept.
            reader.ReadLine(skipped, 0);
            continue;
        }
        CString& field = bMessage ? list.m_message[slot] : tag == kDayTag ? list.m_day[slot] : list.m_month[slot];
        // At the end of the input the field becomes empty.
        reader.ReadLine(field.bytes());
        if (bMessage)
            ++slot;
    }
}

void ParseReminderBytes(std::string_view bytes, CReminderList& list)
{
    CLineReader reader(bytes);
    ParseReminderLines(reader, list);
}

namespace {

// Why the reminder file could not be read whole at the last read, or empty.
std::string g_strUnreadReason;

}  // namespace

bool ReadReminderFile(CReminderList& list, std::string* reason)
{
    CLineReader reader;
    std::string openReason;
    g_strUnreadReason.clear();
    if (reader.Open(ResolveFileNameCase(kReminderFileName), openReason))
        ParseReminderLines(reader, list);
    else if (!reader.NoFile())
        g_strUnreadReason = openReason;
    if (reader.Failed())
        g_strUnreadReason = reader.FailureReason();
    if (reason)
        *reason = g_strUnreadReason;
    return g_strUnreadReason.empty();
}

CSaveResult WriteReminderFile(const CReminderList& list, ERecordOrder order)
{
    if (!g_strUnreadReason.empty())
        return CSaveResult::Failure("it could not be read when Tovalen started (" + g_strUnreadReason +
                                    "), and saving would replace reminders that were never loaded");
    std::string reason;
    if (!WriteFileAtomically(ResolveFileNameCase(kReminderFileName), FormatReminderFile(list, order), reason))
        return CSaveResult::Failure(std::move(reason));
    return {};
}
