// The built-in code tables.
#include "Readout.h"
#include "WindowFixture.h"

namespace rqn {
namespace {

using CodeTables = testing::WindowFixture;

TEST_F(CodeTables, SizesAfterLoad) {
  EXPECT_EQ(window->ListPowerBoards.ListCount(), 71);
  EXPECT_EQ(window->ListLanguages.ListCount(), 11);
  EXPECT_EQ(window->ListFrequencies.ListCount(), 2);
  EXPECT_EQ(window->ListBrakeSwitch.ListCount(), 2);
}

TEST_F(CodeTables, PowerBoardEntries) {
  const CodeTable& t = window->ListPowerBoards;
  EXPECT_EQ(t.Item(0), "dummy");
  for (std::int16_t i = 1; i <= 6; ++i)
    EXPECT_EQ(t.Item(i), t.Item(static_cast<std::int16_t>(i + 6)));
  EXPECT_EQ(t.Item(1), "0.37kW 230V B");
  EXPECT_EQ(t.Item(18), " 4.0kW 400V B");
  EXPECT_EQ(t.Item(32), " 7.5kW 230V C");
  EXPECT_EQ(t.Item(33), "  11kW 230V D");
  EXPECT_EQ(t.Item(34), " 5.5kW 400V C");
  EXPECT_EQ(t.Item(44), "18.5kW 400V D");
  EXPECT_EQ(t.Item(69), "  90kW 575V F");
  EXPECT_EQ(t.Item(70), "  15kW 230V D");
  EXPECT_EQ(t.Item(71), std::nullopt);
  EXPECT_EQ(t.Item(-1), std::nullopt);
  for (std::int16_t i = 1; i <= 70; ++i) {
    const std::string text = *t.Item(i);
    ASSERT_EQ(text.size(), 13u) << i;
    EXPECT_EQ(text[6], ' ') << i;
    EXPECT_EQ(text[11], ' ') << i;
    EXPECT_NE(std::string("BCDEF").find(text[12]), std::string::npos) << i;
    EXPECT_EQ(text.substr(7, 4).back(), 'V') << i;
  }
}

TEST_F(CodeTables, LanguageFrequencyAndBrakeSwitchEntries) {
  const std::vector<std::string> languages = {"English",    "German",     "French",     "Spanish",
                                              "Italian",    "Swedish",    "Polish",     "Portugese",
                                              "Language 8", "Language 9", "Language 10"};
  for (std::size_t i = 0; i < languages.size(); ++i) {
    EXPECT_EQ(window->ListLanguages.Item(static_cast<std::int16_t>(i)), languages[i]);
  }
  EXPECT_EQ(window->ListFrequencies.Item(0), "50Hz");
  EXPECT_EQ(window->ListFrequencies.Item(1), "60Hz");
  EXPECT_EQ(window->ListBrakeSwitch.Item(0), "Fitted");
  EXPECT_EQ(window->ListBrakeSwitch.Item(1), "Not Fitted");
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
}

}  // namespace
}  // namespace rqn
