// The page display cycle against a fake page view.

#include "page_cycle.h"
#include "reminder_list.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <utility>

namespace {

// Runs the page cycle against fields held in memory and checks which way text flows: from the
// fields into the list (a capture) or from the list to the fields (a display). The current page
// and the two flags are globals, so a test sets them, runs the cycle once or more, then compares
// the fields, the list and the counters. The fixture keeps an untouched copy of the list, and that
// copy shows any slot a capture changed by mistake.
constexpr EFieldKind kKinds[] = {EFieldKind::Month, EFieldKind::Day, EFieldKind::Message};

// Stands in for the dialog's 24 edit fields and its page label, and counts
// what the cycle does to them.
class CFakePageView : public CPageView {
public:
    CString GetFieldText(int row, EFieldKind kind) override
    {
        // The count lets a test prove that no capture took place, even where a capture would have
        // left the list looking the same.
        ++m_nReads;
        return m_fields[{row, kind}];
    }
    void SetFieldText(int row, EFieldKind kind, const CString& text) override
    {
        // Counted per field, so a repaint that writes the text already there still shows.
        ++m_writes[{row, kind}];
        m_fields[{row, kind}] = text;
    }
    void SetPageLabel(const CString& text) override
    {
        ++m_nLabelWrites;
        m_label = text;
    }

    // What the user types: changes the field without counting as a write.
    void Type(int row, EFieldKind kind, const CString& text) { m_fields[{row, kind}] = text; }
    CString Field(int row, EFieldKind kind) { return m_fields[{row, kind}]; }
    int Writes(int row, EFieldKind kind) { return m_writes[{row, kind}]; }

    // No page number gives this text, so a label that was never set can be told from one that was.
    CString m_label = "#";
    int m_nLabelWrites = 0;
    int m_nReads = 0;

private:
    std::map<std::pair<int, EFieldKind>, CString> m_fields;
    std::map<std::pair<int, EFieldKind>, int> m_writes;
};

std::string Text(const char* what, int slot) { return std::string(what) + std::to_string(slot); }

class PageCycleTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The page state is global and outlives a test. Resetting it before and after keeps the
        // tests independent of their order.
        ResetPageState();
        for (int slot = 0; slot < kSlotCount; ++slot) {
            // Every text names its field and its slot, such as "d11", so a swapped field or a
            // shifted slot cannot pass unnoticed.
            m_list->m_month[slot] = Text("m", slot);
            m_list->m_day[slot] = Text("d", slot);
            m_list->m_message[slot] = Text("x", slot);
        }
        *m_original = *m_list;
    }
    void TearDown() override { ResetPageState(); }

    // The fields show the slots of page.
    void ExpectShows(int page)
    {
        for (int row = 1; row <= kRowsPerPage; ++row)
            for (EFieldKind kind : kKinds)
                EXPECT_EQ(m_view.Field(row, kind), SlotText(*m_list, SlotOfRow(page, row), kind))
                    << "page " << page << " row " << row;
    }
    // Every slot other than those listed holds its original texts.
    void ExpectUnchangedExcept(int firstChanged = -1, int lastChanged = -2)
    {
        for (int slot = 0; slot < kSlotCount; ++slot) {
            // The defaults -1 and -2 form an empty range: slot 0 is >= -1 but not <= -2, so no
            // slot is skipped.
            if (slot >= firstChanged && slot <= lastChanged)
                continue;
            for (EFieldKind kind : kKinds)
                EXPECT_EQ(SlotText(*m_list, slot, kind), SlotText(*m_original, slot, kind)) << "slot " << slot;
        }
    }

    CFakePageView m_view;
    std::unique_ptr<CReminderList> m_list = std::make_unique<CReminderList>();
    std::unique_ptr<CReminderList> m_original = std::make_unique<CReminderList>();
};

TEST_F(PageCycleTest, FirstCycleShowsPageOneWithoutCapture)
{
    // Whatever the fields hold before the first cycle must not reach the list.
    m_view.Type(1, EFieldKind::Month, "stale");
    RunPageCycle(m_view, *m_list);
    EXPECT_EQ(m_view.m_label, "1");
    EXPECT_EQ(m_view.m_nReads, 0);
    ExpectUnchangedExcept();
    ExpectShows(1);
    EXPECT_EQ(g_bFirstPaint, 0);
    EXPECT_EQ(g_bPageChanged, 0);
}

