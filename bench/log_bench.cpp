// The service log at the size of years of visits: the Service log window opened and filtered on
// 100,000 entries, and one entry written. Prints figures against their targets; judges nothing.
//
//   log_bench [runs]          (default 10 runs per figure)
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "LogStore.h"
#include "Stats.h"
#include "LogWindow.h"
#include "ServiceLog.h"

namespace {

constexpr int kEntries = 100000;

using rqn::bench::Stats;
using rqn::bench::Summarise;

void Print(const char* what, const std::vector<double>& ms, const char* target) {
  const Stats s = Summarise(ms);
  std::printf("%-44s median %7.2f ms (%.2f..%.2f)  %s\n", what, s.median, s.low, s.high, target);
}

// A log of `kEntries` readouts, one every five minutes through 2026, each with a note of its own
// ("SN 1" ...), written in one go beside the store's own schema.
bool Fill(const QString& path) {
  {
    rqn::LogStore store(path);
    QString told;
    if (!store.Open(&told)) {
      std::fprintf(stderr, "the log cannot be made: %s\n", qPrintable(told));
      return false;
    }
  }
  bool filled = false;
  {
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("fill"));
    db.setDatabaseName(path);
    QSqlQuery query(db);
    filled = db.open() &&
             query.exec(QStringLiteral(
                 "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                 "INSERT INTO entries (at, kind, port, device, tool_version, source, answered, "
                 "frame, rating, language, frequency, brake_switch, brake_switch_before, "
                 "confirmed, outcome, note) "
                 "SELECT strftime('%Y-%m-%dT%H:%M:%S', '2026-01-01', '+' || (i * 300) || "
                 "' seconds') || '+01:00', 'readout', 'COM1 (/dev/ttyUSB0)', "
                 "'/dev/serial/by-id/usb-FTDI_A1', '1.1.0', 'window', 'RQN+ drive', "
                 "'RQN+ Frame B', '4.0kW 400V', 'English', '50Hz', 'Fitted', '', 0, '', "
                 "'SN ' || i FROM n")
                            .arg(kEntries));
    if (!filled) std::fprintf(stderr, "%s\n", qPrintable(query.lastError().text()));
  }
  QSqlDatabase::removeDatabase(QStringLiteral("fill"));
  return filled;
}

// Until the window's model shows a page of `total` entries: waited for in an event loop that
// the page's signal ends, since QTest::qWaitFor would add its own polling interval.
bool PageShown(rqn::LogWindow& window, int total) {
  QEventLoop loop;
  const auto done = [&] { return window.Model().Total() == total && window.Model().rowCount() > 0; };
  QObject::connect(&window.Model(), &rqn::LogModel::pageShown, &loop, [&] {
    if (done()) loop.quit();
  });
  QTimer::singleShot(30000, &loop, [&loop] { loop.exit(1); });
  return done() || loop.exec() == 0;
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 10;
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("service-log.sqlite"));
  QElapsedTimer filling;
  filling.start();
  if (!Fill(path)) return 1;
  std::printf("a log of %d entries made in %.1f s, %.1f MB\n", kEntries, static_cast<double>(filling.elapsed()) / 1e3,
              static_cast<double>(QFileInfo(path).size()) / 1e6);

  auto log = std::make_shared<rqn::ServiceLog>(path);
  log->Flush();

  std::vector<double> open, byText, byDays, append, call;
  for (int run = 0; run < runs; ++run) {
    QElapsedTimer t;
    t.start();
    auto* window = new rqn::LogWindow(log);
    window->show();
    if (!PageShown(*window, kEntries)) return 1;
    QCoreApplication::processEvents();  // drawn
    open.push_back(static_cast<double>(t.nsecsElapsed()) / 1e6);

    // The typing pause before a text is asked for is left out: what is timed is the asking.
    rqn::LogFilter text;
    text.text = QStringLiteral("SN 4711%1").arg(run);
    t.restart();
    window->Model().Filter(text);
    if (!PageShown(*window, 1)) return 1;
    QCoreApplication::processEvents();
    byText.push_back(static_cast<double>(t.nsecsElapsed()) / 1e6);

    rqn::LogFilter days;
    days.from = QDate(2026, 6, 1);
    days.to = QDate(2026, 6, 30);
    t.restart();
    window->Model().Filter(days);
    if (!PageShown(*window, 30 * 288)) return 1;
    QCoreApplication::processEvents();
    byDays.push_back(static_cast<double>(t.nsecsElapsed()) / 1e6);
    delete window;
  }

  // One entry, from the hand-over on the caller's thread until the log says it is kept (on disk,
  // synchronous=FULL).
  // Waited for in an event loop that the log's signal ends: QTest::qWaitFor would add its own
  // polling interval to each figure.
  QEventLoop kept;
  QObject::connect(log.get(), &rqn::ServiceLog::changed, &kept, &QEventLoop::quit);
  QTimer bound;
  bound.setSingleShot(true);
  QObject::connect(&bound, &QTimer::timeout, &kept, [&kept] { kept.exit(1); });
  for (int run = 0; run < std::max(runs, 20); ++run) {
    rqn::LogEntry entry;
    entry.at = "2027-01-01T10:00:00+01:00";
    entry.port = "COM1 (/dev/ttyUSB0)";
    entry.values.frame = "RQN+ Frame B";
    entry.note = "bench";
    bound.start(30000);
    QElapsedTimer t;
    t.start();
    log->Append(entry);
    call.push_back(static_cast<double>(t.nsecsElapsed()) / 1e6);
    if (kept.exec() != 0) return 1;
    append.push_back(static_cast<double>(t.nsecsElapsed()) / 1e6);
  }

  Print("log window opened, first page drawn", open, "target: < 300 ms");
  Print("filtered by a text (a note)", byText, "target: < 300 ms");
  Print("filtered by days (a month)", byDays, "target: < 300 ms");
  Print("one entry written, on the log's thread", append, "target: < 10 ms");
  Print("  of which the caller's thread", call, "(the window never waits on the disk)");
  return 0;
}
