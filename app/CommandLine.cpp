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
  const auto line = [words](const char* source) { return Tr(words, source) + QLatin1Char('\n'); };
  // A line that names options: each %n is an option as it is typed, never translated.
  const auto about = [words](const char* source, std::initializer_list<const char*> options) {
    QString text = Tr(words, source);
    for (const char* option : options) text = text.arg(QString::fromLatin1(option));
    return text + QLatin1Char('\n');
  };
  QString text = about(QT_TRANSLATE_NOOP("CommandLine", "Usage: %1 [options]"), {"rqn-product-info"});
  text += line(QT_TRANSLATE_NOOP("CommandLine",
                                 "Reads an RQN+ drive's product information over its serial "
                                 "link, and puts a frame-B drive's brake switch back to Fitted."));
  text += QLatin1Char('\n') + line(QT_TRANSLATE_NOOP("CommandLine", "Options:"));
  text += about(QT_TRANSLATE_NOOP("CommandLine", "%1, %2 or %3: show this help"),
                {"-h", "--help", "/?"});
  text += about(QT_TRANSLATE_NOOP("CommandLine", "%1: show this help and what Qt takes"),
                {"--help-all"});
  text += about(QT_TRANSLATE_NOOP("CommandLine", "%1 or %2: show the version"),
                {"-v", "--version"});
  // The commands of the twin for benches and scripts: no window, no display needed.
  text += QLatin1Char('\n') + line(QT_TRANSLATE_NOOP("CommandLine", "Commands, without a window:"));
  text += about(QT_TRANSLATE_NOOP("CommandLine",
                                  "%1: read the drive on PORT (COM3, or a device such as "
                                  "/dev/ttyUSB0); without PORT, on the port the COM1 button "
                                  "stands for"),
                {"--read [PORT]"});
  text += about(QT_TRANSLATE_NOOP("CommandLine",
                                  "%1: ask every serial port at once, and list those where an "
                                  "RQN+ drive answered"),
                {"--search"});
  text += about(QT_TRANSLATE_NOOP("CommandLine",
                                  "%1: put a frame-B drive's brake switch back to Fitted, as the "
                                  "window's button does; without %2 nothing is written"),
                {"--fix [PORT] --yes", "--yes"});
  text += about(QT_TRANSLATE_NOOP("CommandLine",
                                  "%1: write the service log to FILE, as CSV, or as a PDF report "
                                  "where FILE ends in .pdf"),
                {"--export-log FILE"});
  text += about(QT_TRANSLATE_NOOP("CommandLine",
                                  "%1: print one JSON object on standard output instead of lines "
                                  "for a person"),
                {"--json"});
  text += about(QT_TRANSLATE_NOOP("CommandLine",
                                  "%1: give the service log's entry this note (the site, the "
                                  "drive's serial number, the job)"),
                {"--note TEXT"});
  text += QLatin1Char('\n') + line(QT_TRANSLATE_NOOP("CommandLine", "Exit status:"));
  for (const char* status : {
           QT_TRANSLATE_NOOP("CommandLine",
                             "0: done (read; corrected and confirmed; a search that found a "
                             "drive)"),
           QT_TRANSLATE_NOOP("CommandLine",
                             "1: a mistake on the command line (--fix without --yes included)"),
           QT_TRANSLATE_NOOP("CommandLine",
                             "2: no RQN+ drive answered (silence, another device, nothing "
                             "found)"),
           QT_TRANSLATE_NOOP("CommandLine",
                             "3: the port could not be opened (missing, in use, no permission, "
                             "not opened in time), or its line failed"),
           QT_TRANSLATE_NOOP("CommandLine",
                             "4: a correction the drive did not confirm (its parameters may be "
                             "left unlocked)"),
           QT_TRANSLATE_NOOP("CommandLine",
                             "5: nothing to correct (the drive is not a frame-B drive reading "
                             "Not Fitted)"),
           QT_TRANSLATE_NOOP("CommandLine",
                             "6: the correction did not start, as its record could not be kept "
                             "(nothing was written)"),
           QT_TRANSLATE_NOOP("CommandLine",
                             "130: stopped by Ctrl+C or a signal before anything was written (a "
                             "correction whose writes had begun runs them to their end, and "
                             "ends with its own status)"),
       }) {
    text += line(status);
  }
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

