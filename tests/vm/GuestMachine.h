#pragma once
// A test guest: Debian 12's kernel in QEMU (scripts/vm-run) with the tool's agent (vm_agent)
// running in it. The guest's serial ports lead to pseudo-terminals made here, where a simulated
// drive answers; its USB adapters are plugged and pulled through QEMU's monitor (QMP).
//
// Ports of the guest: ttyS0 and ttyS1 (16550A UARTs) on `uart[0]` and `uart[1]`; ttyS2 its
// console (a UART too); ttyS3 a placeholder without a chip; FTDI adapters on `usb[i]`, QEMU
// devices "usb0" and "usb1", with the serial numbers kUsbSerial[i]. Adapter usb0 is plugged at
// the start, usb1 is not.

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QByteArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <array>
#include <chrono>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "DriveModel.h"
#include "PseudoTerminal.h"

namespace rqn::vmtest {

using namespace std::chrono_literals;

inline constexpr std::array<const char*, 2> kUsbSerial = {"RQNA1", "RQNB2"};

// A drive on the far end of one of the guest's ports.
struct DriveEnd {
  enum class Action { Answer, Silent, PullAdapter };
  testsupport::PseudoTerminal line;
  sim::FrameSplitter splitter;
  sim::DriveModel drive;
  bool present = true;  // false: nothing answers (a drive switched off, no drive)
  // What to do with a frame instead of answering it; Answer where unset.
  std::function<Action(const sim::Frame&)> onFrame;
  std::vector<std::string> heard;  // the mnemonics of the frames that came, in order
};

class GuestMachine {
 public:
  GuestMachine(const std::string& runner, const std::string& agent, const std::string& workDir)
      : qmpPath_(workDir + "/qmp.sock"), console_(workDir + "/console.log") {
    int toGuest[2], fromGuest[2];
    if (pipe2(toGuest, O_CLOEXEC) != 0 || pipe2(fromGuest, O_CLOEXEC) != 0) {
      throw std::runtime_error("pipe failed");
    }
    std::vector<std::string> args = {runner, "--qmp", qmpPath_, "--console", console_,
                                     "--timeout", "600"};
    for (auto& u : uart) args.insert(args.end(), {"--serial", u.line.SlavePath()});
    for (std::size_t i = 0; i < usb.size(); ++i) {
      args.insert(args.end(), {"--usb-serial", "usb" + std::to_string(i) + "=" +
                                                   usb[i].line.SlavePath() + ",serial=" +
                                                   kUsbSerial[i] + (i == 0 ? "" : ",unplugged")});
    }
    args.insert(args.end(), {"--env", "QT_QPA_PLATFORM=offscreen", "--", agent});
    pid_ = fork();
    if (pid_ < 0) throw std::runtime_error("fork failed");
    if (pid_ == 0) {
      // A process group of its own, so that ending it ends QEMU too, whatever the runner does.
      setpgid(0, 0);
      dup2(toGuest[0], STDIN_FILENO);
      dup2(fromGuest[1], STDOUT_FILENO);
      std::vector<char*> argv;
      for (auto& a : args) argv.push_back(a.data());
      argv.push_back(nullptr);
      execv(argv[0], argv.data());
      _exit(127);
    }
    setpgid(pid_, pid_);
    close(toGuest[0]);
    close(fromGuest[1]);
    toGuest_ = toGuest[1];
    fromGuest_ = fromGuest[0];
    ConnectMonitor();
  }

  ~GuestMachine() { Stop(); }
  GuestMachine(const GuestMachine&) = delete;
  GuestMachine& operator=(const GuestMachine&) = delete;

