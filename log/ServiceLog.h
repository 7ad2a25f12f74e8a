#pragma once
// The service log: every readout and every correction, kept in a SQLite database in the
// platform's data folder for the application, written and read on a thread of its own, so that
// nothing that shows or runs a command waits on the disk. A log that cannot be kept (a folder that
// cannot be written, a full disk, a damaged file) never stops a readout or a correction: the
// problem is told once, in words, a damaged file is kept aside unchanged, and a new one is
// started where it can be.

#include <QObject>
#include <QString>
#include <QThread>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <vector>

#include "LogExport.h"
#include "LogStore.h"
#include "ServiceRecord.h"

namespace rqn {

class ServiceLog final : public QObject, public ServiceRecord {
  Q_OBJECT

 public:
  // Where the user's log is: the platform's data folder for the application ("RQN+", "Product
  // Info"), service-log.sqlite in it.
  static QString UserLogPath();

  // The log in `path`, opened on its own thread at once.
  explicit ServiceLog(QString path, QObject* parent = nullptr);
  // Writes what was handed to it before it goes.
  ~ServiceLog() override;

  const QString& Path() const { return path_; }

  // ServiceRecord: from any thread; the entry is written in turn.
  void Append(LogEntry entry) override;
  std::string StandingNote() const override;

  void SetStandingNote(const QString& note);
  void SetNote(long long id, const QString& note);

  // What the log holds: the results reach `done` on this object's thread, unless `context` has
  // gone by then.
  using Page = std::function<void(std::vector<LogEntry> entries, int total)>;
  void Query(const LogFilter& filter, int offset, int limit, QObject* context, Page done);
  void Details(long long id, QObject* context, std::function<void(std::optional<LogEntry>)> done);
  // Writes the entries `filter` lets through to `file`, as a PDF report or as CSV (in the
  // separator of the user's locale). A file that was there stays as it was unless the export is
  // whole. `done` is given why it could not, or an empty text.
  void Export(const LogFilter& filter, const QString& file, ExportFormat format, QObject* context,
              std::function<void(QString)> done);

  // Waits until everything asked before has been done: for the command line, before it ends.
  void Flush();

 signals:
  // The log cannot be kept, or a damaged file was set aside: said once for each kind.
  void problem(const QString& words);
  // An entry was kept, a note changed, or the log was opened (its note for the next entries
  // read).
  void changed();

 private:
  // Runs `work` on the log's thread, in turn.
  void OnLogThread(std::function<void(LogStore&)> work);
  // Opens the log where it is not open (a folder made writable since, space freed), on the log's
  // thread; `told` says why not, or that a damaged file was set aside. The note for the next
  // entries is read from it then, or, where one was set while it was not open, kept in it.
  bool Opened(LogStore& store, QString* told);
  // Tells `words` once for `kind`, from the log's thread.
  void Tell(int kind, const QString& words);

  QString path_;
  QThread thread_;
  QObject* worker_ = nullptr;  // lives on thread_
  std::unique_ptr<LogStore> store_;  // used on thread_ only
  mutable std::mutex mutex_;
  std::string standingNote_;
  bool standingNoteSet_ = false;    // by SetStandingNote, since the log was made
  bool standingNoteKnown_ = false;  // read from the log, or set
  std::set<int> told_;
};

}  // namespace rqn