// An answer of `kind` with `text` (and, for a mistake, `hint`).
CommandLineAnswer Said(CommandLineAnswer::Kind kind, const QString& text, const QString& hint = {}) {
  CommandLineAnswer answer;
  answer.kind = kind;
  answer.text = text;
  answer.hint = hint;
  return answer;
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
  const QCommandLineOption read(QStringLiteral("read"), QString());
  const QCommandLineOption search(QStringLiteral("search"), QString());
  const QCommandLineOption fix(QStringLiteral("fix"), QString());
  const QCommandLineOption yes(QStringLiteral("yes"), QString());
  const QCommandLineOption json(QStringLiteral("json"), QString());
  const QCommandLineOption note(QStringLiteral("note"), QString(), QStringLiteral("TEXT"));
  const QCommandLineOption exportLog(QStringLiteral("export-log"), QString(),
                                     QStringLiteral("FILE"));
  parser.addOptions({help, helpAll, showVersion, read, search, fix, yes, json, note, exportLog});
  const bool understood = parser.parse(arguments);
  const bool helpAsked = parser.isSet(help) || parser.isSet(helpAll) ||
                         std::any_of(arguments.begin() + (arguments.isEmpty() ? 0 : 1),
                                     arguments.end(), IsWindowsHelp);
  // Help and the version are answered whatever stands beside them: Qt's own options may, before
  // the application object has taken them out.
  if (helpAsked) {
    return Said(CommandLineAnswer::Kind::Help, HelpText(words, parser.isSet(helpAll)));
  }
  if (parser.isSet(showVersion)) {
    return Said(CommandLineAnswer::Kind::Version, QStringLiteral("rqn-product-info %1\n").arg(version));
  }
  const QString hint = Tr(words, QT_TRANSLATE_NOOP("CommandLine", "%1 lists the options."))
                           .arg(QStringLiteral("rqn-product-info /?"));
  if (!understood) {
    // Named as the user wrote it: "--bogus", not Qt's "bogus".
    for (const QString& argument : arguments.mid(1)) {
      if (argument.startsWith(QLatin1Char('-')) &&
          parser.unknownOptionNames().contains(OptionName(argument))) {
        return Said(CommandLineAnswer::Kind::Mistake,
                    Tr(words, QT_TRANSLATE_NOOP("CommandLine", "Unknown option '%1'."))
                        .arg(argument.section(QLatin1Char('='), 0, 0)),
                    hint);
      }
    }
    return Said(CommandLineAnswer::Kind::Mistake, parser.errorText(), hint);
  }
  const auto mistake = [&hint](const QString& text) {
    return Said(CommandLineAnswer::Kind::Mistake, text, hint);
  };
  const QStringList positional = parser.positionalArguments();
  // One command at a time.
  QStringList commands;
  for (const QCommandLineOption* option : {&read, &search, &fix, &exportLog}) {
    if (parser.isSet(*option)) commands << QStringLiteral("--") + option->names().first();
  }
  if (commands.size() > 1) {
    return mistake(Tr(words, QT_TRANSLATE_NOOP("CommandLine", "%1 and %2 cannot be given together."))
                       .arg(commands[0], commands[1]));
  }
  const bool takesPort = parser.isSet(read) || parser.isSet(fix);
  if (positional.size() > (takesPort ? 1 : 0)) {
    return mistake(Tr(words, QT_TRANSLATE_NOOP("CommandLine", "Unexpected argument '%1'."))
                       .arg(positional.at(takesPort ? 1 : 0)));
  }
  // An option of a command, where that command is not given.
  const auto belongs = [&](const QCommandLineOption& option, bool with, const QString& to) {
    return !parser.isSet(option) || with
               ? QString()
               : Tr(words, QT_TRANSLATE_NOOP("CommandLine", "%1 goes with %2."))
                     .arg(QStringLiteral("--") + option.names().first(), to);
  };
  const QString readOrFix =
      Tr(words, QT_TRANSLATE_NOOP("CommandLine", "%1 or %2")).arg(QStringLiteral("--read"),
                                                                    QStringLiteral("--fix"));
  const QString anyCommand = Tr(words, QT_TRANSLATE_NOOP("CommandLine", "%1, %2 or %3"))
                                 .arg(QStringLiteral("--read"), QStringLiteral("--search"),
                                      QStringLiteral("--fix"));
  for (const QString& wrong : {belongs(yes, parser.isSet(fix), QStringLiteral("--fix")),
                               belongs(note, takesPort, readOrFix),
                               belongs(json, takesPort || parser.isSet(search), anyCommand)}) {
    if (!wrong.isEmpty()) return mistake(wrong);
  }
  CommandLineAnswer answer;
  answer.port = positional.value(0);
  answer.json = parser.isSet(json);
  answer.note = parser.value(note);
  if (parser.isSet(read)) {
    answer.kind = CommandLineAnswer::Kind::Read;
  } else if (parser.isSet(search)) {
    answer.kind = CommandLineAnswer::Kind::Search;
  } else if (parser.isSet(fix)) {
    // The only command that changes a drive: it is asked for in so many words.
    if (!parser.isSet(yes)) {
      return mistake(Tr(words, QT_TRANSLATE_NOOP(
                                   "CommandLine",
                                   "%1 writes to the drive, so it is run only with %2: nothing "
                                   "was written."))
                         .arg(QStringLiteral("--fix"), QStringLiteral("--yes")));
    }
    answer.kind = CommandLineAnswer::Kind::Fix;
  } else if (parser.isSet(exportLog)) {
    answer.kind = CommandLineAnswer::Kind::ExportLog;
    answer.file = parser.value(exportLog);
  }
  return answer;
}

}  // namespace rqn
