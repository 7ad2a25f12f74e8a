#pragma once
// The program's own command line: --help (and /?, as Windows users type it), --help-all,
// --version, and nothing else beside Qt's own options (-platform, -style, ...). The answers are
// plain text, one option a line, so that they read the same on a terminal and in a Windows
// message box; CommandLineOutput.h puts them where the user looks.

#include <QString>
#include <QStringList>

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
};

// True where `arguments` (argv as given, the program's name first) ask for help or the version,
// which are answered before any window system is needed.
bool AsksForHelpOrVersion(const QStringList& arguments);

// What to do about `arguments`: argv as given for help and version, or as the application object
// leaves it (Qt's own options taken out) for the rest. `version` is the program's.
CommandLineAnswer ReadCommandLine(const QStringList& arguments, const QString& version);

}  // namespace rqn
