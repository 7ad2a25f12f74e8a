/*
 * Reads the command line into Options and writes the usage text, both from the table kOptions.
 * ParseOptions looks each argument up by name, takes the following argument when the row names a
 * value, and lets the row's function store it. It stops at the first argument it cannot use and
 * reports that one in error. Options are applied from left to right, so a repeated one replaces
 * the earlier value, except that faults add up and raw value texts are kept per mnemonic.
 */
#include "SimOptions.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <optional>
#include <string_view>

namespace rqn::sim {

namespace {

using std::chrono::microseconds;
using std::chrono::milliseconds;

// A whole number from 0 up, written in decimal and nothing else.
std::optional<int> Count(std::string_view text) {
  // from_chars stops at the first character that is no digit, so "12x" is caught by comparing end,
  // while empty text and a number too big for int are caught by ec.
  int n = -1;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
  if (ec != std::errc() || end != text.data() + text.size() || n < 0) return std::nullopt;
  return n;
}

// Sets `field` from a count; false when the text is none.
template <typename Field, typename Convert>
bool SetCount(Field& field, std::string_view text, Convert convert) {
  // The field is written only after the whole text has parsed, so a refused value leaves the
  // default in place.
  const std::optional<int> n = Count(text);
  if (!n) return false;
  field = convert(*n);
  return true;
}

const auto kSame = [](int n) { return n; };

// One row of the command line. A null apply marks an option that ends the parsing, and since apply
// is a plain function pointer, its lambdas can capture nothing.
struct OptionSpec {
  std::string_view name;
  std::string_view value;  // the value's name in the usage; empty for an option without one
  std::string_view help;
  bool (*apply)(Options&, std::string_view value);  // false: the value is not usable
};

// The order of the rows is the order in the usage text. Keep the size in step with the rows, as a
// spare one would have an empty name and match an empty argument.
const std::array<OptionSpec, 18> kOptions = {{
    {"--identity", "TEXT", "drive identity (default 0RQN)",
     [](Options& o, std::string_view v) {
       o.values.identity = std::string(v);
       return true;
     }},
    {"--board", "CODE", "power-board code, decimal (default 18: 4.0kW 400V, frame B)",
     [](Options& o, std::string_view v) { return SetCount(o.values.powerBoardCode, v, kSame); }},
    {"--language", "N", "language index (default 0: English)",
     [](Options& o, std::string_view v) { return SetCount(o.values.language, v, kSame); }},
    {"--frequency", "N", "0 for 50Hz, 1 for 60Hz (default 0)",
     [](Options& o, std::string_view v) { return SetCount(o.values.frequency, v, kSame); }},
    {"--brake", "N", "0 Fitted, 1 Not Fitted (default 1)",
     [](Options& o, std::string_view v) { return SetCount(o.values.brakeSwitch, v, kSame); }},
    {"--value", "MN=TEXT", "send TEXT as the value text of mnemonic MN, as it stands",
     [](Options& o, std::string_view v) {
       // The mnemonic is exactly two characters, so '=' must be at index 2. "DL=990" stores "990"
       // for DL, and "DL=" stores an empty text.
       if (v.size() < 3 || v[2] != '=') return false;
       o.values.rawValueTexts[std::string(v.substr(0, 2))] = std::string(v.substr(3));
       return true;
     }},
    {"--turnaround", "MS", "delay before each answer, in milliseconds (default 3)",
     [](Options& o, std::string_view v) {
       // The milliseconds convert to the field's nanoseconds on assignment: 3 becomes 3000000.
       return SetCount(o.turnaround, v, [](int n) { return milliseconds(n); });
     }},
    {"--char-us", "US", "time per character in microseconds (default 520.8, 19200 baud)",
     [](Options& o, std::string_view v) {
       // Takes whole microseconds only, so 520 gives 520000 ns; the default of 520833 ns applies
       // when the option is left out.
       return SetCount(o.charTime, v, [](int n) { return microseconds(n); });
     }},
    {"--ignore-writes", "", "acknowledge writes without changing anything",
     [](Options& o, std::string_view) { return o.ignoreWrites = true; }},
    {"--noise", "N", "put N characters on the line at start, as a drive that streamed before",
     [](Options& o, std::string_view v) { return SetCount(o.noise, v, kSame); }},
    {"--fault", "MODE[:MN]", "for every reply, or only those to MN (PB, DB>00); repeatable",
     [](Options& o, std::string_view v) {
       // Only the first colon divides: "nak:DB>00" gives the kind Nak and the text "DB>00".
       // Without a colon the whole value is the mode and the mnemonic stays empty, which FaultFor
       // matches to every frame.
       const std::size_t colon = v.find(':');
       const std::optional<FaultKind> kind = FaultNamed(v.substr(0, colon));
       if (!kind) return false;
       o.faults.push_back(
           {*kind, colon == std::string_view::npos ? "" : std::string(v.substr(colon + 1))});
       return true;
     }},
    {"--slow-ms", "MS", "gap between characters for the slow fault (default 1500)",
     [](Options& o, std::string_view v) {
       return SetCount(o.slowGap, v, [](int n) { return milliseconds(n); });
     }},
    {"--loose-for", "N", "frames left unheard by loose-after (default: all that follow)",
     [](Options& o, std::string_view v) { return SetCount(o.looseFor, v, kSame); }},
    {"--link", "PATH", "also make PATH a symbolic link to the device (never over anything else)",
     [](Options& o, std::string_view v) {
       o.linkPath = std::string(v);
       // An empty path is refused because an empty linkPath stands for no link at all.
       return !v.empty();
     }},
    {"--log", "", "log every frame received and sent on standard error",
     [](Options& o, std::string_view) { return o.log = true; }},
    {"--log-monotonic", "", "time the log by the system's monotonic clock, in seconds",
     [](Options& o, std::string_view) { return o.log = o.logMonotonic = true; }},
    {"--help", "", "print this and stop", nullptr},
    {"--version", "", "print the version and stop", nullptr},
}};

}  // namespace

ParsedOptions ParseOptions(const std::vector<std::string>& args) {
  ParsedOptions parsed;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    const OptionSpec* spec = nullptr;
    for (const OptionSpec& s : kOptions) {
      if (s.name == arg) spec = &s;
    }
    if (spec == nullptr) {
      parsed.error = arg;
      return parsed;
    }
    // Arguments after this one are not read, but an unusable one before it has already returned
    // with an error.
    if (spec->apply == nullptr) {  // --help or --version: nothing else counts
      (spec->name == "--help" ? parsed.help : parsed.version) = true;
      return parsed;
    }
    std::string_view value;
    if (!spec->value.empty()) {
      if (i + 1 >= args.size()) {
        parsed.error = arg;
        return parsed;
      }
      // The next argument is taken whatever it looks like: "--identity --log" sets the identity to
      // "--log" and does not turn logging on.
      value = args[++i];
    }
    if (!spec->apply(parsed.options, value)) {
      parsed.error = arg;
      if (!spec->value.empty()) parsed.error.append(1, ' ').append(value);
      return parsed;
    }
  }
  return parsed;
}

