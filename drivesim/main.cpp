// rqn-drive-sim: one simulated drive at address 0000 on a pseudo-terminal.
//
// Prints the device path the tool should open, then answers its frames until Ctrl+C or SIGTERM,
// pacing characters like a 19200-baud line. Fault modes make it answer wrongly on purpose.
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/prctl.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "DriveModel.h"

namespace {

using namespace std::chrono;
using rqn::sim::DriveModel;
using rqn::sim::Frame;
using rqn::sim::Readable;

volatile sig_atomic_t stopRequested = 0;
void OnStopSignal(int) { stopRequested = 1; }

enum class FaultKind {
  Silence,       // no answer
  BadBcc,        // a data reply whose block check is wrong
  Nak,           // NAK instead of the answer
  Eot,           // EOT instead of the answer
  Garbage,       // a stray character before the answer
  Slow,          // characters further apart than the tool waits
  NoBcc,         // a data reply that stops after its ETX
  HangUp,        // the line goes away halfway through the answer
  HangUpBefore,  // the line goes away instead of answering
  HangUpAfter,   // the line goes away right after the answer
  Stream,        // characters without end and without ETX
};

struct Fault {
  FaultKind kind;
  std::string mnemonic;  // empty: every reply
};

struct Options {
  rqn::sim::DriveValues values;
  nanoseconds charTime = nanoseconds(520833);  // 10 bit-times at 19200 baud (7E1 + start + stop)
  nanoseconds turnaround = milliseconds(3);
  nanoseconds slowGap = milliseconds(1500);  // well past the tool's one-second bound
  std::vector<Fault> faults;
  bool log = false;
  bool logMonotonic = false;
  bool ignoreWrites = false;
  std::string linkPath;
};

const char* const kUsage =
    "usage: rqn-drive-sim [options]\n"
    "  --identity TEXT     drive identity (default 0RQN)\n"
    "  --board CODE        power-board code, decimal (default 18: 4.0kW 400V, frame B)\n"
    "  --language N        language index (default 0: English)\n"
    "  --frequency N       0 for 50Hz, 1 for 60Hz (default 0)\n"
    "  --brake N           0 Fitted, 1 Not Fitted (default 1)\n"
    "  --value MN=TEXT     send TEXT as the value text of mnemonic MN, as it stands\n"
    "  --turnaround MS     delay before each answer, in milliseconds (default 3)\n"
    "  --char-us US        time per character in microseconds (default 520.8, 19200 baud)\n"
    "  --ignore-writes     acknowledge writes without changing anything\n"
    "  --fault MODE[:MN]   for every reply, or only the replies to mnemonic MN; repeatable.\n"
    "                      MODE: silence, bad-bcc, nak, eot, garbage, slow, no-bcc, hangup,\n"
    "                      hangup-before, hangup-after, stream\n"
    "  --slow-ms MS        gap between characters for the slow fault (default 1500)\n"
    "  --link PATH         also make PATH a symbolic link to the device\n"
    "  --log               log every frame received and sent on standard error\n"
    "  --log-monotonic     time the log by the system's monotonic clock, in seconds\n";

std::optional<FaultKind> FaultNamed(const std::string& name) {
  static const std::pair<const char*, FaultKind> kNames[] = {
      {"silence", FaultKind::Silence},
      {"bad-bcc", FaultKind::BadBcc},
      {"nak", FaultKind::Nak},
      {"eot", FaultKind::Eot},
      {"garbage", FaultKind::Garbage},
      {"slow", FaultKind::Slow},
      {"no-bcc", FaultKind::NoBcc},
      {"hangup", FaultKind::HangUp},
      {"hangup-before", FaultKind::HangUpBefore},
      {"hangup-after", FaultKind::HangUpAfter},
      {"stream", FaultKind::Stream}};
  for (const auto& [n, kind] : kNames) {
    if (name == n) return kind;
  }
  return std::nullopt;
}

std::optional<long> Number(const char* text) {
  char* end = nullptr;
  const long n = std::strtol(text, &end, 10);
  if (end == text || *end != '\0') return std::nullopt;
  return n;
}

// Fills `o` from the command line; returns the first argument it could not use, or nothing.
std::optional<std::string> ParseOptions(int argc, char** argv, Options& o) {
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--help") {
      std::fputs(kUsage, stdout);
      std::exit(0);
    }
    if (arg == "--log" || arg == "--log-monotonic") {
      o.log = true;
      o.logMonotonic = o.logMonotonic || arg == "--log-monotonic";
      continue;
    }
    if (arg == "--ignore-writes") {
      o.ignoreWrites = true;
      continue;
    }
    if (i + 1 >= argc) return arg;
    const char* value = argv[++i];
    const std::optional<long> n = Number(value);
    if (arg == "--identity") {
      o.values.identity = value;
    } else if (arg == "--value") {
      const std::string v = value;
      if (v.size() < 3 || v[2] != '=') return arg + " " + v;
      o.values.rawValueTexts[v.substr(0, 2)] = v.substr(3);
    } else if (arg == "--fault") {
      const std::string v = value;
      const std::size_t colon = v.find(':');
      const auto kind = FaultNamed(v.substr(0, colon));
      if (!kind) return arg + " " + v;
      o.faults.push_back({*kind, colon == std::string::npos ? "" : v.substr(colon + 1)});
    } else if (arg == "--link") {
      o.linkPath = value;
    } else if (!n || *n < 0) {
      return arg + " " + value;
    } else if (arg == "--board") {
      o.values.powerBoardCode = static_cast<int>(*n);
    } else if (arg == "--language") {
      o.values.language = static_cast<int>(*n);
    } else if (arg == "--frequency") {
      o.values.frequency = static_cast<int>(*n);
    } else if (arg == "--brake") {
      o.values.brakeSwitch = static_cast<int>(*n);
    } else if (arg == "--turnaround") {
      o.turnaround = milliseconds(*n);
    } else if (arg == "--char-us") {
      o.charTime = microseconds(*n);
    } else if (arg == "--slow-ms") {
      o.slowGap = milliseconds(*n);
    } else {
      return arg;
    }
  }
  return std::nullopt;
}

