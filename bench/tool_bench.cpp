// The whole tool against the simulated drive: the real window, the real link and the Qt
// SerialPort adapter over a pseudo-terminal, with the drive pacing its characters like a
// 19200-baud line, and the service log kept as the program keeps it (in a folder of its own).
// Prints figures against their targets; judges nothing.
//
//   tool_bench [runs]          (default 20 runs per figure)
#include <sys/resource.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QProcess>
#include <QProgressDialog>
#include <QTemporaryDir>
#include <QPushButton>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "BrakeSwitchCorrection.h"
#include "DriveModel.h"
#include "FixedPorts.h"
#include "Frames.h"
#include "LinkRun.h"
#include "QtEventPump.h"
#include "QtLinkParts.h"
#include "QtMSComm.h"
#include "ServiceLog.h"
#include "SimulatedDriveProcess.h"
#include "Stats.h"
#include "WindowWait.h"
#include "frmMain.h"

using namespace std::chrono;

namespace {

constexpr double kCharSeconds = 10.0 / 19200.0;  // start, 7 data, parity, stop
constexpr double kTurnaroundSeconds = 0.003;     // the simulated drive's default

double Now() { return duration<double>(steady_clock::now().time_since_epoch()).count(); }

double CpuSeconds() {
  rusage ru{};
  getrusage(RUSAGE_SELF, &ru);
  return static_cast<double>(ru.ru_utime.tv_sec + ru.ru_stime.tv_sec) +
         static_cast<double>(ru.ru_utime.tv_usec + ru.ru_stime.tv_usec) / 1e6;
}

// The threads this process has now (Linux: /proc/self/task).
int ThreadsOfThisProcess() {
  return static_cast<int>(
      QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size());
}

using rqn::bench::Stats;
using rqn::bench::Summarise;

// When frames go out and the port closes, written by each command's port on its own thread.
struct Timeline {
  std::mutex mutex;
  std::vector<double> sentAt;
  double closedAt = 0;
  double cpuAtClose = 0;
};

// Records when each frame goes out and when the port closes, so that the drive's log and the
// tool's sends can be lined up; an opening can be made to take `openingTakes` seconds, as a port
// whose opening hangs in the system.
class TimedPort final : public rqn::MSComm {
 public:
  TimedPort(std::unique_ptr<rqn::MSComm> inner, std::shared_ptr<Timeline> timeline,
            double openingTakes = 0)
      : inner_(std::move(inner)), timeline_(std::move(timeline)), openingTakes_(openingTakes) {}
  void SetCommPort(std::int16_t n) override { inner_->SetCommPort(n); }
  void SetSettings(const std::string& s) override { inner_->SetSettings(s); }
  void SetPortOpen(bool open) override {
    if (open && openingTakes_ > 0) std::this_thread::sleep_for(duration<double>(openingTakes_));
    const bool wasOpen = inner_->PortOpen();
    inner_->SetPortOpen(open);
    if (!open && wasOpen) {
      std::lock_guard<std::mutex> lock(timeline_->mutex);
      timeline_->closedAt = Now();
      timeline_->cpuAtClose = CpuSeconds();
    }
  }
  bool PortOpen() const override { return inner_->PortOpen(); }
  void SetInputLen(std::int16_t n) override { inner_->SetInputLen(n); }
  std::string Input() override { return inner_->Input(); }
  void SetOutput(const std::string& text) override {
    {
      std::lock_guard<std::mutex> lock(timeline_->mutex);
      timeline_->sentAt.push_back(Now());
    }
    inner_->SetOutput(text);
  }
  int InBufferCount() override { return inner_->InBufferCount(); }
  std::string PortLabel() const override { return inner_->PortLabel(); }
  std::string DeviceKey() const override { return inner_->DeviceKey(); }
  std::vector<rqn::PortEntry> Ports() const override { return inner_->Ports(); }

