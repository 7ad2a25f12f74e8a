// The tool in the test guest, driven by the test on the host: the real window on the real
// link, the system's serial ports and the kernel's drivers. It reads one command a line from
// standard input and answers each with one line "@@ {json}" on standard output (anything else
// there is Qt's or the system's and is passed over by the host).
//
//   ports              the serial ports the tool counts, and the terminals this process holds
//   wait-ports COUNT   as ports, once COUNT ports are counted (an adapter plugged or pulled)
//   choose BUTTON N    gives port N to option button BUTTON (0 or 1), as its menu does
//   refresh | fix      presses Refresh or the correction's button; the window afterwards
//   hold N             opens port N as a command does and keeps it open; how the driver took it
//   release            closes it again; how the driver has it then
//   driver N           how the driver has port N's device (line settings, latency timer)
//   second N           another instance of the tool presses Refresh on port N
//   quit               the end (the guest's input never ends by itself)
//
//   vm_agent --refresh-once N   that other instance: one refresh on port N, its answer, the end
#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QThread>
#include <filesystem>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>

#include "QtEventPump.h"
#include "QtLinkParts.h"
#include "QtMSComm.h"
#include "SystemPorts.h"
#include "TermiosSettings.h"
#include "WindowWait.h"
#include "frmMain.h"

