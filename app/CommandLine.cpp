#include "CommandLine.h"

#include <QCommandLineParser>
#include <QTranslator>

namespace rqn {

namespace {

// The command line's words are translated before the application object exists: through the
// tool's own translation of the user's language, handed in (none for English).
QString Tr(const QTranslator* words, const char* source) {
  const QString translated = words != nullptr ? words->translate("CommandLine", source) : QString();
  return translated.isEmpty() ? QString::fromUtf8(source) : translated;
}

QString HelpText(const QTranslator* words, bool withQtOptions) {
  QString text = Tr(words, QT_TRANSLATE_NOOP("CommandLine", "Usage: %1 [options]"))
                     .arg(QStringLiteral("rqn-product-info")) +
                 QLatin1Char('\n') +
                 Tr(words, QT_TRANSLATE_NOOP(
                               "CommandLine",
                               "Reads an RQN+ drive's product information over its serial "
                               "link, and puts a frame-B drive's brake switch back to Fitted.")) +
                 QStringLiteral("\n\n") + Tr(words, QT_TRANSLATE_NOOP("CommandLine", "Options:")) +
                 QLatin1Char('\n') +
                 Tr(words, QT_TRANSLATE_NOOP("CommandLine", "%1, %2 or %3: show this help"))
                     .arg(QStringLiteral("-h"), QStringLiteral("--help"), QStringLiteral("/?")) +
                 QLatin1Char('\n') +
                 Tr(words, QT_TRANSLATE_NOOP("CommandLine", "%1: show this help and what Qt takes"))
                     .arg(QStringLiteral("--help-all")) +
                 QLatin1Char('\n') +
                 Tr(words, QT_TRANSLATE_NOOP("CommandLine", "%1 or %2: show the version"))
                     .arg(QStringLiteral("-v"), QStringLiteral("--version")) +
                 QLatin1Char('\n');
  if (withQtOptions) {
    text += QLatin1Char('\n') +
            Tr(words, QT_TRANSLATE_NOOP("CommandLine",
                                        "Qt's own options, such as %1 and %2, are taken as well."))
                .arg(QStringLiteral("-platform NAME"), QStringLiteral("-style NAME")) +
            QLatin1Char('\n');
  }
  return text;
}

bool IsWindowsHelp(const QString& argument) { return argument == QStringLiteral("/?"); }

// Qt's own options, as QGuiApplication and QApplication take them (with one dash or two); those
// of the first list take the next argument as their value, or after "=".
const QStringList kQtOptionsWithValue = {QStringLiteral("platform"),
                                         QStringLiteral("platformpluginpath"),
                                         QStringLiteral("platformtheme"),
                                         QStringLiteral("plugin"),
                                         QStringLiteral("qwindowgeometry"),
                                         QStringLiteral("qwindowicon"),
                                         QStringLiteral("qwindowtitle"),
                                         QStringLiteral("session"),
                                         QStringLiteral("display"),
                                         QStringLiteral("geometry"),
                                         QStringLiteral("title"),
                                         QStringLiteral("icon"),
                                         QStringLiteral("name"),
                                         QStringLiteral("style"),
                                         QStringLiteral("stylesheet")};
const QStringList kQtFlags = {QStringLiteral("reverse"),     QStringLiteral("widgetcount"),
                              QStringLiteral("testability"), QStringLiteral("nograb"),
                              QStringLiteral("dograb"),      QStringLiteral("sync")};

// An option's name, without its dashes and any "=value": "--style=fusion" is "style".
QString OptionName(const QString& argument) {
  return argument.mid(argument.startsWith(QStringLiteral("--")) ? 2 : 1)
      .section(QLatin1Char('='), 0, 0);
}

}  // namespace

QStringList WithoutQtOptions(const QStringList& arguments) {
  QStringList kept;
  for (qsizetype i = 0; i < arguments.size(); ++i) {
    const QString& argument = arguments[i];
    if (i == 0 || !argument.startsWith(QLatin1Char('-'))) {
      kept << argument;
      continue;
    }
    const QString name = OptionName(argument);
    if (kQtOptionsWithValue.contains(name)) {
      if (!argument.contains(QLatin1Char('='))) ++i;  // its value
      continue;
    }
    if (kQtFlags.contains(name) || name.startsWith(QStringLiteral("qmljsdebugger"))) continue;
    kept << argument;
  }
  return kept;
}

CommandLineAnswer ReadCommandLine(const QStringList& given, const QString& version,
                                  const QTranslator* words) {
  const QStringList arguments = WithoutQtOptions(given);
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
    return {CommandLineAnswer::Kind::Help, HelpText(words, parser.isSet(helpAll)), {}};
  }
  if (parser.isSet(showVersion)) {
    return {
        CommandLineAnswer::Kind::Version, QStringLiteral("rqn-product-info %1\n").arg(version), {}};
  }
  const QString hint = Tr(words, QT_TRANSLATE_NOOP("CommandLine", "%1 lists the options."))
                           .arg(QStringLiteral("rqn-product-info /?"));
  if (!understood) {
    // Named as the user wrote it: "--bogus", not Qt's "bogus".
    for (const QString& argument : arguments.mid(1)) {
      if (argument.startsWith(QLatin1Char('-')) &&
          parser.unknownOptionNames().contains(OptionName(argument))) {
        return {CommandLineAnswer::Kind::Mistake,
                Tr(words, QT_TRANSLATE_NOOP("CommandLine", "Unknown option '%1'."))
                    .arg(argument.section(QLatin1Char('='), 0, 0)),
                hint};
      }
    }
    return {CommandLineAnswer::Kind::Mistake, parser.errorText(), hint};
  }
  if (!parser.positionalArguments().isEmpty()) {
    return {CommandLineAnswer::Kind::Mistake,
            Tr(words, QT_TRANSLATE_NOOP("CommandLine", "Unexpected argument '%1'."))
                .arg(parser.positionalArguments().first()),
            hint};
  }
  return {};
}

}  // namespace rqn
