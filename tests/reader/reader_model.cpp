#include "reader_model.h"

#include <vector>

namespace {

// Lines end at LF; a CR just before an LF is part of the line end. A last
// line without a line end is a line too.
std::vector<std::string_view> SplitLines(std::string_view bytes)
{
    std::vector<std::string_view> lines;
    while (!bytes.empty()) {
        const std::size_t lineFeed = bytes.find('\n');
        if (lineFeed == std::string_view::npos) {
            lines.push_back(bytes);
            break;
        }
        std::string_view line = bytes.substr(0, lineFeed);
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        lines.push_back(line);
        bytes.remove_prefix(lineFeed + 1);
    }
    return lines;
}

}  // namespace

void ModelParse(std::string_view bytes, CReminderList& list)
{
    const std::vector<std::string_view> lines = SplitLines(bytes);
    int slot = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string_view tag = lines[i];
        if (tag != "Month:" && tag != "Day:" && tag != "Message:")
            continue;
        // The line after a tag is its value, whatever it holds; a tag on the
        // last line has an empty value.
        const std::string_view value = i + 1 < lines.size() ? lines[++i] : std::string_view();
        if (slot < kSlotCount) {
            CString& field = tag == "Month:" ? list.m_month[slot] : tag == "Day:" ? list.m_day[slot] : list.m_message[slot];
            field = CString(value);
        }
        if (tag == "Message:")
            ++slot;
    }
}