  // Ends the agent (its input closes), then the whole process group by its id.
  void Stop() {
    if (pid_ <= 0) return;
    if (toGuest_ >= 0) {
      const std::string quit = "quit\n";
      [[maybe_unused]] const ssize_t n = write(toGuest_, quit.data(), quit.size());
      close(toGuest_);
    }
    toGuest_ = -1;
    for (int i = 0; i < 100 && waitpid(pid_, nullptr, WNOHANG) == 0; ++i) {
      std::this_thread::sleep_for(100ms);
    }
    kill(-pid_, SIGTERM);
    for (int i = 0; i < 30 && waitpid(pid_, nullptr, WNOHANG) == 0; ++i) {
      std::this_thread::sleep_for(100ms);
    }
    kill(-pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
    pid_ = -1;
    if (qmp_ >= 0) close(qmp_);
    if (fromGuest_ >= 0) close(fromGuest_);
  }

  // Sends one command to the agent and returns its answer, answering the drives meanwhile.
  QJsonObject Ask(const std::string& command, std::chrono::seconds bound = 60s) {
    const std::string line = command + "\n";
    if (write(toGuest_, line.data(), line.size()) != static_cast<ssize_t>(line.size())) {
      throw std::runtime_error("the guest's input is closed");
    }
    const auto until = std::chrono::steady_clock::now() + bound;
    for (;;) {
      const std::size_t end = output_.find('\n');
      if (end != std::string::npos) {
        const std::string got = output_.substr(0, end);
        output_.erase(0, end + 1);
        log_ += got + "\n";
        if (got.rfind("@@ ", 0) == 0) {
          return QJsonDocument::fromJson(QByteArray::fromStdString(got.substr(3))).object();
        }
        continue;
      }
      if (std::chrono::steady_clock::now() > until) {
        throw std::runtime_error("no answer from the guest to '" + command + "' within " +
                                 std::to_string(bound.count()) + " s; it said:\n" + log_ +
                                 output_);
      }
      Pump(100ms);
    }
  }

  // Plugs adapter `i` in, or pulls it out (QMP device_add / device_del); returns once QEMU has.
  void Plug(std::size_t i) {
    const std::string id = "usb" + std::to_string(i);
    Monitor(R"({"execute":"device_add","arguments":{"driver":"usb-serial","bus":"xhci.0","id":")" +
            id + R"(","chardev":")" + id + R"(-line","serial":")" + kUsbSerial[i] +
            R"(","always-plugged":true}})");
    plugged_[i] = true;
  }
  void Pull(std::size_t i) {
    const std::string id = "usb" + std::to_string(i);
    Monitor(R"({"execute":"device_del","arguments":{"id":")" + id + R"("}})");
    AwaitEvent("DEVICE_DELETED", id);
    plugged_[i] = false;
  }
  bool Plugged(std::size_t i) const { return plugged_[i]; }

  const std::string& ConsolePath() const { return console_; }
  const std::string& Log() const { return log_; }

  std::array<DriveEnd, 2> uart;
  std::array<DriveEnd, 2> usb;

 private:
  void Pump(std::chrono::milliseconds wait) {
    std::vector<pollfd> fds{{fromGuest_, POLLIN, 0}};
    std::vector<DriveEnd*> ends;
    for (auto* group : {&uart, &usb}) {
      for (DriveEnd& e : *group) {
        fds.push_back({e.line.MasterFd(), POLLIN, 0});
        ends.push_back(&e);
      }
    }
    if (poll(fds.data(), fds.size(), static_cast<int>(wait.count())) <= 0) return;
    if (fds[0].revents & (POLLIN | POLLHUP)) {
      char buf[4096];
      const ssize_t n = read(fromGuest_, buf, sizeof buf);
      if (n <= 0) throw std::runtime_error("the guest has ended; it said:\n" + log_ + output_);
      output_.append(buf, static_cast<std::size_t>(n));
    }
    for (std::size_t i = 0; i < ends.size(); ++i) {
      if (fds[i + 1].revents & POLLIN) Serve(*ends[i]);
    }
  }

  void Serve(DriveEnd& end) {
    char buf[512];
    const ssize_t n = read(end.line.MasterFd(), buf, sizeof buf);
    if (n <= 0) return;
    for (const sim::Frame& frame : end.splitter.Feed(std::string_view(buf, n))) {
      end.heard.push_back(frame.kind == sim::Frame::Kind::Write ? frame.writeText
                                                                : frame.mnemonic);
      const DriveEnd::Action action =
          end.onFrame ? end.onFrame(frame) : DriveEnd::Action::Answer;
      if (action == DriveEnd::Action::PullAdapter) {
        for (std::size_t i = 0; i < usb.size(); ++i) {
          if (&usb[i] == &end) Pull(i);
        }
      } else if (action == DriveEnd::Action::Answer && end.present) {
        end.line.Send(end.drive.Answer(frame));
      }
    }
  }

  void ConnectMonitor() {
    for (int i = 0; i < 300 && qmp_ < 0; ++i) {
      const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
      sockaddr_un addr{};
      addr.sun_family = AF_UNIX;
      qmpPath_.copy(addr.sun_path, sizeof addr.sun_path - 1);
      if (connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0) {
        qmp_ = fd;
      } else {
        close(fd);
        if (waitpid(pid_, nullptr, WNOHANG) != 0) {
          pid_ = -1;
          throw std::runtime_error("the runner ended before QEMU's monitor came up");
        }
        std::this_thread::sleep_for(100ms);
      }
    }
    if (qmp_ < 0) throw std::runtime_error("QEMU's monitor did not come up");
    MonitorLine();  // the greeting
    Monitor(R"({"execute":"qmp_capabilities"})");
  }

  QJsonObject MonitorLine() {
    for (;;) {
      const std::size_t end = qmpBuffer_.find('\n');
      if (end != std::string::npos) {
        const std::string line = qmpBuffer_.substr(0, end);
        qmpBuffer_.erase(0, end + 1);
        return QJsonDocument::fromJson(QByteArray::fromStdString(line)).object();
      }
      pollfd p{qmp_, POLLIN, 0};
      if (poll(&p, 1, 30000) <= 0) throw std::runtime_error("QEMU's monitor went quiet");
      char buf[4096];
      const ssize_t n = read(qmp_, buf, sizeof buf);
      if (n <= 0) throw std::runtime_error("QEMU's monitor closed");
      qmpBuffer_.append(buf, static_cast<std::size_t>(n));
    }
  }

  void Monitor(const std::string& command) {
    const std::string line = command + "\n";
    if (write(qmp_, line.data(), line.size()) != static_cast<ssize_t>(line.size())) {
      throw std::runtime_error("QEMU's monitor closed");
    }
    for (;;) {
      const QJsonObject reply = MonitorLine();
      if (reply.contains(QLatin1String("event"))) {
        events_.push_back(reply);
        continue;
      }
      if (reply.contains(QLatin1String("error"))) {
        throw std::runtime_error("QEMU refused " + command + ": " +
                                 QJsonDocument(reply).toJson().toStdString());
      }
      return;
    }
  }

  void AwaitEvent(const char* name, const std::string& device) {
    const auto matches = [&](const QJsonObject& e) {
      return e[QLatin1String("event")].toString() == QLatin1String(name) &&
             e[QLatin1String("data")][QLatin1String("device")].toString().toStdString() == device;
    };
    for (;;) {
      for (auto it = events_.begin(); it != events_.end(); ++it) {
        if (matches(*it)) {
          events_.erase(it);
          return;
        }
      }
      events_.push_back(MonitorLine());
    }
  }

  std::string qmpPath_;
  std::string console_;
  pid_t pid_ = -1;
  int toGuest_ = -1;
  int fromGuest_ = -1;
  int qmp_ = -1;
  std::string output_;
  std::string log_;
  std::string qmpBuffer_;
  std::vector<QJsonObject> events_;
  std::array<bool, 2> plugged_{true, false};
};

}  // namespace rqn::vmtest
