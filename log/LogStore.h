#pragma once
// The service log's file: a SQLite database (Qt SQL's QSQLITE driver), its schema brought up to
// date where it is opened (LogSchema), in WAL mode with a busy timeout, so that two instances of
// the tool (the window and the command line) write side by side and lose no entry. Used from one
// thread at a time: ServiceLog runs it on a thread of its own.
//
// A file that cannot be opened or written, or a full disk, gives a problem in words, and the
// caller goes on without its log; a damaged file is kept aside, unchanged, under a name of its
// own, and a new one is started in its place.

#include <QDate>
#include <QString>
#include <optional>
#include <vector>

#include "ServiceRecord.h"

class QSqlError;

namespace rqn {

// Which entries are on show: those of the days from `from` to `to` (either open where null) whose
// text (the note, the port, the device, what was read and what came of it) holds `text`.
struct LogFilter {
  QDate from;
  QDate to;
  QString text;

  bool operator==(const LogFilter&) const = default;
};

class LogStore {
 public:
  // The log in the file `path`; nothing is opened before Open.
  explicit LogStore(QString path);
  ~LogStore();
  LogStore(const LogStore&) = delete;
  LogStore& operator=(const LogStore&) = delete;

  // Opens the file (making its folder), sets a damaged one aside and starts anew, and brings the
  // schema up to date. True where the log can be kept; `told` says what the user is to hear: why
  // it cannot be kept, or that a damaged file was kept aside (then still true).
  bool Open(QString* told);
  bool IsOpen() const { return open_; }
  const QString& Path() const { return path_; }

  // Appends `entry` whole (its writes with it) and gives it its id; false, with why, where it
  // could not be written (the entry is then not kept at all).
  bool Append(LogEntry& entry, QString* why);
  bool SetNote(long long id, const QString& note, QString* why);
  bool SetStandingNote(const QString& note, QString* why);
  QString StandingNote();

  // The entries `filter` lets through, newest first, from `offset` on, at most `limit` of them
  // (without their writes); and how many there are, in `total` where it is given. Where they
  // cannot all be read, says why in `why` where it is given.
  std::vector<LogEntry> Entries(const LogFilter& filter, int offset, int limit,
                                int* total = nullptr, QString* why = nullptr);
  int Count(const LogFilter& filter);
  // One entry whole, with its writes; where it or its writes cannot be read, says why in `why`
  // where it is given.
  std::optional<LogEntry> Entry(long long id, QString* why = nullptr);
  // The writes of entry `id`, in their order; where they cannot be read, says why in `why`
  // where it is given.
  std::vector<LoggedWrite> WritesOf(long long id, QString* why = nullptr);

 private:
  bool OpenFile(QString* why);
  void Close();
  // Whether the open file is a database whose pages hold together: damaged only where SQLite
  // says so; a file it could not read for another reason (held, an I/O error) gives `why`.
  enum class Check { Sound, Damaged, Unreadable };
  Check Readable(QString* why);
  // Why what was asked cannot be read, in the user's words, into `why` where it is given.
  void Unread(const QSqlError& error, QString* why) const;
  // The file set aside under a name of its own; its new name, or empty where it could not be.
  QString SetAside();

  QString path_;
  QString connection_;
  bool open_ = false;
};

}  // namespace rqn
