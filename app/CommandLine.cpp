#include "CommandLine.h"

#include <QCommandLineParser>

namespace rqn {

namespace {

const QString kHelpText = QStringLiteral(
    "Usage: rqn-product-info [options]\n"
    "Reads an RQN+ drive's product information over its serial link, and puts a frame-B "
    "drive's brake switch back to Fitted.\n"
    "\n"
    "Options:\n"
    "-h, --help or /?: show this help\n"
    "--help-all: show this help and what Qt takes\n"
    "-v or --version: show the version\n");

const QString kQtOptionsText = QStringLiteral(
    "\nQt's own options, such as -platform NAME and -style NAME, are taken as well.\n");

bool IsWindowsHelp(const QString& argument) { return argument == QStringLiteral("/?"); }

}  // namespace

bool AsksForHelpOrVersion(const QStringList& arguments) {
  const CommandLineAnswer::Kind kind = ReadCommandLine(arguments, QString()).kind;
  return kind == CommandLineAnswer::Kind::Help || kind == CommandLineAnswer::Kind::Version;
}

CommandLineAnswer ReadCommandLine(const QStringList& arguments, const QString& version) {
  QCommandLineParser parser;
  // "-stylesheet" is one of Qt's options, not -s -t -y -l -e -s -h (help).
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("?"), QStringLiteral("help")},
                                QString());
  const QCommandLineOption helpAll(QStringLiteral("help-all"), QString());
  const QCommandLineOption showVersion({QStringLiteral("v"), QStringLiteral("version")}, QString());
  parser.addOptions({help, helpAll, showVersion});
  const bool understood = parser.parse(arguments);
  const bool helpAsked = parser.isSet(help) || parser.isSet(helpAll) ||
                         std::any_of(arguments.begin() + (arguments.isEmpty() ? 0 : 1),
                                     arguments.end(), IsWindowsHelp);
  // Help and the version are answered whatever stands beside them: Qt's own options may, before
  // the application object has taken them out.
  if (helpAsked) {
    return {CommandLineAnswer::Kind::Help,
            kHelpText + (parser.isSet(helpAll) ? kQtOptionsText : QString())};
  }
  if (parser.isSet(showVersion)) {
    return {CommandLineAnswer::Kind::Version, QStringLiteral("rqn-product-info %1\n").arg(version)};
  }
  if (!understood) return {CommandLineAnswer::Kind::Mistake, parser.errorText()};
  if (!parser.positionalArguments().isEmpty()) {
    return {CommandLineAnswer::Kind::Mistake,
            QStringLiteral("Unexpected argument '%1'.").arg(parser.positionalArguments().first())};
  }
  return {};
}

}  // namespace rqn