TEST_F(PageCycleTest, CycleWithBothFlagsClearCapturesTheFields)
{
    g_nCurrentPage = 2;
    // The first-paint flag is still set here, so this run only displays page 2 and clears the
    // flag. The next run is the one that captures.
    RunPageCycle(m_view, *m_list);
    m_view.Type(3, EFieldKind::Message, "Dentist");
    m_view.Type(4, EFieldKind::Day, "");  // a field the user emptied
    RunPageCycle(m_view, *m_list);
    // Page 2, row 3 is slot (2 - 1) * 8 + 2 = 10, and row 4 is slot 11.
    EXPECT_EQ(m_list->m_message[10], "Dentist");
    EXPECT_EQ(m_list->m_day[11], "");
    EXPECT_EQ(m_view.Field(3, EFieldKind::Message), "Dentist");
    // Putting the two captured texts back lets the comparison below cover all slots.
    m_list->m_message[10] = m_original->m_message[10];
    m_list->m_day[11] = m_original->m_day[11];
    ExpectUnchangedExcept();
}

TEST_F(PageCycleTest, DirectCallAfterCommandDoesNotCaptureAndClearsTheFlag)
{
    g_nCurrentPage = 3;
    RunPageCycle(m_view, *m_list);
    m_view.Type(1, EFieldKind::Month, "typed on page 3");
    // The command: capture page 3, go to page 4, set the flag, call the cycle.
    CapturePage(m_view, *m_list);
    g_nCurrentPage = 4;
    // The fields still show page 3 while the page number already says 4. Without the flag the
    // cycle would capture them into page 4's slots.
    g_bPageChanged = 1;
    RunPageCycle(m_view, *m_list);
    EXPECT_EQ(m_list->m_month[16], "typed on page 3");
    m_list->m_month[16] = m_original->m_month[16];
    ExpectUnchangedExcept();  // slots 24..31 did not receive page 3's fields
    ExpectShows(4);
    EXPECT_EQ(m_view.m_label, "4");
    EXPECT_EQ(g_bPageChanged, 0);
}

TEST_F(PageCycleTest, LastPageShowsSlots360To367Only)
{
    g_nCurrentPage = 46;
    RunPageCycle(m_view, *m_list);
    ExpectShows(46);
    EXPECT_EQ(m_view.Field(1, EFieldKind::Month), "m360");
    EXPECT_EQ(m_view.Field(8, EFieldKind::Message), "x367");
    for (int row = 1; row <= kRowsPerPage; ++row)
        for (EFieldKind kind : kKinds)
            m_view.Type(row, kind, "typed");
    RunPageCycle(m_view, *m_list);  // captures page 46
    EXPECT_EQ(m_list->m_message[367], "typed");
    ExpectUnchangedExcept(360, 367);  // 368..374 untouched
}

TEST_F(PageCycleTest, RepeatedPaintsRewriteAllFieldsAndKeepTheList)
{
    constexpr int kPaints = 3;
    // The second and third runs have both flags clear and so capture first. They read back what
    // the cycle itself wrote, which leaves the list as it was.
    for (int paint = 0; paint < kPaints; ++paint)
        RunPageCycle(m_view, *m_list);
    for (int row = 1; row <= kRowsPerPage; ++row)
        for (EFieldKind kind : kKinds)
            EXPECT_EQ(m_view.Writes(row, kind), kPaints);
    EXPECT_EQ(m_view.m_nLabelWrites, kPaints);
    ExpectUnchangedExcept();
    ExpectShows(1);
}

TEST_F(PageCycleTest, LabelIsSetForEveryPageInRange)
{
    for (int page = 1; page <= kPageCount; ++page) {
        g_nCurrentPage = page;
        RunPageCycle(m_view, *m_list);
        EXPECT_EQ(m_view.m_label, std::to_string(page));
    }
}

TEST_F(PageCycleTest, LabelIsNotTouchedForAnOutOfRangePage)
{
    for (int page : {0, -1, 47, 1000}) {
        m_view.m_nLabelWrites = 0;
        g_nCurrentPage = page;
        // With the first-paint flag cleared, it cannot be what keeps the fields out of the list.
        // From the second page value on, both flags are clear.
        g_bFirstPaint = 0;
        RunPageCycle(m_view, *m_list);
        EXPECT_EQ(m_view.m_nLabelWrites, 0) << "page " << page;
        EXPECT_EQ(m_view.m_label, "#");
        EXPECT_EQ(g_bPageChanged, 0);
    }
    ExpectUnchangedExcept();
}

TEST(PageGeometryTest, RowsMapToSlots)
{
    struct SCase {
        int page, row, slot;
    };
    for (const SCase& c : {SCase{1, 1, 0}, {1, 8, 7}, {2, 1, 8}, {46, 8, 367}})
        EXPECT_EQ(SlotOfRow(c.page, c.row), c.slot) << c.page << "/" << c.row;
}

}  // namespace
