// rqn-drive-sim: one simulated drive at address 0000 on a pseudo-terminal.
//
// Prints the device path the tool should open, then answers its frames until it is stopped
// (Ctrl+C, SIGTERM, SIGHUP, SIGQUIT), pacing characters like a 19200-baud line. Fault modes make
// it answer wrongly on purpose. What it answers and how a fault shapes the answer are pure
// (DriveModel, Faults); this file only carries them out on the pseudo-terminal, in time.
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "DriveModel.h"
#include "Faults.h"
#include "Protocol.h"
#include "SimOptions.h"

namespace {

using namespace std::chrono;
using rqn::sim::DriveModel;
using rqn::sim::FaultKind;
using rqn::sim::Frame;
using rqn::sim::Options;
using rqn::sim::Readable;
using rqn::sim::Transmission;

// How long the line stays up at most, after an answer, for the tool to show by its next frame
// that it has read the answer whole: a hang-up throws away what the other end has not read.
constexpr milliseconds kLetArrive{1000};

volatile sig_atomic_t stopRequested = 0;
void OnStopSignal(int) { stopRequested = 1; }

// Where the symbolic link at `path` points; empty when it is no symbolic link.
std::string LinkTarget(const std::string& path) {
  char buf[4096];
  const ssize_t n = readlink(path.c_str(), buf, sizeof buf - 1);
  return n > 0 ? std::string(buf, static_cast<std::size_t>(n)) : std::string();
}

// Makes `path` a symbolic link to `device`; returns why not, or nothing. The simulator never
// deletes what it did not make: whatever exists at `path` is refused, except a stale link to a
// pseudo-terminal that no longer exists, which is what an earlier simulated drive that was
// killed leaves behind. A link whose pseudo-terminal is still there may be serving a drive.
std::optional<std::string> MakeLink(const std::string& path, const std::string& device) {
  struct stat st {};
  if (lstat(path.c_str(), &st) == 0) {
    if (!S_ISLNK(st.st_mode)) {
      return path +
             " exists and is not a symbolic link; it is left as it is. Choose another "
             "path, or remove it yourself.";
    }
    const std::string target = LinkTarget(path);
    if (target.rfind("/dev/pts/", 0) != 0) {
      return path + " is a symbolic link to " + target +
             ", not one a simulated drive left; it is left as it is. Choose another path.";
    }
    struct stat targetSt {};
    if (stat(path.c_str(), &targetSt) == 0 || errno != ENOENT) {
      return path + " leads to " + target +
             ", which is still there: another simulated drive may be serving it, so it is left "
             "as it is. Stop that one, or choose another path.";
    }
    // Replace the stale link in one step: a new link beside it, renamed over it. The new name is
    // removed only if this process made it.
    const std::string fresh = path + ".rqn-drive-sim-" + std::to_string(getpid());
    if (symlink(device.c_str(), fresh.c_str()) != 0) {
      return "cannot replace " + path + ": cannot make " + fresh + ": " + std::strerror(errno);
    }
    if (rename(fresh.c_str(), path.c_str()) != 0) {
      const std::string why = std::strerror(errno);
      unlink(fresh.c_str());
      return "cannot replace " + path + ": " + why;
    }
    return std::nullopt;
  }
  if (symlink(device.c_str(), path.c_str()) != 0) {
    return "cannot make " + path + ": " + std::strerror(errno);
  }
  return std::nullopt;
}

// Removes the link at `path` only if it is still the one this process made.
void RemoveOwnLink(const std::string& path, const std::string& device) {
  if (LinkTarget(path) == device) unlink(path.c_str());
}

class Drive {
 public:
  Drive(int master, Options options)
      : master_(master), options_(std::move(options)), model_(options_.values) {}

  // Serves frames until a stop is requested or the line is hung up on purpose.
  void Serve() {
    if (options_.noise > 0) PutNoise();
    while (!stopRequested) {
      if (pending_.empty()) {
        Listen(milliseconds(200));
        continue;
      }
      const auto [frame, arrivedAt] = pending_.front();
      pending_.pop_front();
      Log("<-", frame.bytes);
      if (unheard_ != 0) {
        if (unheard_ > 0) --unheard_;
        Log("  ", "(cable loose: not heard)");
        continue;
      }
      if (!Answer(frame, arrivedAt)) return;
    }
  }

 private:
  // Puts the noise on the line at once, as much of it as the line holds while nobody reads, as a
  // drive that streamed while the port was closed; logs how much is waiting.
  void PutNoise() {
    const int flags = fcntl(master_, F_GETFL);
    fcntl(master_, F_SETFL, flags | O_NONBLOCK);
    const std::string noise(static_cast<std::size_t>(options_.noise), 'Z');
    std::size_t put = 0;
    // The kernel moves what was written on into the terminal's queue a moment later, which makes
    // room again; it is full once a few tries in a row take nothing.
    for (int idle = 0; put < noise.size() && idle < 20 && !stopRequested;) {
      // In small pieces: a piece larger than the room left is refused whole.
      const ssize_t n =
          write(master_, noise.data() + put, std::min<std::size_t>(256, noise.size() - put));
      if (n > 0) {
        put += static_cast<std::size_t>(n);
        idle = 0;
      } else {
        ++idle;
        WaitUntil(steady_clock::now() + milliseconds(5));
      }
    }
    fcntl(master_, F_SETFL, flags);
    Log("->", "(noise: " + std::to_string(put) + " characters waiting)");
  }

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

