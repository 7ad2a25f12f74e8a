// Decoding value texts into indexes and captions, case by case.
#include <gtest/gtest.h>

#include "Readout.h"

namespace rqn {
namespace {

struct CodeCase {
  std::string pbValueText;
  std::int16_t code;
};

void PrintTo(const CodeCase& c, std::ostream* os) { *os << '"' << c.pbValueText << '"'; }

class PowerBoardCodes : public ::testing::TestWithParam<CodeCase> {};

TEST_P(PowerBoardCodes, CharactersSevenToTenReadAsHex) {
  EXPECT_EQ(PowerBoardCode(GetParam().pbValueText), GetParam().code);
}

INSTANTIATE_TEST_SUITE_P(
    Readout, PowerBoardCodes,
    ::testing::Values(
        CodeCase{"xxxxxx0001", 1}, CodeCase{"xxxxxx0007", 7}, CodeCase{"xxxxxx0012", 18},
        CodeCase{"xxxxxx0021", 33}, CodeCase{"xxxxxx002C", 44}, CodeCase{"xxxxxx002c", 44},
        CodeCase{"xxxxxx0046", 70}, CodeCase{"999999001299", 18},  // only characters 7 to 10 count
        CodeCase{"", 0}, CodeCase{"xxxxxx", 0},                    // shorter than 7: no field
        CodeCase{"xxxxxx1", 1}, CodeCase{"xxxxxx12", 18},
        CodeCase{"xxxxxx 1 2", 18},    // blanks skipped
        CodeCase{"xxxxxx\t1\n2", 18},  // tabs and line feeds too
        CodeCase{"xxxxxx12G4", 18},    // stops at a non-hex character
        CodeCase{"xxxxxxZZZZ", 0},     // no digit at all
        CodeCase{"xxxxxx7FFF", 32767}, CodeCase{"xxxxxx8000", -32768}, CodeCase{"xxxxxxFFFF", -1}));

TEST(Readout, LanguageIndexIsEverythingButTheLastCharacter) {
  EXPECT_EQ(LanguageIndex("070"), 7);
  EXPECT_EQ(LanguageIndex("100"), 10);
  EXPECT_EQ(LanguageIndex("7x"), 7);
  EXPECT_EQ(LanguageIndex("00"), 0);
  EXPECT_EQ(LanguageIndex(""), std::nullopt);     // a failed read
  EXPECT_EQ(LanguageIndex("7"), std::nullopt);    // one character leaves nothing to read
  EXPECT_EQ(LanguageIndex("0a0"), std::nullopt);  // not a number
  EXPECT_EQ(LanguageIndex("-10"), std::nullopt);
  EXPECT_EQ(LanguageIndex("9999990"), std::nullopt);  // past 16 bits
}

TEST(Readout, FrequencyAndBrakeSwitchIndexIsTheLastCharacter) {
  EXPECT_EQ(LastDigitIndex("01"), 1);
  EXPECT_EQ(LastDigitIndex("x1"), 1);
  EXPECT_EQ(LastDigitIndex("1"), 1);
  EXPECT_EQ(LastDigitIndex("10"), 0);
  EXPECT_EQ(LastDigitIndex(""), std::nullopt);
  EXPECT_EQ(LastDigitIndex("0x"), std::nullopt);
}

TEST(Readout, RatingAndFrameLetterFromTheBoardText) {
  EXPECT_EQ(RatingText(" 4.0kW 400V B"), " 4.0kW 400V");
  EXPECT_EQ(RatingText("dummy"), "dummy");
  EXPECT_EQ(FrameLetter("  11kW 230V D"), 'D');
  EXPECT_EQ(FrameLetter("dummy"), 'y');
  EXPECT_EQ(FrameLetter(""), std::nullopt);
}

TEST(Readout, FixConditionNeedsFrameBAndBrakeSwitchOne) {
  const std::optional<std::string> frameB = "0.37kW 230V B";
  const std::optional<std::string> frameC = " 5.5kW 230V C";
  EXPECT_TRUE(FixCondition(frameB, "01"));
  EXPECT_TRUE(FixCondition(frameB, "1"));
  EXPECT_FALSE(FixCondition(frameB, "00"));
  EXPECT_FALSE(FixCondition(frameB, ""));
  EXPECT_FALSE(FixCondition(frameC, "01"));
  EXPECT_FALSE(FixCondition(std::string("dummy"), "01"));
  EXPECT_FALSE(FixCondition(std::nullopt, "01"));
  EXPECT_FALSE(FixCondition(std::string("0.37kW 230V b"), "01"));  // exact, case-sensitive
}

TEST(Readout, ACorrectionCutShortIsOfferedAgainOnFrameBWhateverTheBrakeSwitchReads) {
  const std::optional<std::string> frameB = "0.37kW 230V B";
  const std::optional<std::string> frameD = "  11kW 230V D";
  EXPECT_TRUE(OffersCorrection(frameB, "01", false));
  EXPECT_FALSE(OffersCorrection(frameB, "00", false));
  EXPECT_TRUE(OffersCorrection(frameB, "00", true));
  EXPECT_TRUE(OffersCorrection(frameB, "", true));
  EXPECT_FALSE(OffersCorrection(frameD, "01", true));
  EXPECT_FALSE(OffersCorrection(std::nullopt, "01", true));
}

TEST(Readout, CaptionsSayUnknownRatherThanShowAWrongValue) {
  CodeTable languages;
  languages.AddItem("English", 0);
  EXPECT_EQ(FrameCaption(std::string(" 4.0kW 400V B")), "RQN+ Frame B");
  EXPECT_EQ(FrameCaption(std::string("dummy")), "RQN+ Frame y");
  EXPECT_EQ(FrameCaption(std::nullopt), "RQN+ Frame ?");
  EXPECT_EQ(RatingCaption(std::string("  11kW 230V D"), 33), "  11kW 230V");
  EXPECT_EQ(RatingCaption(std::nullopt, 71), "Unknown board 71");
  EXPECT_EQ(RatingCaption(std::nullopt, -1), "Unknown board -1");
  EXPECT_EQ(TableCaption(languages, 0), "English");
  EXPECT_EQ(TableCaption(languages, 12), "Unknown (12)");
  EXPECT_EQ(TableCaption(languages, std::nullopt), "Unknown");
}

// Another device is named by the identity it gave where its reply carried one; else by what it
// sent that a person can read.
TEST(AnswerInWords, NamesTheIdentityElseWhatCameQuoted) {
  EXPECT_EQ(AnswerInWords("0ABC", "\x02II10ABC0110\x03"), "the identity \"0ABC\"");
  EXPECT_EQ(AnswerInWords("", "\x15"), "only control characters");
  EXPECT_EQ(AnswerInWords("", "\x02I\x03"), "\"I\"");
  EXPECT_EQ(AnswerInWords("\x01\x02"
                          "AB",
                          "\x02II1\x01\x02"
                          "AB\x03"),
            "\"II1AB\"")
      << "an identity a person cannot read is no name";
}

}  // namespace
}  // namespace rqn
