#pragma once
// Where the command line's answers go: standard output (help, version) or standard error (a
// mistake, after the program's name), on Linux always. A Windows GUI program has no console:
// there they go to standard output or error where that is a file or a pipe
// (rqn-product-info.exe /? > help.txt, or a test), and to a message box otherwise.

#include <QString>

namespace rqn {

void ShowCommandLineAnswer(const QString& text);

// What a command of the twin found, and what the user is told of it: standard output and
// standard error, as they are (a terminal, a console, a file or a pipe), in UTF-8 where they are
// a file or a pipe. A line break is added where `text` has none at its end.
void SayOnStandardOutput(const QString& text);
void SayOnStandardError(const QString& text);
// `text` is the mistake ("Unknown option 'x'."); the program's name is put in front of it.
void ShowCommandLineMistake(const QString& text, const QString& hint);

}  // namespace rqn