 private:
  std::unique_ptr<rqn::MSComm> inner_;
  std::shared_ptr<Timeline> timeline_;
  double openingTakes_;
};

class SimulatedDrive {
 public:
  explicit SimulatedDrive(const QStringList& args)
      : process_(QStringLiteral(RQN_DRIVE_SIM), QStringList{"--log-monotonic"} + args) {}
  const QString& device() const { return process_.device(); }

  // Monotonic times at which the drive finished sending each reply, since the last call.
  std::vector<double> RepliesSent() {
    std::vector<double> times;
    for (const QString& line : process_.NewLogLines()) {
      if (line.contains(QStringLiteral(" -> ")))
        times.push_back(line.section(' ', 0, 0).toDouble());
    }
    return times;
  }

 private:
  rqn::testsupport::SimulatedDriveProcess process_;
};

// Waits, sleeping in the event loop, until the window's command has ended and what it found is
// on show (Session::commandEnded): no polling, so that the CPU figures are the tool's own.
void WaitForEnd(rqn::frmMain& window) {
  QEventLoop loop;
  QObject::connect(&window.session(), &rqn::Session::commandEnded, &loop, &QEventLoop::quit);
  if (window.CommandRunning()) loop.exec();
  while (rqn::LinkRun::Running() > 0) QCoreApplication::processEvents();
}

struct Tool {
  using Ports = std::function<std::unique_ptr<rqn::PortDirectory>()>;

