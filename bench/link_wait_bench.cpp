// What a wait for the drive costs: CPU time during a silent wait, and how soon a character that
// arrives is in the tool's hands. Real Qt SerialPort adapter, real event loop, pseudo-terminal.
// Also what finding the device of a port number costs at each opening.
// Prints figures; judges nothing.
#include <sys/resource.h>

#include <QCoreApplication>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "FixedPorts.h"
#include "PseudoTerminal.h"
#include "QtEventPump.h"
#include "QtMSComm.h"
#include "modComms.h"

using namespace std::chrono;
using namespace std::chrono_literals;

namespace {

double CpuSeconds() {
  rusage ru{};
  getrusage(RUSAGE_SELF, &ru);
  return static_cast<double>(ru.ru_utime.tv_sec + ru.ru_stime.tv_sec) +
         static_cast<double>(ru.ru_utime.tv_usec + ru.ru_stime.tv_usec) / 1e6;
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  rqn::testsupport::PseudoTerminal pty;
  rqn::QtMSComm port(rqn::testsupport::EveryPortOn(pty.SlavePath()));
  rqn::QtEventPump pump;
  rqn::SteadyClock clock;
  rqn::modComms comms(port, pump, clock);
  comms.OpenComms(1, "19200,E,7,1");

  // 1. Silent waits.
  constexpr int kSilentRuns = 3;
  for (int i = 0; i < kSilentRuns; ++i) {
    const double cpu0 = CpuSeconds();
    const auto t0 = steady_clock::now();
    const std::string reply = comms.ReceiveReply();
    const double wall = duration<double>(steady_clock::now() - t0).count();
    const double cpu = CpuSeconds() - cpu0;
    std::printf("silent wait %d: reply %s, wall %.3f s, CPU %.4f s = %.3f %% of one core\n", i + 1,
                reply.empty() ? "empty" : "NOT EMPTY", wall, cpu, 100.0 * cpu / wall);
  }

  // 2. Reaction: a single ACK written at a random-ish moment during the wait.
  constexpr int kReactionRuns = 200;
  std::vector<double> reactionUs;
  for (int i = 0; i < kReactionRuns; ++i) {
    std::atomic<long long> sentAt{0};
    std::thread drive([&] {
      std::this_thread::sleep_for(microseconds(2000 + 37 * (i % 50)));
      pty.Send("\x06");
      sentAt = duration_cast<nanoseconds>(steady_clock::now().time_since_epoch()).count();
    });
    const std::string reply = comms.ReceiveReply();
    const long long gotAt =
        duration_cast<nanoseconds>(steady_clock::now().time_since_epoch()).count();
    drive.join();
    if (reply == "\x06") reactionUs.push_back(static_cast<double>(gotAt - sentAt) / 1000.0);
  }
  std::sort(reactionUs.begin(), reactionUs.end());
  if (!reactionUs.empty()) {
    std::printf("reaction over %zu runs: median %.0f us, 95th %.0f us, worst %.0f us\n",
                reactionUs.size(), reactionUs[reactionUs.size() / 2],
                reactionUs[reactionUs.size() * 95 / 100], reactionUs.back());
  }
  comms.CloseComms();

  // 3. Which device a port number means: the scan of /dev and /sys that every opening makes.
  constexpr int kScanRuns = 200;
  std::vector<double> scanUs;
  const std::unique_ptr<rqn::PortDirectory> ports = rqn::SystemPorts();
  for (int i = 0; i < kScanRuns; ++i) {
    const auto t0 = steady_clock::now();
    const std::optional<std::string> device = ports->DeviceFor(1);
    scanUs.push_back(duration<double, std::micro>(steady_clock::now() - t0).count());
  }
  std::sort(scanUs.begin(), scanUs.end());
  std::printf("device for port 1 (%s) over %d scans: median %.0f us, worst %.0f us\n",
              ports->DeviceFor(1).value_or("none").c_str(), kScanRuns, scanUs[scanUs.size() / 2],
              scanUs.back());
  return 0;
}