std::string Usage() {
  constexpr std::size_t kHelpColumn = 22;
  constexpr std::size_t kWidth = 79;
  std::string usage = "usage: rqn-drive-sim [options]\n";
  for (const OptionSpec& s : kOptions) {
    std::string line(2, ' ');
    line.append(s.name);
    if (!s.value.empty()) line.append(1, ' ').append(s.value);
    // Pads to the help column but leaves at least two spaces, so a long option pushes its help to
    // the right and is not cut: "--board CODE" with its indent is 14 characters and gets 8 spaces.
    line.resize(std::max(line.size() + 2, kHelpColumn), ' ');
    usage.append(line).append(s.help).append(1, '\n');
    if (s.name != "--fault") continue;
    // The modes, wrapped under the help text.
    line.assign(kHelpColumn, ' ').append("MODE:");
    const std::string names = FaultNames();
    std::size_t start = 0;
    while (start < names.size()) {
      // A word runs to the next space and keeps its comma. The last one has no space after it, so
      // npos is brought down to the end of the text.
      const std::size_t end = std::min(names.find(' ', start), names.size());
      // The 1 counts the space put before the word, so a line of 70 characters still takes a word
      // of 8 and reaches exactly 79.
      if (line.size() + 1 + (end - start) > kWidth) {
        usage.append(line).append(1, '\n');
        // The extra 5 is the length of "MODE:", which lines the wrapped names up under the first
        // one.
        line.assign(kHelpColumn + 5, ' ');
      }
      line.append(1, ' ').append(names, start, end - start);
      start = end + 1;
    }
    usage.append(line).append(1, '\n');
  }
  return usage;
}

}  // namespace rqn::sim
