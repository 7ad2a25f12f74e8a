#pragma once
// The program's own command line: --help (and /?, as Windows users type it), --help-all,
// --version, and nothing else beside Qt's own options (-platform, -style, ...). The answers are
// plain text, one option a line, so that they read the same on a terminal and in a Windows
// message box; CommandLineOutput.h puts them where the user looks.

#include <QString>
#include <QStringList>

class QTranslator;

namespace rqn {

struct CommandLineAnswer {
  enum class Kind {
    Run,      // start the window
    Help,     // say `text`, exit 0
    Version,  // say `text`, exit 0
    Mistake,  // say `text` as an error, exit 1
  };
  Kind kind = Kind::Run;
  QString text;
  QString hint;  // for a mistake: where the options are listed
};

// `arguments` without Qt's own options (-platform NAME, -style=NAME, -reverse, ...), which the
// application object takes out, so that the rest can be judged before any window system is
// needed: on a machine without a display a mistake is still told as a mistake.
QStringList WithoutQtOptions(const QStringList& arguments);

// What to do about `arguments` (argv as given, the program's name first; Qt's own options are
// passed over). `version` is the program's. A mistake names the option as the user wrote it.
// `words` is the tool's own translation of the user's language; none for English.
CommandLineAnswer ReadCommandLine(const QStringList& arguments, const QString& version,
                                  const QTranslator* words = nullptr);

}  // namespace rqn
