#pragma once
// The conversation on the line, for a person finding out why a drive does not answer: a line for
// each opening and closing of the port, each frame sent, each reply received and each wait given
// up. Off unless somebody listens; the program's adapter writes it to a logging category.

#include <chrono>
#include <string>
#include <string_view>

namespace rqn {

class LinkTrace {
 public:
  virtual ~LinkTrace() = default;

  // Whether anybody listens. The link builds no trace line unless somebody does, so the trace
  // costs nothing while it is off.
  virtual bool Enabled() const = 0;

  // One line, without its line end.
  virtual void Line(const std::string& line) = 0;
};

// The trace nobody listens to.
LinkTrace& NoTrace();

// Characters of the line as a person reads them: printable characters as they are, control
// characters by their ASCII names in angle brackets ("<EOT>0000II<ENQ>", "<NUL>", "<DEL>"), and
// anything past 7 bits by its code in hex ("<A0>").
std::string Readable(std::string_view chars);

// A trace line: milliseconds since the command began, then what happened.
std::string TraceLine(std::chrono::nanoseconds sinceCommandBegan, std::string_view what);

}  // namespace rqn
