// The hostile files (tests/reader) through the reader: every property of
// reader_check.h holds for each, from memory and from a file, and a few
// show what the reader makes of them.

#include "hostile_files.h"
#include "reader_check.h"
#include "reminder_file.h"
#include "reminder_list.h"
#include "temp_dir_test.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

class HostileFileTest : public TempDirTest {};

TEST_F(HostileFileTest, EveryPropertyHolds)
{
    for (const SHostileFile& file : HostileFiles())
        EXPECT_EQ(CheckReader(file.m_make(), (m_directory / "scratch").string()), "") << file.m_szName;
}

std::string Make(const std::string& name)
{
    for (const SHostileFile& file : HostileFiles())
        if (name == file.m_szName)
            return file.m_make();
    ADD_FAILURE() << "no hostile file " << name;
    return {};
}

struct SFact {
    const char* m_szFile;
    int m_nSlot;
    std::string (*m_field)(const CReminderList&, int);
    std::string m_expected;
};

std::string Month(const CReminderList& list, int slot) { return list.m_month[slot].bytes(); }
std::string Day(const CReminderList& list, int slot) { return list.m_day[slot].bytes(); }
std::string Message(const CReminderList& list, int slot) { return list.m_message[slot].bytes(); }
std::string MessageLength(const CReminderList& list, int slot) { return std::to_string(list.m_message[slot].GetLength()); }

const SFact kFacts[] = {
    {"lone_cr", 0, Message, "a\rb\r"},         // the lone-CR file is one line; the record after it loads
    {"lone_cr", 1, Day, "\r\r"},
    {"cr_cr_lf", 0, Message, "x\r"},           // "Month:\r" is no tag; the last message's text keeps its CR
    {"line_of_10_mb", 1, MessageLength, std::to_string(10 * 1024 * 1024)},
    {"line_of_10_mb", 2, Message, "after the long lines"},
    {"records_100000", 374, Month, "m374"},    // the last slot, and nothing beyond it
    {"records_100000", 0, Day, "d0"},
    {"tags_without_values", 0, Month, "Day:"}, // the line after a tag is its value, even a tag
    {"tags_without_values", 0, Message, "Message:"},
    {"tags_without_values", 3, Month, "3"},
    {"chunk_boundaries", 0, Month, std::string(64 * 1024 - 9, 'a')},
    {"chunk_boundaries", 0, Message, "split tag"},
    {"beyond_slot_374", 374, Month, "374"},
};

TEST_F(HostileFileTest, WhatTheReaderMakesOfThem)
{
    for (const SFact& fact : kFacts) {
        WriteAll("REMIND.TVL", Make(fact.m_szFile));
        auto list = std::make_unique<CReminderList>();
        ReadReminderFile(*list);
        EXPECT_EQ(fact.m_field(*list, fact.m_nSlot), fact.m_expected) << fact.m_szFile << ", slot " << fact.m_nSlot;
    }
}

}  // namespace
