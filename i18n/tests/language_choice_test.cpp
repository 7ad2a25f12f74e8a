// Which language the tool speaks: the user's choice where it is one of the eight, else the first
// of the eight among the system's languages in the user's order of preference, else English.
#include <gtest/gtest.h>

#include "UiLanguage.h"

namespace rqn {
namespace {

struct PreferenceCase {
  const char* name;
  QStringList preferred;
  const char* language;
};

void PrintTo(const PreferenceCase& c, std::ostream* os) { *os << c.name; }

class FromPreferences : public ::testing::TestWithParam<PreferenceCase> {};

TEST_P(FromPreferences, TakesTheFirstOfTheEight) {
  EXPECT_EQ(LanguageAmong(GetParam().preferred), QString::fromLatin1(GetParam().language));
}

INSTANTIATE_TEST_SUITE_P(
    Language, FromPreferences,
    ::testing::Values(PreferenceCase{"ARegionOfOneOfTheEight", {QStringLiteral("de-AT")}, "de"},
                      PreferenceCase{"TheFirstOfTheEightAfterOneItLacks",
                                     {QStringLiteral("ja"), QStringLiteral("de-AT")},
                                     "de"},
                      PreferenceCase{"NoneOfTheEight", {QStringLiteral("ja")}, "en"},
                      PreferenceCase{"BrazilianPortuguese", {QStringLiteral("pt-BR")}, "pt"},
                      PreferenceCase{"EnglishBeforeAnother",
                                     {QStringLiteral("en-GB"), QStringLiteral("fr-FR")},
                                     "en"},
                      PreferenceCase{"NoPreferenceAtAll", {}, "en"}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(Language, AChoiceOfOneOfTheEightHoldsWhateverTheSystemSays) {
  EXPECT_EQ(LanguageFor(QStringLiteral("sv")), QStringLiteral("sv"));
  EXPECT_EQ(LanguageFor(QStringLiteral("xx")), SystemLanguage()) << "no such choice";
}

}  // namespace
}  // namespace rqn
