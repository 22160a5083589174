/*
 * Makes input for the reminder file reader as byte strings, each by a function without arguments.
 * Record and WellFormed supply sound text, and the makers damage it, stretch it or join it with
 * loose tags and stray bytes. HostileFiles pairs each maker with a name but runs none of them, so
 * the large inputs take time and memory only when a caller calls m_make. No maker depends on the
 * clock, on outside data or on another maker having run before.
 */
#include "hostile_files.h"

#include "afx_file.h"
#include "reminder_file.h"
#include "reminder_list.h"

#include <cstdint>
#include <memory>

namespace {

constexpr std::size_t kTenMegabytes = 10 * 1024 * 1024;

// A record starts with a line end and finishes without one, so records can be joined directly: the
// CR LF that opens the next record ends this message. Whatever stands before a record is closed in
// the same way.
std::string Record(ERecordOrder order, const std::string& month, const std::string& day, const std::string& message)
{
    const std::string monthPair = "\r\nMonth:\r\n" + month;
    const std::string dayPair = "\r\nDay:\r\n" + day;
    return (order == ERecordOrder::MonthFirst ? monthPair + dayPair : dayPair + monthPair) + "\r\nMessage:\r\n" + message;
}

// A file as the program writes it, with a few ordinary reminders.
std::string WellFormed(ERecordOrder order)
{
    auto list = std::make_unique<CReminderList>();
    list->m_month[0] = "12", list->m_day[0] = "25", list->m_message[0] = "Party";
    list->m_month[1] = "1", list->m_day[1] = "1", list->m_message[1] = "New year";
    // This slot's texts are themselves tag words, so the file has lines such as "Day:" in places
    // where a value belongs.
    list->m_month[200] = "Message:", list->m_day[200] = "Month:", list->m_message[200] = "Day:";
    list->m_month[367] = "7", list->m_day[367] = "4", list->m_message[367] = "last slot";
    return FormatReminderFile(*list, order);
}

// The search runs over the input and goes on after each match, so the new text is never searched
// itself: turning CR LF into CR CR LF comes to an end although the result contains CR LF again.
// from must not be empty, or start would never advance.
std::string Replaced(std::string bytes, const std::string& from, const std::string& to)
{
    std::string out;
    std::size_t start = 0;
    for (std::size_t at; (at = bytes.find(from, start)) != std::string::npos; start = at + from.size())
        out += bytes.substr(start, at - start) + to;
    return out + bytes.substr(start);
}

// A fixed pseudo-random sequence (xorshift64), so that the noise is the same
// on every run.
class CNoise {
public:
    // Each call moves the state on, so the bytes depend on how many calls came before. The result
    // is bits 24 to 31 of the new state.
    unsigned char Next()
    {
        m_state ^= m_state << 13;
        m_state ^= m_state >> 7;
        m_state ^= m_state << 17;
        return static_cast<unsigned char>(m_state >> 24);
    }

private:
    // The start must not be zero, because shifts and XOR would then give zero for ever.
    std::uint64_t m_state = 0x9E3779B97F4A7C15u;
};

std::string MonthFirst() { return WellFormed(ERecordOrder::MonthFirst); }
std::string DayFirst() { return WellFormed(ERecordOrder::DayFirst); }
std::string LfOnly() { return Replaced(MonthFirst(), "\r\n", "\n"); }
std::string Empty() { return {}; }

std::string NulBytes()
{
    using namespace std::string_literals;
    // The s suffix keeps the NULs: "1\0"s is two bytes long, while a plain literal turned into a
    // string would stop after the 1. Two later lines differ from a tag by a single NUL, one at the
    // end of "Month:" and one in front of "Day:".
    return Record(ERecordOrder::MonthFirst, "1\0"s, "\0\0"s, "a\0b\0c"s) + "\r\n\0\r\n"s +
           Record(ERecordOrder::DayFirst, ""s, "\0"s, "\0"s) + "\r\nMonth:\0\r\nnot a month\r\n\0Day:\r\n5"s +
           "\r\nMessage:\r\n\r\0\n"s + std::string(3000, '\0');
}

std::string LoneCarriageReturns()
{
    // The whole file is one line; and lone CRs inside the texts of a file
    // whose line ends are sound.
    return Replaced(MonthFirst(), "\r\n", "\r") + "\n" +
           Record(ERecordOrder::MonthFirst, "\r1", "2\r3", "a\rb\r") + Record(ERecordOrder::DayFirst, "\r", "\r\r", "\r");
}

// Replacing every line end leaves a spare CR on the tag lines as well. The added "Message:" has a
// plain line end, so here only the value x carries the spare CR.
std::string DoubleCarriageReturns() { return Replaced(MonthFirst(), "\r\n", "\r\r\n") + "\r\nMessage:\r\nx\r\r\n"; }

std::string TenMegabyteLine()
{
    // The first line is 10,485,760 bytes before any tag, the first day is 1,048,576 bytes and the
    // second message is again 10,485,760. The short record at the end shows whether the reader is
    // still in step after them.
    return std::string(kTenMegabytes, 'L') + Record(ERecordOrder::MonthFirst, "3", std::string(kTenMegabytes / 10, '4'), "") +
           Record(ERecordOrder::DayFirst, "5", "6", std::string(kTenMegabytes, 'm')) +
           Record(ERecordOrder::MonthFirst, "7", "8", "after the long lines");
}

std::string HundredThousandRecords()
{
    std::string bytes;
    for (int record = 0; record < 100'000; ++record) {
        const std::string n = std::to_string(record);
        // The order alternates and each text carries its record number: record 3 is day first,
        // with m3, d3 and x3.
        bytes += Record(record % 2 ? ERecordOrder::DayFirst : ERecordOrder::MonthFirst, "m" + n, "d" + n, "x" + n);
    }
    return bytes;
}

std::string TagsWithoutValues()
{
    // The "Message:" before the record gets its line end from the record, so the line after it is
    // another tag. The last "Message:" ends the file without even a line end.
    return "Month:\r\nDay:\r\nMessage:\r\nMessage:\r\n\r\nDay:\r\n\r\nMonth:\r\nMessage:" + Record(ERecordOrder::MonthFirst, "1", "2", "3") +
           "\r\nMonth:\r\nDay:\r\nMessage:\r\nDay:\r\nMonth:\r\n3\r\nMessage:";
}

std::string BinaryNoise()
{
    // Four chunks of the line reader's worth, with a tag now and then so that
    // the noise reaches the fields.
    CNoise noise;
    std::string bytes;
    static const char* const kTags[] = {"\nMonth:\n", "\r\nDay:\r\n", "\nMessage:\r\n", "\r\n"};
    // Bytes 0 to 7 also add a tag, each of the four being picked by two of them: 5 % 4 is 1, the
    // "Day:" entry. The size is tested between rounds, so the result can run a few bytes over.
    while (bytes.size() < 4 * CLineReader::kChunkSize) {
        const unsigned char byte = noise.Next();
        bytes += static_cast<char>(byte);
        if (byte < 8)
            bytes += kTags[byte % 4];
    }
    return bytes;
}

std::string InvalidUtf8()
{
    using namespace std::string_literals;
    // The UTF-8 byte order mark stands alone on the first line, since the record opens with a CR
    // LF. The last line is "Month:" in little-endian UTF-16 after its own mark, so a NUL follows
    // each letter.
    return "\xEF\xBB\xBF" + Record(ERecordOrder::MonthFirst, "\x80", "\xC0\xAF", "lone \xBF continuation, overlong \xE0\x80\xAF") +
           Record(ERecordOrder::DayFirst, "\xED\xA0\x80", "\xF5\xFF\xFE", "cut short \xE2\x82") +
           Record(ERecordOrder::MonthFirst, "\xC3", "\xF0\x9F\x98", "\xF4\x90\x80\x80 beyond U+10FFFF") + "\r\n\xFF\xFE" +
           "M\0o\0n\0t\0h\0:\0"s;
}

std::string ChunkBoundaries()
{
    // The line reader reads 64 KiB at a time: a CR LF split between two
    // chunks, then a tag line split between the next two.
    const std::size_t chunk = CLineReader::kChunkSize;
    // With a chunk of 65,536 bytes, the tag line takes 8 and the letters 65,527, so the CR is at
    // offset 65,535, the last of the first chunk, and the LF opens the second.
    std::string bytes = "Month:\r\n" + std::string(chunk - 9, 'a') + "\r\nDay:\r\n5\r\n";
    // The bytes so far number 65,546, so 65,522 letters bring the size to 131,068. CR, LF and "Me"
    // fill the second chunk and "ssage:" starts the third. The 4 stands for those four bytes.
    bytes += std::string(2 * chunk - bytes.size() - 4, 'b') + "\r\nMessage:\r\nsplit tag";
    return bytes + Record(ERecordOrder::MonthFirst, "after", "the", "boundaries");
}

std::string BeyondTheLastSlot()
{
    std::string bytes;
    for (int record = 0; record < 400; ++record)
        bytes += Record(ERecordOrder::MonthFirst, std::to_string(record), "d", "x");
    return bytes + "\r\nMonth:\r\nafter the end";
}

}  // namespace

const std::vector<SHostileFile>& HostileFiles()
{
    // Built at the first call and kept until the program ends, so callers may hold on to the
    // reference.
    static const std::vector<SHostileFile> files = {
        {"well_formed_month_first", MonthFirst},
        {"well_formed_day_first", DayFirst},
        {"lf_only", LfOnly},
        {"empty", Empty},
        {"nul_bytes", NulBytes},
        {"lone_cr", LoneCarriageReturns},
        {"cr_cr_lf", DoubleCarriageReturns},
        {"line_of_10_mb", TenMegabyteLine},
        {"records_100000", HundredThousandRecords},
        {"tags_without_values", TagsWithoutValues},
        {"binary_noise", BinaryNoise},
        {"invalid_utf8", InvalidUtf8},
        {"chunk_boundaries", ChunkBoundaries},
        {"beyond_slot_374", BeyondTheLastSlot},
    };
    return files;
}
