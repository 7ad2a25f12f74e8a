#pragma once
// The simulated drive's command line, read through one table of options that also writes the
// usage text.

#include <chrono>
#include <string>
#include <vector>

#include "DriveModel.h"
#include "Faults.h"

namespace rqn::sim {

struct Options {
  DriveValues values;
  // 10 bit-times at 19200 baud: 7 data bits, parity, a start and a stop bit.
  std::chrono::nanoseconds charTime{520833};
  std::chrono::nanoseconds turnaround = std::chrono::milliseconds(3);
  std::chrono::nanoseconds slowGap = std::chrono::milliseconds(1500);  // past the tool's 1 s
  int looseFor = -1;  // frames a loose-after fault leaves unheard; -1: every one that follows
  std::vector<Fault> faults;
  bool log = false;
  bool logMonotonic = false;
  bool ignoreWrites = false;
  int noise = 0;  // characters put on the line at start, before any frame
  std::string linkPath;
};

struct ParsedOptions {
  Options options;
  bool help = false;     // --help: print Usage() and stop
  bool version = false;  // --version: print the version and stop
  std::string error;     // empty when every argument was used; else the one that was not
};

// Reads the arguments after the program name.
ParsedOptions ParseOptions(const std::vector<std::string>& args);

std::string Usage();

}  // namespace rqn::sim