  explicit Tool(const QString& device, double openingTakes = 0)
      : Tool([path = device.toStdString()] { return rqn::testsupport::EveryPortOn(path); },
             openingTakes) {}
  explicit Tool(const Ports& ports, double openingTakes = 0) {
    rqn::LinkSetup link;
    link.make = [ports, timeline = timeline, openingTakes] {
      return rqn::QtLinkParts(std::make_unique<TimedPort>(std::make_unique<rqn::QtMSComm>(ports()),
                                                          timeline, openingTakes));
    };
    link.makeProbe = [ports] { return rqn::QtLinkParts(std::make_unique<rqn::QtMSComm>(ports())); };
    auto session = std::make_unique<rqn::Session>(std::move(link), nullptr, nullptr);
    session->KeepRecordIn(log, "window");
    window = std::make_unique<rqn::frmMain>(std::move(session), log);
    window->show();
    while (rqn::LinkRun::Running() > 0) QCoreApplication::processEvents();
  }
  // Presses `button`, and returns the time from the press to the port's closing: the command,
  // without the message a failure then shows. The message is closed, as the user closes it, and
  // how long it took to show is kept in `lastMessage`.
  double Press(QPushButton* button) {
    const double t0 = Now();
    button->click();
    WaitForEnd(*window);
    const double end = Now();
    lastMessage = 0;
    for (QMessageBox* box : window->findChildren<QMessageBox*>()) {
      lastMessage = end - timeline->closedAt;
      box->close();
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return timeline->closedAt - t0;
  }
  void DismissMessages() {
    for (QMessageBox* box : window->findChildren<QMessageBox*>()) box->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  // Every tool of a run writes to one log, as the program's runs on one computer do.
  static QString LogPath() {
    static QTemporaryDir folder;
    return folder.filePath(QStringLiteral("service-log.sqlite"));
  }

  std::shared_ptr<Timeline> timeline = std::make_shared<Timeline>();
  std::shared_ptr<rqn::ServiceLog> log = std::make_shared<rqn::ServiceLog>(LogPath());
  std::unique_ptr<rqn::frmMain> window;
  double lastMessage = 0;
};

// The line's floor for a conversation: every character both ways at 19200 baud, plus the
// drive's turnaround for each frame.
double Floor(const std::vector<std::pair<std::string, std::string>>& frames) {
  double seconds = 0;
  for (const auto& [sent, answer] : frames) {
    seconds += static_cast<double>(sent.size() + answer.size()) * kCharSeconds + kTurnaroundSeconds;
  }
  return seconds;
}

std::vector<std::pair<std::string, std::string>> Polls(const rqn::sim::DriveValues& v,
                                                       std::initializer_list<const char*> mns) {
  const auto texts = rqn::sim::ValueTexts(v);
  std::vector<std::pair<std::string, std::string>> frames;
  for (const char* m : mns) {
    frames.emplace_back(rqn::PollFrame(m), rqn::sim::DataReply(m, texts.at(m)));
  }
  return frames;
}

void PrintTimed(const char* what, const std::vector<double>& wall, double floor, int frames,
                const char* target) {
  const Stats s = Summarise(wall);
  std::printf("%-12s %8.2f ms (%.2f..%.2f)  floor %7.2f ms  over %6.3f ms/frame  ratio %.3f  %s\n",
              what, s.median * 1e3, s.low * 1e3, s.high * 1e3, floor * 1e3,
              (s.median - floor) * 1e3 / frames, s.median / floor, target);
}

int StartupChild(const QString& device) {
  // Everything the program does up to its first show, then a readout.
  int argc = 1;
  char name[] = "rqn-product-info";
  char* argv[] = {name, nullptr};
  QApplication app(argc, argv);
  Tool tool(device);
  while (!tool.window->windowHandle() || !tool.window->windowHandle()->isExposed()) {
    QApplication::processEvents(QEventLoop::WaitForMoreEvents);
  }
  std::printf("shown %.6f\n", Now());
  tool.Press(tool.window->CommandRefresh);
  // The peak of this program's own memory. Not getrusage's maxrss: on Linux that keeps the
  // parent's resident size at the fork that started this process.
  QFile status(QStringLiteral("/proc/self/status"));
  long peakKb = 0;
  if (status.open(QIODevice::ReadOnly)) {
    for (const QByteArray& line : status.readAll().split('\n')) {
      if (line.startsWith("VmHWM:")) peakKb = line.mid(6).trimmed().split(' ').value(0).toLong();
    }
  }
  std::printf("maxrss_kb %ld\n", peakKb);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 3 && std::string(argv[1]) == "--startup-child") {
    return StartupChild(QString::fromLocal8Bit(argv[2]));
  }
  QApplication app(argc, argv);
  const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 20;
  const rqn::sim::DriveValues drive;  // the simulator's defaults

  std::printf(
      "%d runs each; the simulated drive paces 10 bits a character at 19200 baud and "
      "turns round in 3 ms.\n\n",
      runs);

  // 1 and 4. Refresh, and the reaction to each reply.
  std::vector<double> refresh, reaction, ownShare;
  {
    SimulatedDrive sim({});
    Tool tool(sim.device());
    for (int i = 0; i < runs; ++i) {
      tool.timeline->sentAt.clear();
      refresh.push_back(tool.Press(tool.window->CommandRefresh));
      const std::vector<double> replies = sim.RepliesSent();
      const Timeline& timed = *tool.timeline;
      // The tool's own share: the command's time less its waits from each frame sent to the
      // drive's reply complete (the line, the drive, and the operating system's wake-ups).
      double waited = 0;
      for (std::size_t r = 0; r < replies.size() && r < timed.sentAt.size(); ++r) {
        waited += replies[r] - timed.sentAt[r];
      }
      ownShare.push_back(refresh.back() - waited);
      // Each reply is decoded and shown before the next frame goes out, the last before closing.
      for (std::size_t r = 0; r < replies.size(); ++r) {
        const double next = r + 1 < timed.sentAt.size() ? timed.sentAt[r + 1] : timed.closedAt;
        reaction.push_back(next - replies[r]);
      }
    }
  }
  const auto refreshFrames = Polls(drive, {"II", "PB", "DL", "DF", "DB"});
  PrintTimed("refresh", refresh, Floor(refreshFrames), 5, "target: ratio < 1.05, < 1 ms/frame");
  const Stats own = Summarise(ownShare);
  std::printf(
      "  of which the tool's own work: %.2f ms a refresh (opening and closing the port "
      "included), %.3f ms a frame\n",
      own.median * 1e3, own.median * 1e3 / 5);

  // 2. Correction: the pre-check, four writes and the readout, from the press to the port's
  // closing. The drive acknowledges the writes without applying them, so that every run finds
  // the correction still needed, and the window then says that the drive still reads Not Fitted:
  // that message is timed apart.
  std::vector<double> correction, correctionMessage;
  {
    SimulatedDrive sim({"--ignore-writes"});
    Tool tool(sim.device());
    tool.Press(tool.window->CommandRefresh);
    for (int i = 0; i < runs; ++i) {
      correction.push_back(tool.Press(tool.window->CommandFix));
      correctionMessage.push_back(tool.lastMessage);
    }
  }
  auto correctionFrames = Polls(drive, {"II", "PB", "DB"});
  for (const std::string& text : rqn::CorrectionWrites()) {
    correctionFrames.emplace_back(rqn::WriteFrame(text), "\x06");
  }
  for (const auto& f : refreshFrames) correctionFrames.push_back(f);
  PrintTimed("correction", correction, Floor(correctionFrames), 12,
             "target: < 1 ms/frame over the floor");
  std::printf("  then its message (\"still reads Not Fitted\") shown in %.2f ms\n",
              Summarise(correctionMessage).median * 1e3);

  // 3. Silent drive: the wait's length and what it costs, up to the port's closing; the message
  // that no drive answered follows, timed apart.
  {
    SimulatedDrive sim({"--fault", "silence"});
    Tool tool(sim.device());
    std::vector<double> wall, cpu, message;
    for (int i = 0; i < 3; ++i) {
      const double c0 = CpuSeconds();
      wall.push_back(tool.Press(tool.window->CommandRefresh));
      cpu.push_back(tool.timeline->cpuAtClose - c0);
      message.push_back(tool.lastMessage);
    }
    const double bound =
        duration<double>(rqn::modComms::kTick * (rqn::modComms::kWaitBound + 1)).count();
    const Stats w = Summarise(wall);
    const Stats c = Summarise(cpu);
    std::printf(
        "silent wait  %8.2f ms  bound %.2f ms  CPU %.2f ms = %.3f %% of a core  "
        "target: CPU < 1 %%\n",
        w.median * 1e3, bound * 1e3, c.median * 1e3, 100 * c.median / w.median);
    std::printf("  then its message (\"No drive answered\") shown in %.2f ms\n",
                Summarise(message).median * 1e3);
  }

  const Stats r = Summarise(reaction);
  std::printf(
      "reaction     median %.3f ms, worst %.3f ms over %zu replies  target: median < 1 ms\n",
      r.median * 1e3, r.high * 1e3, reaction.size());

  // 6. The search for the drive: every port asked at once, so that it takes about one wait bound
  // whatever the number of ports; and a cancel in the middle of the silent ports' wait, to an
  // idle window.
  {
    std::vector<std::unique_ptr<SimulatedDrive>> silent;
    for (int i = 0; i < 16; ++i) {
      silent.push_back(std::make_unique<SimulatedDrive>(QStringList{"--fault", "silence"}));
    }
    std::vector<std::string> devices;
    for (const auto& d : silent) devices.push_back(d->device().toStdString());
    const auto portsOf = [&devices](std::size_t count) -> Tool::Ports {
      return [devices, count]() -> std::unique_ptr<rqn::PortDirectory> {
        return std::make_unique<rqn::testsupport::FixedPorts>(
            [devices, count](std::int16_t n) -> std::optional<std::string> {
              if (n < 1 || static_cast<std::size_t>(n) > count) return std::nullopt;
              return devices[static_cast<std::size_t>(n - 1)];
            },
            static_cast<std::int16_t>(count));
      };
    };
    std::map<std::size_t, double> took;
    for (std::size_t count : {std::size_t{1}, std::size_t{4}, std::size_t{16}}) {
      Tool tool(portsOf(count));
      std::vector<double> search;
      for (int i = 0; i < 3; ++i) {
        const double t0 = Now();
        tool.window->session().Search(0);
        WaitForEnd(*tool.window);  // ends with the message that none answered
        search.push_back(Now() - t0);
        tool.DismissMessages();
      }
      took[count] = Summarise(search).median;
    }
    std::printf(
        "search       %8.2f ms for 1 silent port, %.2f ms for 4 (ratio %.3f), %.2f ms for 16 "
        "(ratio %.3f)  bound %.2f ms  target: ratio < 1.2\n",
        took[1] * 1e3, took[4] * 1e3, took[4] / took[1], took[16] * 1e3, took[16] / took[1],
        duration<double>(rqn::modComms::kTick * (rqn::modComms::kWaitBound + 1)).count() * 1e3);

    Tool tool(portsOf(4));
    std::vector<double> cancel;
    for (int i = 0; i < 3; ++i) {
      double cancelledAt = 0;
      double idleAt = 0;
      QTimer::singleShot(300, [&] {
        auto* dialog =
            tool.window->findChild<QProgressDialog*>(QString::fromLatin1(rqn::kSearchProgressName));
        if (dialog == nullptr) return;
        cancelledAt = Now();
        if (auto* button = dialog->findChild<QPushButton*>()) button->click();
        if (!tool.window->CommandRunning()) idleAt = Now();
      });
      tool.window->session().Search(0);
      WaitForEnd(*tool.window);
      if (cancelledAt > 0 && idleAt > 0) cancel.push_back(idleAt - cancelledAt);
    }
    std::printf("  a cancel to an idle window: median %.2f ms, worst %.2f ms  target: < 100 ms\n",
                Summarise(cancel).median * 1e3, Summarise(cancel).high * 1e3);
  }

  // 7. The window during an opening that hangs in the system for 2 s (a Bluetooth serial port on
  // Windows): the longest gap between two turns of its event loop, from the press to the end.
  {
    SimulatedDrive sim({});
    Tool tool(sim.device(), 2.0);
    const double t0 = Now();
    const rqn::testsupport::EventLoopGaps gaps;
    tool.window->CommandRefresh->click();
    WaitForEnd(*tool.window);
    const double took = Now() - t0;
    std::printf(
        "blocked open %8.2f ms for a refresh whose opening takes 2 s; the window's event loop's "
        "longest gap %lld ms  target: < 50 ms\n",
        took * 1e3, static_cast<long long>(gaps.Longest()));
  }

  // 8. Twenty Refresh+Cancel on a port whose opening takes 5 s: the threads left behind.
  {
    SimulatedDrive sim({});
    Tool tool(sim.device(), 5.0);
    const int before = ThreadsOfThisProcess();
    for (int i = 0; i < 20; ++i) {
      tool.window->CommandRefresh->click();
      // Until the command waits for its port: the opening, or the one left from before.
      QElapsedTimer waited;
      waited.start();
      while (waited.elapsed() < 50) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
      tool.window->session().Stop();
    }
    std::printf(
        "cancelled    %d link thread(s) and %d more thread(s) in the process after 20 "
        "Refresh+Cancel on a port whose opening takes 5 s\n",
        rqn::LinkRun::Running(), ThreadsOfThisProcess() - before);
    while (rqn::LinkRun::Running() > 0) QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
  }

  // 5. Start-up and memory, in a fresh process each time.
  {
    SimulatedDrive sim({});
    std::vector<double> startup;
    long maxrss = 0;
    for (int i = 0; i < std::min(runs, 10); ++i) {
      QProcess child;
      const double t0 = Now();
      child.start(QCoreApplication::applicationFilePath(), {"--startup-child", sim.device()});
      child.waitForFinished(30000);
      for (const QString& line : QString::fromUtf8(child.readAllStandardOutput()).split('\n')) {
        if (line.startsWith("shown ")) startup.push_back(line.mid(6).toDouble() - t0);
        if (line.startsWith("maxrss_kb ")) maxrss = std::max(maxrss, line.mid(10).toLong());
      }
    }
    const Stats s = Summarise(startup);
    std::printf("start-up     median %.1f ms (%.1f..%.1f)  target: < 300 ms\n", s.median * 1e3,
                s.low * 1e3, s.high * 1e3);
    std::printf("peak memory  %.1f MB after a readout  target: < 60 MB\n",
                static_cast<double>(maxrss) / 1024.0);
  }
  return 0;
}
