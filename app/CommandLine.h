#pragma once
// The program's own command line: --help (and /?, as Windows users type it), --help-all,
// --version, and the commands of the twin for benches and scripts, which run without a window:
// --read [PORT], --search, --fix [PORT] --yes, --export-log FILE, with --json and --note TEXT;
// beside them Qt's own options (-platform, -style, ...). The answers are plain text, one option
// a line, so that they read the same on a terminal and in a Windows message box;
// CommandLineOutput.h puts them where the user looks.

#include <QString>
#include <QStringList>

class QTranslator;

namespace rqn {

// What the command line's twin exits with: documented in --help and the manual page.
enum ExitStatus : int {
  kExitDone = 0,             // read; corrected and confirmed; a search that found a drive
  kExitMistake = 1,          // a mistake on the command line (--fix without --yes included)
  kExitNoDrive = 2,          // no RQN+ drive answered: silence, another device, nothing found
  kExitPortFailed = 3,       // the port could not be opened, or its line failed
  kExitUnconfirmed = 4,      // a correction the drive did not confirm: it may be left unlocked
  kExitNothingToCorrect = 5, // the drive is not a frame-B drive reading "Not Fitted"
  kExitNotKept = 6,          // the correction did not start: its record could not be kept
  kExitStopped = 130,        // stopped by Ctrl+C or a signal before anything was written
};

struct CommandLineAnswer {
  enum class Kind {
    Run,        // start the window
    Help,       // say `text`, exit 0
    Version,    // say `text`, exit 0
    Mistake,    // say `text` as an error, exit 1
    Read,       // read the drive on `port` (empty: the port COM1's button stands for)
    Search,     // list the ports where an RQN+ drive answers
    Fix,        // run the correction on `port`, where --yes was given
    ExportLog,  // write the service log to `file`
  };
  Kind kind = Kind::Run;
  QString text;
  QString hint;  // for a mistake: where the options are listed
  QString port;  // for Read and Fix
  QString file;  // for ExportLog
  QString note;  // for Read and Fix: the entry's note
  bool json = false;

  bool IsCommand() const { return kind >= Kind::Read; }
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
