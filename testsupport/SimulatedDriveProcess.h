#pragma once
// The simulated drive program, started as a child process: its pseudo-terminal's path and its
// log of the conversation.

#include <QProcess>
#include <QString>
#include <QStringList>

namespace rqn::testsupport {

class SimulatedDriveProcess {
 public:
  // Starts `program` (rqn-drive-sim) with `args`; device() stays empty when it did not start.
  SimulatedDriveProcess(const QString& program, const QStringList& args) {
    process_.start(program, args);
    if (!process_.waitForStarted(5000)) return;
    while (!process_.canReadLine()) {
      if (!process_.waitForReadyRead(5000)) return;
    }
    device_ = QString::fromUtf8(process_.readLine()).trimmed();
  }
  ~SimulatedDriveProcess() { Stop(); }
  SimulatedDriveProcess(const SimulatedDriveProcess&) = delete;
  SimulatedDriveProcess& operator=(const SimulatedDriveProcess&) = delete;

  const QString& device() const { return device_; }

  // Stops it (SIGTERM) if it still runs, and returns its exit code; -1 when it did not end by
  // itself or by the signal's handler.
  int Stop() {
    process_.terminate();
    return WaitForExit();
  }

  // Waits until it has ended, and returns its exit code as Stop() does.
  int WaitForExit() {
    process_.waitForFinished(5000);
    if (process_.state() != QProcess::NotRunning) return -1;
    return process_.exitStatus() == QProcess::NormalExit ? process_.exitCode() : -1;
  }

  // Its process id, to send it a signal; 0 when it does not run.
  qint64 processId() const { return process_.processId(); }

  // The whole log lines it has written since the last call.
  QStringList NewLogLines() {
    process_.waitForReadyRead(50);
    pending_ += QString::fromUtf8(process_.readAllStandardError());
    QStringList lines = pending_.split(QLatin1Char('\n'));
    pending_ = lines.takeLast();  // a line not yet ended waits for next time
    return lines;
  }

 private:
  QProcess process_;
  QString device_;
  QString pending_;
};

}  // namespace rqn::testsupport
