// The built-in code tables: their shape, and the entries the readout's rules lean on.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BuiltInTables.h"

namespace rqn {
namespace {

// Every entry of a filled table, in index order, and nothing after the last.
std::vector<std::string> Entries(const CodeTable& table) {
  std::vector<std::string> entries;
  for (std::int16_t i = 0; table.Item(i); ++i) entries.push_back(*table.Item(i));
  return entries;
}

TEST(CodeTables, TheSmallTablesEntryByEntry) {
  // The language table keeps the drive family's own spelling, "Portugese"; the brake switch
  // write "DB>00" relies on index 0 being "Fitted".
  EXPECT_EQ(
      Entries(Filled(LanguageTexts())),
      (std::vector<std::string>{"English", "German", "French", "Spanish", "Italian", "Swedish",
                                "Polish", "Portugese", "Language 8", "Language 9", "Language 10"}));
  EXPECT_EQ(Entries(Filled(FrequencyTexts())), (std::vector<std::string>{"50Hz", "60Hz"}));
  EXPECT_EQ(Entries(Filled(BrakeSwitchTexts())),
            (std::vector<std::string>{"Fitted", "Not Fitted"}));
}

TEST(CodeTables, PowerBoardTextsAreInColumns) {
  // The readout shows characters 1 to 11 and takes the last as the frame letter: every board
  // text has its blanks and its letter in the same columns.
  const CodeTable t = Filled(PowerBoardTexts());
  EXPECT_EQ(t.Item(0), "dummy");
  for (std::int16_t i = 1; i <= 70; ++i) {
    const std::string text = *t.Item(i);
    ASSERT_EQ(text.size(), 13u) << i;
    EXPECT_EQ(text.substr(4, 2), "kW") << i;
    EXPECT_EQ(text[6], ' ') << i;
    EXPECT_EQ(text[10], 'V') << i;
    EXPECT_EQ(text[11], ' ') << i;
    EXPECT_NE(std::string("BCDEF").find(text[12]), std::string::npos) << i;
  }
  EXPECT_EQ(t.Item(71), std::nullopt);
  EXPECT_EQ(t.Item(-1), std::nullopt);
}

TEST(CodeTables, PowerBoardIrregularitiesAreKept) {
  const CodeTable t = Filled(PowerBoardTexts());
  // Codes 7 to 12 repeat the boards of codes 1 to 6.
  for (std::int16_t i = 1; i <= 6; ++i) {
    EXPECT_EQ(t.Item(i), t.Item(static_cast<std::int16_t>(i + 6))) << i;
  }
  // A frame-D board inside the 230 V frame-C block, and a 230 V frame-D board at the very end.
  EXPECT_EQ(t.Item(33), "  11kW 230V D");
  EXPECT_EQ(t.Item(70), "  15kW 230V D");
}

TEST(CodeTable, AddItemAtAnIndexMovesLaterEntriesUp) {
  CodeTable t;
  t.AddItem("b", 0);
  t.AddItem("a", 0);
  t.AddItem("c", 2);
  EXPECT_EQ(t.Item(0), "a");
  EXPECT_EQ(t.Item(1), "b");
  EXPECT_EQ(t.Item(2), "c");
  EXPECT_THROW(t.AddItem("x", 4), std::out_of_range);
  EXPECT_THROW(t.AddItem("x", -1), std::out_of_range);
}

}  // namespace
}  // namespace rqn