class Drive {
 public:
  Drive(int master, Options options)
      : master_(master), options_(std::move(options)), model_(options_.values) {}

  // Serves frames until a stop is requested or the line is hung up on purpose.
  void Serve() {
    while (!stopRequested) {
      if (pending_.empty()) {
        Listen(milliseconds(200));
        continue;
      }
      const auto [frame, arrivedAt] = pending_.front();
      pending_.pop_front();
      Log("<-", frame.bytes);
      if (!Answer(frame, arrivedAt)) return;
    }
  }

 private:
  // Takes in what the tool sends, waiting at most `timeout`.
  void Listen(nanoseconds timeout) {
    pollfd p{master_, POLLIN, 0};
    const timespec ts{static_cast<time_t>(timeout.count() / 1'000'000'000),
                      static_cast<long>(timeout.count() % 1'000'000'000)};
    if (ppoll(&p, 1, &ts, nullptr) > 0 && (p.revents & POLLIN)) {
      char buf[512];
      const ssize_t n = read(master_, buf, sizeof buf);
      if (n > 0) {
        const auto now = steady_clock::now();
        for (Frame& f : splitter_.Feed(std::string_view(buf, static_cast<std::size_t>(n)))) {
          pending_.emplace_back(std::move(f), now);
        }
      }
    }
  }

  // Waits until `until`, still taking in frames. False once a stop is requested.
  bool WaitUntil(steady_clock::time_point until) {
    for (auto now = steady_clock::now(); now < until && !stopRequested; now = steady_clock::now()) {
      Listen(until - now);
    }
    return !stopRequested;
  }

  // Each character reaches the tool only once its last bit would have left a real line. The
  // times are counted from the start, so that late wake-ups do not add up over a reply.
  bool SendPaced(const std::string& bytes, nanoseconds gap) {
    auto due = steady_clock::now();
    for (char c : bytes) {
      due += gap;
      if (!WaitUntil(due) || write(master_, &c, 1) != 1) return false;
    }
    return true;
  }

  std::optional<Fault> FaultFor(const Frame& frame) const {
    for (const Fault& f : options_.faults) {
      if (f.mnemonic.empty() || f.mnemonic == frame.mnemonic) return f;
    }
    return std::nullopt;
  }

  // False when the drive has hung up and must stop serving.
  bool Answer(const Frame& frame, steady_clock::time_point arrivedAt) {
    const std::optional<Fault> fault = FaultFor(frame);
    const FaultKind kind = fault ? fault->kind : FaultKind::Silence;
    if (fault && kind == FaultKind::Silence) {
      Log("  ", "(silent)");
      return true;
    }
    std::string reply;
    if (fault && kind == FaultKind::Nak) {
      reply = "\x15";
    } else if (fault && kind == FaultKind::Eot) {
      reply = "\x04";
    } else if (options_.ignoreWrites && frame.kind == Frame::Kind::Write) {
      reply = "\x06";
    } else {
      reply = model_.Answer(frame);
    }
    if (fault && kind == FaultKind::BadBcc && reply.size() > 1) reply.back() ^= 0x01;
    if (fault && kind == FaultKind::Garbage) reply.insert(0, 1, '~');
    // The frame came through the pseudo-terminal at once; on a real line its last character
    // would only now have arrived. Then the drive's own turnaround.
    const auto lineTime = options_.charTime * static_cast<long>(frame.bytes.size());
    if (!WaitUntil(arrivedAt + lineTime + options_.turnaround)) return true;

    if (fault && (kind == FaultKind::HangUp || kind == FaultKind::HangUpBefore ||
                  kind == FaultKind::HangUpAfter)) {
      const std::size_t sent = kind == FaultKind::HangUpBefore  ? 0
                               : kind == FaultKind::HangUpAfter ? reply.size()
                                                                : reply.size() / 2;
      SendPaced(reply.substr(0, sent), options_.charTime);
      Log("->", reply.substr(0, sent) + " (hung up)");
      return false;
    }
    if (fault && kind == FaultKind::NoBcc && reply.size() > 1) reply.pop_back();
    if (fault && kind == FaultKind::Stream) {
      Log("->", "<STX>" + frame.mnemonic + "AAAA... (no ETX, until the next frame)");
      std::string start = "\x02" + frame.mnemonic;
      SendPaced(start, options_.charTime);
      while (pending_.empty() && !stopRequested) SendPaced("A", options_.charTime);
      return true;
    }
    const nanoseconds gap = fault && kind == FaultKind::Slow ? options_.slowGap : options_.charTime;
    SendPaced(reply, gap);
    Log("->", reply);
    return true;
  }

  void Log(const char* direction, const std::string& bytes) const {
    if (!options_.log) return;
    const auto now = steady_clock::now();
    const double t =
        duration<double>(options_.logMonotonic ? now.time_since_epoch() : now - start_).count();
    std::fprintf(stderr, "%.6f %s %s\n", t, direction, Readable(bytes).c_str());
    std::fflush(stderr);
  }

  int master_;
  Options options_;
  DriveModel model_;
  rqn::sim::FrameSplitter splitter_;
  std::deque<std::pair<Frame, steady_clock::time_point>> pending_;
  steady_clock::time_point start_ = steady_clock::now();
};

}  // namespace

int main(int argc, char** argv) {
  Options options;
  if (const auto bad = ParseOptions(argc, argv, options)) {
    std::fprintf(stderr, "rqn-drive-sim: cannot use \"%s\"\n%s", bad->c_str(), kUsage);
    return 2;
  }

  int master = -1;
  int slave = -1;
  char name[256] = {};
  if (openpty(&master, &slave, name, nullptr, nullptr) != 0) {
    std::perror("rqn-drive-sim: openpty");
    return 1;
  }
  // Raw, so every byte passes as it is. The drive keeps its own handle on the device open, so
  // the line stays up while the tool closes the port between commands.
  termios tio{};
  tcgetattr(slave, &tio);
  cfmakeraw(&tio);
  tcsetattr(slave, TCSANOW, &tio);

  if (!options.linkPath.empty()) {
    unlink(options.linkPath.c_str());
    if (symlink(name, options.linkPath.c_str()) != 0) {
      std::perror("rqn-drive-sim: symlink");
      return 1;
    }
  }

  struct sigaction sa {};
  sa.sa_handler = OnStopSignal;
  sigaction(SIGINT, &sa, nullptr);
  sigaction(SIGTERM, &sa, nullptr);
  signal(SIGPIPE, SIG_IGN);
  prctl(PR_SET_TIMERSLACK, 1UL);  // wake on time: the pacing is at the scale of half a millisecond

  std::printf("%s\n", name);
  std::fflush(stdout);

  Drive(master, options).Serve();

  close(master);
  close(slave);
  if (!options.linkPath.empty()) unlink(options.linkPath.c_str());
  return 0;
}
