// The translation call of the units without Qt: English as it stands without a translator, the
// translator's words with one, and placeholders filled in one pass.
#include <gtest/gtest.h>

#include "Translate.h"

namespace rqn {
namespace {

class TranslateCall : public ::testing::Test {
 protected:
  void TearDown() override { SetTranslator({}); }
};

TEST_F(TranslateCall, WithoutATranslatorTheEnglishStandsAndTheCountIsPutIn) {
  EXPECT_EQ(Translate("Search", "No drive answered on %1."), "No drive answered on %1.");
  EXPECT_EQ(Translate("Search", "%n of %1 ports have answered.", nullptr, 2),
            "2 of %1 ports have answered.");
}

TEST_F(TranslateCall, ATranslatorGetsTheWholeCallAndItsWordsComeBack) {
  std::string asked;
  SetTranslator([&asked](const char* context, const char* source, const char* disambiguation,
                         int n) {
    asked = std::string(context) + "|" + source + "|" + (disambiguation ? disambiguation : "-") +
            "|" + std::to_string(n);
    return std::string("Kein Umrichter antwortete an %1.");
  });
  EXPECT_EQ(Translate("Search", "No drive answered on %1.", "message", 3),
            "Kein Umrichter antwortete an %1.");
  EXPECT_EQ(asked, "Search|No drive answered on %1.|message|3");
  SetTranslator({});
  EXPECT_EQ(Translate("Search", "No drive answered on %1."), "No drive answered on %1.")
      << "an empty translator puts English back";
}

struct FillCase {
  const char* name;
  std::string text;
  std::vector<std::string> values;
  std::string filled;
};

class Filling : public ::testing::TestWithParam<FillCase> {};

TEST_P(Filling, PutsEachValueInItsPlaceOnce) {
  const FillCase& c = GetParam();
  std::string filled;
  switch (c.values.size()) {
    case 0:
      filled = Fill(c.text, {});
      break;
    case 1:
      filled = Fill(c.text, {c.values[0]});
      break;
    default:
      filled = Fill(c.text, {c.values[0], c.values[1]});
      break;
  }
  EXPECT_EQ(filled, c.filled);
}

INSTANTIATE_TEST_SUITE_P(
    Translate, Filling,
    ::testing::Values(
        FillCase{"InOrder", "%1 on %2.", {"COM1", "/dev/ttyS0"}, "COM1 on /dev/ttyS0."},
        // A translation may put the words in another order.
        FillCase{"ReOrdered", "%2: %1", {"a", "b"}, "b: a"},
        FillCase{"ValueWithAPlaceholderStaysAsItIs", "%1 and %2", {"%2", "x"}, "%2 and x"},
        FillCase{"ProtocolTextsPassThrough", "Wrote %1.", {"!1>1111"}, "Wrote !1>1111."},
        FillCase{"PlaceholderWithoutAValueStays", "%1 %3", {"a"}, "a %3"},
        FillCase{"APercentSignOfItsOwn", "100% of %1", {"ports"}, "100% of ports"},
        FillCase{"NoValues", "%1", {}, "%1"}),
    [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace rqn