  // Waits until `until`, still taking in frames; with `untilAFrame`, only until a frame has come.
  // False once a stop is requested.
  bool WaitUntil(steady_clock::time_point until, bool untilAFrame = false) {
    for (auto now = steady_clock::now(); now < until && !stopRequested; now = steady_clock::now()) {
      if (untilAFrame && !pending_.empty()) break;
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

  // False when the drive has hung up and must stop serving.
  bool Answer(const Frame& frame, steady_clock::time_point arrivedAt) {
    const std::string answer = options_.ignoreWrites && frame.kind == Frame::Kind::Write
                                   ? std::string(1, rqn::sim::kAck)
                                   : model_.Answer(frame);
    const std::optional<FaultKind> fault = rqn::sim::FaultFor(options_.faults, frame);
    const Transmission t = rqn::sim::Transmit(frame, answer, fault);
    if (fault == FaultKind::Silence) {
      Log("  ", "(silent)");
      return true;
    }
    // The frame came through the pseudo-terminal at once; on a real line its last character
    // would only now have arrived. Then the drive's own turnaround.
    const auto lineTime = options_.charTime * static_cast<long>(frame.bytes.size());
    if (!WaitUntil(arrivedAt + lineTime + options_.turnaround)) return true;

    const nanoseconds gap =
        t.pace == Transmission::Pace::Slow ? options_.slowGap : options_.charTime;
    switch (t.then) {
      case Transmission::Then::KeepServing:
        SendPaced(t.bytes, gap);
        Log("->", t.bytes);
        return true;
      case Transmission::Then::HangUp:
        SendPaced(t.bytes, gap);
        Log("->", t.bytes + " (hung up)");
        return false;
      case Transmission::Then::HangUpOnceReceived:
        if (SendPaced(t.bytes, gap)) WaitUntil(steady_clock::now() + kLetArrive, true);
        Log("->", t.bytes + " (hung up once received)");
        return false;
      case Transmission::Then::CableLoose:
        SendPaced(t.bytes, gap);
        Log("->", t.bytes + " (then the cable works loose)");
        unheard_ = options_.looseFor;
        return true;
      case Transmission::Then::StreamUntilNextFrame:
        Log("->", t.bytes + std::string(4, t.filler) + "... (no ETX, until the next frame)");
        SendPaced(t.bytes, gap);
        while (pending_.empty() && !stopRequested) SendPaced(std::string(1, t.filler), gap);
        return true;
    }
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
  int unheard_ = 0;  // frames still to go unheard after a loose-after fault; -1: all
  steady_clock::time_point start_ = steady_clock::now();
};

}  // namespace

int main(int argc, char** argv) {
  const rqn::sim::ParsedOptions parsed =
      rqn::sim::ParseOptions(std::vector<std::string>(argv + 1, argv + argc));
  if (parsed.help) {
    std::fputs(rqn::sim::Usage().c_str(), stdout);
    return 0;
  }
  if (parsed.version) {
    std::printf("rqn-drive-sim %s\n", RQN_VERSION);
    return 0;
  }
  if (!parsed.error.empty()) {
    std::fprintf(stderr, "rqn-drive-sim: cannot use \"%s\"\n%s", parsed.error.c_str(),
                 rqn::sim::Usage().c_str());
    return 2;
  }
  const Options& options = parsed.options;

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

  // Every signal that ends a session stops the drive the same way, so that it removes its link:
  // Ctrl+C, kill, closing its terminal (SIGHUP) and Ctrl+\ (SIGQUIT). In place before the link is
  // made, so that no moment leaves a link behind.
  struct sigaction sa {};
  sa.sa_handler = OnStopSignal;
  for (int sig : {SIGINT, SIGTERM, SIGHUP, SIGQUIT}) sigaction(sig, &sa, nullptr);
  signal(SIGPIPE, SIG_IGN);

  if (!options.linkPath.empty()) {
    if (const std::optional<std::string> why = MakeLink(options.linkPath, name)) {
      std::fprintf(stderr, "rqn-drive-sim: --link: %s\n", why->c_str());
      return 1;
    }
  }
  prctl(PR_SET_TIMERSLACK, 1UL);  // wake on time: the pacing is at the scale of half a millisecond

  std::printf("%s\n", name);
  std::fflush(stdout);

  Drive(master, options).Serve();

  close(master);
  close(slave);
  if (!options.linkPath.empty()) RemoveOwnLink(options.linkPath, name);
  return 0;
}
