/*
 * Checks the reminder reader on one input and returns an empty string, or a description of the
 * first thing that went wrong. The bytes are parsed from memory and compared with what ModelParse
 * makes of them. That list then becomes the measure for the other checks: the same bytes read
 * through a scratch file, and the list written and parsed again in both record orders.
 * FirstDifference does the comparing in each case, and a failure ends the run.
 */
#include "reader_check.h"

#include "afx_file.h"
#include "reader_model.h"
#include "reminder_file.h"
#include "reminder_list.h"

#include <fcntl.h>
#include <unistd.h>

#include <memory>

namespace {

std::string Shown(const CString& text)
{
    std::string shown;
    // The limit counts bytes of the text, not of the output, where one byte may take four
    // characters.
    for (const char c : text.view().substr(0, 40)) {
        // Without the cast, a byte from 0x80 up could be negative and index outside kHex. 0xEF
        // gives 14 and 15, shown as \xef.
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte < 0x7f) {
            shown += c;
        } else {
            static const char kHex[] = "0123456789abcdef";
            shown += std::string("\\x") + kHex[byte >> 4] + kHex[byte & 15];
        }
    }
    return text.GetLength() > 40 ? shown + "... (" + std::to_string(text.GetLength()) + " bytes)" : shown;
}

// The first field in which two lists differ, or an empty string.
std::string FirstDifference(const CReminderList& actual, const CReminderList& expected)
{
    for (int slot = 0; slot < kSlotCount; ++slot) {
        // The members are references, so comparing a slot copies no text. Month comes before day
        // and message, and that order decides which difference is reported.
        const struct {
            const char* m_szName;
            const CString& m_actual;
            const CString& m_expected;
        } fields[] = {{"month", actual.m_month[slot], expected.m_month[slot]},
                      {"day", actual.m_day[slot], expected.m_day[slot]},
                      {"message", actual.m_message[slot], expected.m_message[slot]}};
        for (const auto& field : fields)
            if (!(field.m_actual == field.m_expected))
                return "slot " + std::to_string(slot) + " " + field.m_szName + ": got \"" + Shown(field.m_actual) +
                       "\", want \"" + Shown(field.m_expected) + "\"";
    }
    return {};
}

std::unique_ptr<CReminderList> Parsed(std::string_view bytes)
{
    auto list = std::make_unique<CReminderList>();
    ParseReminderBytes(bytes, *list);
    return list;
}

bool WriteScratch(const std::string& path, std::string_view bytes)
{
    // O_TRUNC matters when the same path serves several inputs: a shorter one would otherwise keep
    // the tail of the one before.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    bool bOk = true;
    while (bOk && !bytes.empty()) {
        // write may take only part of the bytes, so the view shrinks by what was written and the
        // loop goes on. Zero or a negative result ends it as a failure; empty input never enters
        // it and leaves an empty file.
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        bOk = written > 0;
        if (bOk)
            bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    // close stands first so that it runs even after a failed write; with bOk in front, && would
    // skip it and leak the descriptor.
    return ::close(fd) == 0 && bOk;
}

std::string CheckFileReading(std::string_view bytes, const CReminderList& fromMemory, const std::string& path)
{
    if (!WriteScratch(path, bytes))
        return "cannot write the scratch file " + path;
    CLineReader reader;
    std::string reason;
    if (!reader.Open(path, reason))
        return "cannot open the scratch file: " + reason;
    CReminderList fromFile;
    ParseReminderLines(reader, fromFile);
    // Asked before comparing, so that a read error is reported as such and not as a difference
    // between lists.
    if (reader.Failed())
        return "reading the scratch file failed";
    const std::string difference = FirstDifference(fromFile, fromMemory);
    return difference.empty() ? difference : "read from a file, not as from memory: " + difference;
}

}  // namespace

std::string CheckReader(std::string_view bytes, const std::string& scratchFile)
{
    const std::unique_ptr<CReminderList> loaded = Parsed(bytes);
    auto expected = std::make_unique<CReminderList>();
    ModelParse(bytes, *expected);
    if (std::string difference = FirstDifference(*loaded, *expected); !difference.empty())
        return "the reader departs from the format: " + difference;

    // An empty path leaves out the check through a file.
    if (!scratchFile.empty())
        if (std::string failure = CheckFileReading(bytes, *loaded, scratchFile); !failure.empty())
            return failure;

    // What a reload should give: the loaded list with the slots from kStoredSlotCount on made
    // empty. The loop below formats the full list, not this one, so it also checks that texts in
    // those slots do not come back.
    auto stored = std::make_unique<CReminderList>(*loaded);
    for (int slot = kStoredSlotCount; slot < kSlotCount; ++slot)
        stored->m_month[slot] = stored->m_day[slot] = stored->m_message[slot] = CString();
    for (const ERecordOrder order : {ERecordOrder::MonthFirst, ERecordOrder::DayFirst}) {
        const std::unique_ptr<CReminderList> reloaded = Parsed(FormatReminderFile(*loaded, order));
        if (std::string difference = FirstDifference(*reloaded, *stored); !difference.empty())
            return std::string("loaded, saved ") + (order == ERecordOrder::MonthFirst ? "month" : "day") +
                   " first and loaded again, the list changed: " + difference;
    }
    return {};
}