namespace {

using rqn::frmMain;

QJsonArray TerminalsHeld() {
  QJsonArray held;
  for (const auto& fd : std::filesystem::directory_iterator("/proc/self/fd")) {
    std::error_code ec;
    const std::string target = std::filesystem::read_symlink(fd.path(), ec).string();
    if (!ec && target.rfind("/dev/tty", 0) == 0) held.append(QString::fromStdString(target));
  }
  return held;
}

QJsonObject PortsNow() {
  QJsonArray ports;
  for (const rqn::PortEntry& p : rqn::SystemPorts()->Ports()) {
    ports.append(QJsonObject{{"number", p.number},
                             {"device", QString::fromStdString(p.device)},
                             {"description", QString::fromStdString(p.adapter)},
                             {"key", QString::fromStdString(p.key)}});
  }
  return {{"ports", ports}, {"terminalsHeld", TerminalsHeld()}};
}

std::optional<rqn::PortEntry> PortNumbered(int n) {
  for (const rqn::PortEntry& p : rqn::SystemPorts()->Ports()) {
    if (p.number == n) return p;
  }
  return std::nullopt;
}

// The driver's own view of `device`: its line settings and, for a USB serial adapter, its
// latency timer. Opening a device a second time is allowed (the tool's lock is advisory).
QJsonObject DriverView(const std::string& device) {
  QJsonObject view;
  const int fd = open(device.c_str(), O_RDONLY | O_NOCTTY | O_NONBLOCK);
  if (fd >= 0) {
    termios tio{};
    if (tcgetattr(fd, &tio) == 0) {
      const rqn::LineSettings s = rqn::SettingsOfTermios(tio);
      const char parity = "NEOMS"[static_cast<int>(s.parity)];
      view["lineSettings"] = QStringLiteral("%1,%2,%3,%4")
                                 .arg(s.baud)
                                 .arg(QLatin1Char(parity))
                                 .arg(s.dataBits)
                                 .arg(s.stopBits == rqn::LineSettings::StopBits::One ? 1 : 2);
    }
    close(fd);
  }
  const QString name = QString::fromStdString(std::filesystem::path(device).filename().string());
  QFile timer(QStringLiteral("/sys/bus/usb-serial/devices/%1/latency_timer").arg(name));
  if (timer.open(QIODevice::ReadOnly)) view["latencyTimer"] = QString(timer.readAll()).trimmed();
  return view;
}

QJsonObject WindowNow(frmMain& window) {
  QCoreApplication::processEvents();
  QString message;
  if (auto* box = window.findChild<QMessageBox*>(QString::fromLatin1(rqn::kFailureMessageName))) {
    message = box->text().remove(QChar(rqn::kWordJoiner));
  }
  QJsonObject shown{{"frame", window.Label9->text()},
                    {"rating", window.Label1->text()},
                    {"language", window.Language->text()},
                    {"frequency", window.Frequency->text()},
                    {"brakeSwitch", window.BrakeSwitch->text()},
                    {"fixOffered", !window.CommandFix->isHidden()},
                    {"fixTooltip", window.CommandFix->toolTip()},
                    {"message", message},
                    {"portOpen", rqn::LinkRun::Running() != 0},
                    {"terminalsHeld", TerminalsHeld()}};
  QJsonArray buttons;
  for (QRadioButton* b : {window.OptionCom1, window.OptionCom2}) {
    buttons.append(QJsonObject{{"caption", b->text()}, {"tooltip", b->toolTip()}});
  }
  shown["buttons"] = buttons;
  for (QMessageBox* box : window.findChildren<QMessageBox*>()) delete box;
  return shown;
}

std::unique_ptr<frmMain> MakeWindow() {
  auto remembered =
      std::make_shared<rqn::Remembered>(QDir::temp().filePath(QStringLiteral("vm-agent.ini")));
  rqn::LinkSetup link;
  link.make = [] { return rqn::QtLinkParts(); };
  auto window = std::make_unique<frmMain>(
      std::make_unique<rqn::Session>(std::move(link), nullptr, std::move(remembered)));
  rqn::testsupport::WaitForLink();  // the ports counted as it starts
  return window;
}

// Presses a command button and waits, as the user does, until its command has ended.
void Press(frmMain& window, QPushButton* button) {
  button->click();
  rqn::testsupport::WaitForCommand(window);
}

QJsonObject Choose(frmMain& window, int button, int n) {
  const std::optional<rqn::PortEntry> port = PortNumbered(n);
  if (!port) return {{"error", QStringLiteral("no port %1").arg(n)}};
  window.session().GivePort(button, *port);
  return WindowNow(window);
}

void Answer(const QJsonObject& answer) {
  std::cout << "@@ " << QJsonDocument(answer).toJson(QJsonDocument::Compact).toStdString()
            << std::endl;
}

int RefreshOnce(int n) {
  std::unique_ptr<frmMain> window = MakeWindow();
  Choose(*window, 0, n);
  Press(*window, window->CommandRefresh);
  Answer(WindowNow(*window));
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  const QStringList args = QCoreApplication::arguments();
  if (args.size() == 3 && args[1] == QLatin1String("--refresh-once")) {
    return RefreshOnce(args[2].toInt());
  }

  std::unique_ptr<frmMain> window = MakeWindow();
  std::unique_ptr<rqn::QtMSComm> held;
  std::string heldDevice;
  std::string line;
  while (std::getline(std::cin, line)) {
    std::istringstream words(line);
    std::string command;
    words >> command;
    if (command == "quit") break;
    if (command == "ports") {
      Answer(PortsNow());
    } else if (command == "wait-ports") {
      int count = 0;
      words >> count;
      QJsonObject now = PortsNow();
      for (int i = 0; i < 400 && now["ports"].toArray().size() != count; ++i) {
        QThread::msleep(50);
        now = PortsNow();
      }
      // The count comes from sysfs; udev's links for the adapter follow a moment later.
      QProcess::execute(QStringLiteral("udevadm"),
                        {QStringLiteral("settle"), QStringLiteral("--timeout=20")});
      Answer(PortsNow());
    } else if (command == "choose") {
      int button = 0, n = 0;
      words >> button >> n;
      Answer(Choose(*window, button, n));
    } else if (command == "refresh") {
      Press(*window, window->CommandRefresh);
      Answer(WindowNow(*window));
    } else if (command == "fix") {
      Press(*window, window->CommandFix);
      Answer(WindowNow(*window));
    } else if (command == "hold") {
      int n = 0;
      words >> n;
      held = std::make_unique<rqn::QtMSComm>();
      QJsonObject answer;
      try {
        held->SetCommPort(static_cast<std::int16_t>(n));
        held->SetSettings(std::string(rqn::kDriveLineSettings));
        held->SetPortOpen(true);
        heldDevice = PortNumbered(n).value_or(rqn::PortEntry{}).device;
        answer = DriverView(heldDevice);
        answer["held"] = true;
      } catch (const std::exception& e) {
        answer = {{"held", false}, {"error", QString::fromStdString(e.what())}};
        held.reset();
      }
      Answer(answer);
    } else if (command == "release") {
      held.reset();
      QJsonObject answer = DriverView(heldDevice);
      answer["terminalsHeld"] = TerminalsHeld();
      Answer(answer);
    } else if (command == "driver") {
      int n = 0;
      words >> n;
      Answer(DriverView(PortNumbered(n).value_or(rqn::PortEntry{}).device));
    } else if (command == "second") {
      int n = 0;
      words >> n;
      QProcess other;
      other.start(QCoreApplication::applicationFilePath(),
                  {QStringLiteral("--refresh-once"), QString::number(n)});
      other.waitForFinished(60000);
      const QList<QByteArray> lines = other.readAllStandardOutput().split('\n');
      QJsonObject answer{{"error", QStringLiteral("the other instance said nothing")}};
      for (const QByteArray& l : lines) {
        if (l.startsWith("@@ ")) answer = QJsonDocument::fromJson(l.mid(3)).object();
      }
      Answer(answer);
    } else {
      Answer({{"error", QStringLiteral("unknown command: %1").arg(QString::fromStdString(line))}});
    }
  }
  return 0;
}
