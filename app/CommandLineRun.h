#pragma once
// The twin for benches and scripts: one command of the command line, run by the same session as
// the window's, on the same ports, with the same rules (the correction's pre-check, only an ACK
// confirms a write, the memory of a correction not confirmed), into the same service log. No
// window and no display: the application object is Qt Core's. What it found goes to standard
// output, as plain lines for a person or as one JSON object for a script; what the user is told
// goes to standard error, in the user's language, in the window's words; the exit status says how
// it ended (CommandLine.h).

#include <QJsonObject>
#include <functional>
#include <memory>

#include "CommandLine.h"
#include "Session.h"

namespace rqn {

class ServiceLog;

// How a command ended, as its exit status.
int ExitStatusOf(const CommandEnd& end);

// What a command found, as the JSON object --json prints: the command, the port and its device,
// the time, each value (null where not read), a correction's steps with the drive's answers and
// whether all were confirmed, the search's ports, the exit status, and what the user was told.
QJsonObject JsonOf(const CommandLineAnswer& command, const CommandEnd& end, int status);

// Runs `command` (a Read, Search or Fix) to its end on `session`, in the application's event
// loop, and says what it found. Returns the exit status. `kept` is called once the command has
// ended, before anything is printed: the service log keeps the command's entry first, so that
// output nobody reads any more (a pipe whose reader Ctrl+C ended) loses nothing. `interrupted`
// says whether Ctrl+C or a signal has stopped the command (StopOnInterrupt).
int RunCommandLine(const CommandLineAnswer& command, Session& session,
                   const std::function<void()>& kept, const bool& interrupted);

// What Ctrl+C or a signal does to the command under way on `session`: it stops as Cancel stops
// it in the window, and a correction whose writes have begun runs them to their end, which the
// user is told.
void StopOnInterrupt(Session& session);

// Writes the service log to `command.file`. Returns the exit status.
int ExportLog(const CommandLineAnswer& command, ServiceLog& log);

}  // namespace rqn
