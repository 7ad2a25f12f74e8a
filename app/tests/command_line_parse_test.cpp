// What the program makes of its command line, case by case.
#include <gtest/gtest.h>

#include <QTranslator>

#include "../CommandLine.h"
#include "UiLanguage.h"

namespace rqn {
namespace {

using Kind = CommandLineAnswer::Kind;

struct ParseCase {
  const char* name;
  QStringList arguments;  // after the program's name
  Kind kind;
  QString text;  // the whole text, or, for help, a part of it
};

void PrintTo(const ParseCase& c, std::ostream* os) { *os << c.name; }

class ReadCommandLineCase : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ReadCommandLineCase, Answers) {
  const ParseCase& c = GetParam();
  const QStringList arguments = QStringList{QStringLiteral("rqn-product-info")} + c.arguments;
  const CommandLineAnswer answer = ReadCommandLine(arguments, QStringLiteral("1.2.3"));
  EXPECT_EQ(answer.kind, c.kind);
  if (c.kind == Kind::Help) {
    EXPECT_TRUE(answer.text.startsWith(QStringLiteral("Usage: rqn-product-info [options]\n")));
    EXPECT_TRUE(answer.text.contains(c.text)) << answer.text.toStdString();
    // A plain list: every line short enough for a message box, no columns to line up.
    for (const QString& line : answer.text.split(QLatin1Char('\n'))) {
      EXPECT_FALSE(line.contains(QStringLiteral("  "))) << line.toStdString();
    }
  } else {
    EXPECT_EQ(answer.text, c.text);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ReadCommandLineCase,
    ::testing::Values(
        ParseCase{"Nothing", {}, Kind::Run, {}},
        ParseCase{"Help", {"--help"}, Kind::Help, "-v or --version: show the version"},
        ParseCase{"ShortHelp", {"-h"}, Kind::Help, "-h, --help or /?: show this help"},
        ParseCase{"WindowsHelp", {"/?"}, Kind::Help, "/?"},
        ParseCase{"HelpAll", {"--help-all"}, Kind::Help, "-platform NAME"},
        ParseCase{"Version", {"--version"}, Kind::Version, "rqn-product-info 1.2.3\n"},
        ParseCase{"VersionBesideQtsOptions",
                  {"-platform", "offscreen", "-v"},
                  Kind::Version,
                  "rqn-product-info 1.2.3\n"},
        ParseCase{"UnknownOption", {"--bogus"}, Kind::Mistake, "Unknown option '--bogus'."},
        ParseCase{"UnknownOneDashOption", {"-x"}, Kind::Mistake, "Unknown option '-x'."},
        ParseCase{
            "UnknownOptionWithAValue", {"--port=COM3"}, Kind::Mistake, "Unknown option '--port'."},
        // Qt's own options are passed over, with their values, before any window system.
        ParseCase{"QtsOwnOptions",
                  {"-platform", "offscreen", "--style=fusion", "-reverse", "-stylesheet", "a.qss"},
                  Kind::Run,
                  {}},
        ParseCase{"AMistakeBesideQtsOwnOptions",
                  {"-platform", "offscreen", "--bogus"},
                  Kind::Mistake,
                  "Unknown option '--bogus'."},
        ParseCase{"APortIsNoArgument", {"COM3"}, Kind::Mistake, "Unexpected argument 'COM3'."}),
    [](const auto& row) { return std::string(row.param.name); });

// In the user's language, before any window exists: the help, a mistake and where the options
// are listed; the program's name and the options stay as they are typed.
TEST(ReadCommandLineInGerman, AnswersInGerman) {
  const std::unique_ptr<QTranslator> german = LoadOwnTranslation(QStringLiteral("de"));
  ASSERT_NE(german, nullptr);
  const QString program = QStringLiteral("rqn-product-info");
  const CommandLineAnswer help =
      ReadCommandLine({program, QStringLiteral("--help")}, QStringLiteral("1.2.3"), german.get());
  EXPECT_EQ(help.kind, Kind::Help);
  EXPECT_TRUE(help.text.contains(QStringLiteral("\nOptionen:\n"))) << help.text.toStdString();
  EXPECT_TRUE(help.text.contains(QStringLiteral("-h, --help"))) << help.text.toStdString();
  const CommandLineAnswer mistake = ReadCommandLine({program, QStringLiteral("--bogus=1")},
                                                    QStringLiteral("1.2.3"), german.get());
  EXPECT_EQ(mistake.kind, Kind::Mistake);
  EXPECT_EQ(mistake.text, QStringLiteral("Unbekannte Option „--bogus“."));
  EXPECT_EQ(mistake.hint, QStringLiteral("rqn-product-info /? listet die Optionen auf."));
  EXPECT_EQ(LoadOwnTranslation(QStringLiteral("en")), nullptr) << "English is the source";
}

}  // namespace
}  // namespace rqn
