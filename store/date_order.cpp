#include "date_order.h"

#include "reminder_list.h"

#include <algorithm>
#include <array>
#include <numeric>
#include <string_view>
#include <utility>
#include <vector>

namespace {

// 1..highest when text is exactly the decimal text of that number, with no
// leading zero, sign or blank; 0 for any other text.
int DecimalKey(const CString& text, int highest)
{
    const std::string_view digits = text.view();
    if (digits.empty() || digits.size() > 2 || digits[0] < '1' || digits[0] > '9')
        return 0;
    int value = digits[0] - '0';
    if (digits.size() == 2) {
        if (digits[1] < '0' || digits[1] > '9')
            return 0;
        value = value * 10 + (digits[1] - '0');
    }
    return value <= highest ? value : 0;
}

// Where a slot goes in the order: month and day for a dated slot, and after
// every date for an undated one.
constexpr int kUndated = 13 * 32;

int DateKey(const CString& month, const CString& day)
{
    const int monthKey = DecimalKey(month, 12);
    const int dayKey = monthKey ? DecimalKey(day, 31) : 0;
    return dayKey ? monthKey * 32 + dayKey : kUndated;
}

struct SSlot {
    CString m_month, m_day, m_message;
};

}  // namespace

void PutInDateOrder(CReminderList& list)
{
    std::array<int, kArrangedSlotCount> keys{};
    for (int slot = 0; slot < kArrangedSlotCount; ++slot)
        keys[slot] = DateKey(list.m_month[slot], list.m_day[slot]);
    std::array<int, kArrangedSlotCount> order{};
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return keys[a] < keys[b]; });

    // The texts move, never copy: a slot keeps its bytes and nothing is
    // allocated.
    std::vector<SSlot> moved(kArrangedSlotCount);
    for (int place = 0; place < kArrangedSlotCount; ++place) {
        const int from = order[place];
        moved[place] = {std::move(list.m_month[from]), std::move(list.m_day[from]), std::move(list.m_message[from])};
    }
    for (int place = 0; place < kArrangedSlotCount; ++place) {
        list.m_month[place] = std::move(moved[place].m_month);
        list.m_day[place] = std::move(moved[place].m_day);
        list.m_message[place] = std::move(moved[place].m_message);
    }
}

CSaveResult CReminderList::SortByDate()
{
    PutInDateOrder(*this);
    return Save();
}
