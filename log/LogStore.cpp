#include "LogStore.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QThread>
#include <QUuid>
#include <QVariant>

#include "LogExport.h"
#include "LogSchema.h"

namespace rqn {

namespace {

// How long a write waits for another instance's write to end before it gives up: theirs take
// milliseconds.
constexpr int kBusyTimeoutMs = 5000;
// SQLite's own result codes that the log tells apart.
constexpr int kSqliteBusy = 5;
constexpr int kSqliteLocked = 6;
constexpr int kSqliteCorrupt = 11;
constexpr int kSqliteFull = 13;
constexpr int kSqliteNotADatabase = 26;
// How often a journal's change refused for another instance's is tried again.
constexpr int kJournalRetryMs = 10;

QString Native(const QString& path) { return QDir::toNativeSeparators(path); }

// SQLite's primary result code for `error`, its extended codes included.
int SqliteCode(const QSqlError& error) { return error.nativeErrorCode().toInt() & 0xff; }

QVariant Nullable(const std::optional<std::string>& value) {
  return value ? QVariant(QString::fromStdString(*value)) : QVariant();
}

std::optional<std::string> FromNullable(const QVariant& value) {
  if (value.isNull()) return std::nullopt;
  return value.toString().toStdString();
}

const char* KindName(LogEntry::Kind kind) {
  return kind == LogEntry::Kind::Correction ? "correction" : "readout";
}

// Puts the log in WAL journal. Two instances making a new log at once may ask it together, and
// SQLite refuses the later at once rather than within the busy timeout: it is tried again
// until that timeout. Says why not in `error`.
bool SetWalJournal(QSqlDatabase& db, QSqlError* error) {
  QSqlQuery query(db);
  QDeadlineTimer deadline(kBusyTimeoutMs);
  for (;;) {
    if (query.exec(QStringLiteral("PRAGMA journal_mode = WAL"))) return true;
    const int code = SqliteCode(query.lastError());
    const bool busy = code == kSqliteBusy || code == kSqliteLocked;
    if (!busy || deadline.hasExpired()) {
      *error = query.lastError();
      return false;
    }
    QThread::msleep(kJournalRetryMs);
  }
}

// Why a write failed, in the user's words.
QString WhyNotWritten(const QSqlError& error, const QString& path) {
  if (SqliteCode(error) == kSqliteFull) {
    return QCoreApplication::translate("ServiceLog", "the disk that holds %1 is full.")
        .arg(Native(path));
  }
  return QCoreApplication::translate("ServiceLog", "%1 cannot be written (%2).")
      .arg(Native(path), error.databaseText());
}

// The text-filter clause: the one column that holds every text a person reads (LogSchema).
QString TextClause() { return QStringLiteral("search LIKE :text ESCAPE '\\'"); }

QString Escaped(const QString& text) {
  QString escaped = text;
  escaped.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
  escaped.replace(QLatin1Char('%'), QStringLiteral("\\%"));
  escaped.replace(QLatin1Char('_'), QStringLiteral("\\_"));
  return QLatin1Char('%') + escaped + QLatin1Char('%');
}

// A filter as SQL: its WHERE clause (empty for none) and the values bound to it.
struct FilterSql {
  QString where;
  std::vector<std::pair<QString, QVariant>> values;

  void Bind(QSqlQuery& query) const {
    for (const auto& [name, value] : values) query.bindValue(name, value);
  }
};

FilterSql SqlOf(const LogFilter& filter) {
  FilterSql sql;
  QStringList clauses;
  if (filter.from.isValid()) {
    clauses << QStringLiteral("substr(at, 1, 10) >= :from");
    sql.values.emplace_back(QStringLiteral(":from"), filter.from.toString(Qt::ISODate));
  }
  if (filter.to.isValid()) {
    clauses << QStringLiteral("substr(at, 1, 10) <= :to");
    sql.values.emplace_back(QStringLiteral(":to"), filter.to.toString(Qt::ISODate));
  }
  if (!filter.text.isEmpty()) {
    // What the log keeps holds the text, or the words on show for it do.
    const WordsOnShow shown = WordsOnShowHolding(filter.text);
    QStringList any{TextClause()};
    sql.values.emplace_back(QStringLiteral(":text"), Escaped(filter.text));
    any << shown.conditions;
    for (qsizetype i = 0; i < shown.keptWords.size(); ++i) {
      const QString name = QStringLiteral(":kept%1").arg(i);
      any << QStringLiteral("search LIKE %1 ESCAPE '\\'").arg(name);
      sql.values.emplace_back(name, Escaped(shown.keptWords[i]));
    }
    clauses << QLatin1Char('(') + any.join(QStringLiteral(" OR ")) + QLatin1Char(')');
  }
  if (!clauses.isEmpty()) sql.where = QStringLiteral(" WHERE ") + clauses.join(QStringLiteral(" AND "));
  return sql;
}

constexpr const char* kColumnsRead =
    "id, at, kind, port, device, tool_version, source, answered, frame, rating, language, "
    "frequency, brake_switch, brake_switch_before, confirmed, outcome, note";
constexpr int kColumnsReadCount = 17;

LogEntry EntryOfRow(const QSqlQuery& q) {
  LogEntry e;
  e.id = q.value(0).toLongLong();
  e.at = q.value(1).toString().toStdString();
  e.kind = q.value(2).toString() == QLatin1String("correction") ? LogEntry::Kind::Correction
                                                                : LogEntry::Kind::Readout;
  e.port = q.value(3).toString().toStdString();
  e.device = q.value(4).toString().toStdString();
  e.toolVersion = q.value(5).toString().toStdString();
  e.source = q.value(6).toString().toStdString();
  e.answered = q.value(7).toString().toStdString();
  e.values = {FromNullable(q.value(8)), FromNullable(q.value(9)), FromNullable(q.value(10)),
              FromNullable(q.value(11)), FromNullable(q.value(12))};
  e.brakeSwitchBefore = q.value(13).toString().toStdString();
  e.confirmed = q.value(14).toBool();
  e.outcome = q.value(15).toString().toStdString();
  e.note = q.value(16).toString().toStdString();
  return e;
}

}  // namespace

LogStore::LogStore(QString path)
    : path_(std::move(path)),
      connection_(QStringLiteral("rqn-log-") + QUuid::createUuid().toString(QUuid::WithoutBraces)) {
}

LogStore::~LogStore() { Close(); }

void LogStore::Close() {
  if (QSqlDatabase::contains(connection_)) {
    {
      QSqlDatabase db = QSqlDatabase::database(connection_, false);
      db.close();
    }
    QSqlDatabase::removeDatabase(connection_);
  }
  open_ = false;
}

bool LogStore::OpenFile(QString* why) {
  Close();
  const QString folder = QFileInfo(path_).absolutePath();
  if (!QDir().mkpath(folder)) {
    *why = QCoreApplication::translate("ServiceLog", "the folder %1 cannot be made.")
               .arg(Native(folder));
    return false;
  }
  QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection_);
  db.setDatabaseName(path_);
  db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(kBusyTimeoutMs));
  if (!db.open()) {
    *why = QCoreApplication::translate("ServiceLog", "%1 cannot be opened (%2).")
               .arg(Native(path_), db.lastError().databaseText());
    return false;
  }
  return true;
}

LogStore::Check LogStore::Readable(QString* why) {
  QSqlDatabase db = QSqlDatabase::database(connection_);
  QSqlQuery check(db);
  if (check.exec(QStringLiteral("PRAGMA quick_check")) && check.next()) {
    return check.value(0).toString() == QLatin1String("ok") ? Check::Sound : Check::Damaged;
  }
  // Damaged where SQLite says so: anything else (a lock held past the busy timeout, an I/O
  // error) says nothing of the file, which is never set aside.
  const int code = SqliteCode(check.lastError());
  if (code == kSqliteCorrupt || code == kSqliteNotADatabase) return Check::Damaged;
  Unread(check.lastError(), why);
  return Check::Unreadable;
}

QString LogStore::SetAside() {
  const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
  QString aside = path_ + QStringLiteral(".damaged-") + stamp;
  for (int i = 2; QFileInfo::exists(aside); ++i) {
    aside = path_ + QStringLiteral(".damaged-%1-%2").arg(stamp).arg(i);
  }
  if (!QFile::rename(path_, aside)) return {};
  // Its journal goes with it: what it holds belongs to the damaged file, not to a new one.
  for (const char* suffix : {"-wal", "-shm"}) {
    const QString journal = path_ + QLatin1String(suffix);
    if (QFileInfo::exists(journal)) QFile::rename(journal, aside + QLatin1String(suffix));
  }
  return aside;
}

bool LogStore::Open(QString* told) {
  QString why;
  if (!OpenFile(&why)) {
    *told = why;
    return false;
  }
  QString setAside;
  const Check check = Readable(&why);
  if (check == Check::Unreadable) {
    *told = why;
    Close();
    return false;
  }
  if (check == Check::Damaged) {
    Close();
    setAside = SetAside();
    if (setAside.isEmpty()) {
      *told = QCoreApplication::translate(
                  "ServiceLog", "%1 is damaged, and cannot be set aside to start a new one.")
                  .arg(Native(path_));
      return false;
    }
    if (!OpenFile(&why)) {
      *told = why;
      return false;
    }
  }
  bool ready = false;
  {
    QSqlDatabase db = QSqlDatabase::database(connection_);
    QSqlError error;
    QSqlQuery pragma(db);
    const bool journal = SetWalJournal(db, &error) &&
                         pragma.exec(QStringLiteral("PRAGMA synchronous = FULL")) &&
                         pragma.exec(QStringLiteral("PRAGMA foreign_keys = ON"));
    if (!journal) {
      *told = WhyNotWritten(error.isValid() ? error : pragma.lastError(), path_);
    } else if (!MigrateLog(db, kLogSchemaVersion, &why)) {
      *told = QCoreApplication::translate("ServiceLog", "%1 cannot be written (%2).")
                  .arg(Native(path_), why);
    } else {
      ready = true;
    }
  }
  if (!ready) {
    Close();
    return false;
  }
  open_ = true;
  if (!setAside.isEmpty()) {
    *told = QCoreApplication::translate(
                "ServiceLog",
                "%1 was damaged. It was kept aside, unchanged, as %2, and a new service log was "
                "started.")
                .arg(Native(path_), Native(setAside));
  }
  return true;
}

bool LogStore::Append(LogEntry& entry, QString* why) {
  if (!open_) {
    *why = QCoreApplication::translate("ServiceLog", "%1 is not open.").arg(Native(path_));
    return false;
  }
  QSqlDatabase db = QSqlDatabase::database(connection_);
  QSqlQuery query(db);
  // One transaction for the entry and its writes: kept whole or not at all.
  if (!query.exec(QStringLiteral("BEGIN IMMEDIATE"))) {
    *why = WhyNotWritten(query.lastError(), path_);
    return false;
  }
  const auto fail = [&](const QSqlError& error) {
    *why = WhyNotWritten(error, path_);
    QSqlQuery(db).exec(QStringLiteral("ROLLBACK"));
    return false;
  };
  query.prepare(QStringLiteral(
      "INSERT INTO entries (at, kind, port, device, tool_version, source, answered, frame, "
      "rating, language, frequency, brake_switch, brake_switch_before, confirmed, outcome, note) "
      "VALUES (:at, :kind, :port, :device, :version, :source, :answered, :frame, :rating, "
      ":language, :frequency, :brake, :before, :confirmed, :outcome, :note)"));
  query.bindValue(QStringLiteral(":at"), QString::fromStdString(entry.at));
  query.bindValue(QStringLiteral(":kind"), QLatin1String(KindName(entry.kind)));
  query.bindValue(QStringLiteral(":port"), QString::fromStdString(entry.port));
  query.bindValue(QStringLiteral(":device"), QString::fromStdString(entry.device));
  query.bindValue(QStringLiteral(":version"), QString::fromStdString(entry.toolVersion));
  query.bindValue(QStringLiteral(":source"), QString::fromStdString(entry.source));
  query.bindValue(QStringLiteral(":answered"), QString::fromStdString(entry.answered));
  query.bindValue(QStringLiteral(":frame"), Nullable(entry.values.frame));
  query.bindValue(QStringLiteral(":rating"), Nullable(entry.values.rating));
  query.bindValue(QStringLiteral(":language"), Nullable(entry.values.language));
  query.bindValue(QStringLiteral(":frequency"), Nullable(entry.values.frequency));
  query.bindValue(QStringLiteral(":brake"), Nullable(entry.values.brakeSwitch));
  query.bindValue(QStringLiteral(":before"), QString::fromStdString(entry.brakeSwitchBefore));
  query.bindValue(QStringLiteral(":confirmed"), entry.confirmed ? 1 : 0);
  query.bindValue(QStringLiteral(":outcome"), QString::fromStdString(entry.outcome));
  query.bindValue(QStringLiteral(":note"), QString::fromStdString(entry.note));
  if (!query.exec()) return fail(query.lastError());
  const long long id = query.lastInsertId().toLongLong();
  query.prepare(
      QStringLiteral("INSERT INTO writes (entry, step, sent, answer, confirmed) "
                     "VALUES (?, ?, ?, ?, ?)"));
  for (std::size_t i = 0; i < entry.writes.size(); ++i) {
    const LoggedWrite& write = entry.writes[i];
    query.bindValue(0, id);
    query.bindValue(1, static_cast<int>(i + 1));
    query.bindValue(2, QString::fromStdString(write.sent));
    query.bindValue(3, QString::fromStdString(write.answer));
    query.bindValue(4, write.confirmed ? 1 : 0);
    if (!query.exec()) return fail(query.lastError());
  }
  if (!query.exec(QStringLiteral("COMMIT"))) return fail(query.lastError());
  entry.id = id;
  return true;
}

bool LogStore::SetNote(long long id, const QString& note, QString* why) {
  if (!open_) return false;
  QSqlQuery query(QSqlDatabase::database(connection_));
  query.prepare(QStringLiteral("UPDATE entries SET note = ? WHERE id = ?"));
  query.addBindValue(note);
  query.addBindValue(id);
  if (query.exec()) return true;
  *why = WhyNotWritten(query.lastError(), path_);
  return false;
}

bool LogStore::SetStandingNote(const QString& note, QString* why) {
  if (!open_) return false;
  QSqlQuery query(QSqlDatabase::database(connection_));
  query.prepare(
      QStringLiteral("INSERT INTO standing (key, value) VALUES ('note', ?) "
                     "ON CONFLICT (key) DO UPDATE SET value = excluded.value"));
  query.addBindValue(note);
  if (query.exec()) return true;
  *why = WhyNotWritten(query.lastError(), path_);
  return false;
}

QString LogStore::StandingNote() {
  if (!open_) return {};
  QSqlQuery query(QSqlDatabase::database(connection_));
  if (!query.exec(QStringLiteral("SELECT value FROM standing WHERE key = 'note'")) ||
      !query.next()) {
    return {};
  }
  return query.value(0).toString();
}

std::vector<LogEntry> LogStore::Entries(const LogFilter& filter, int offset, int limit,
                                        int* total, QString* why) {
  std::vector<LogEntry> entries;
  if (!open_) {
    Unread({}, why);
    return entries;
  }
  QSqlQuery query(QSqlDatabase::database(connection_));
  query.setForwardOnly(true);
  // A text filter reads every entry: the count comes with the page, so that they are read once,
  // not twice. Without one, the page and the count each come from an index at once.
  const bool countWithPage = total != nullptr && !filter.text.isEmpty();
  if (total != nullptr && !countWithPage) *total = Count(filter);
  const FilterSql sql = SqlOf(filter);
  query.prepare(QStringLiteral("SELECT %1%2 FROM entries%3 ORDER BY id DESC LIMIT %4 OFFSET %5")
                    .arg(QLatin1String(kColumnsRead),
                         countWithPage ? QStringLiteral(", count(*) OVER ()") : QString(),
                         sql.where)
                    .arg(limit)
                    .arg(offset));
  sql.Bind(query);
  if (!query.exec()) {
    if (countWithPage) *total = 0;
    Unread(query.lastError(), why);
    return entries;
  }
  int counted = -1;
  while (query.next()) {
    entries.push_back(EntryOfRow(query));
    if (countWithPage) counted = query.value(kColumnsReadCount).toInt();
  }
  // The rows stop where one could not be read, as where there are no more.
  if (query.lastError().isValid()) Unread(query.lastError(), why);
  // No row came: none the filter lets through, or all of them before `offset`.
  if (countWithPage) *total = counted >= 0 ? counted : (offset == 0 ? 0 : Count(filter));
  return entries;
}

int LogStore::Count(const LogFilter& filter) {
  if (!open_) return 0;
  QSqlQuery query(QSqlDatabase::database(connection_));
  const FilterSql sql = SqlOf(filter);
  query.prepare(QStringLiteral("SELECT count(*) FROM entries%1").arg(sql.where));
  sql.Bind(query);
  if (!query.exec() || !query.next()) return 0;
  return query.value(0).toInt();
}

void LogStore::Unread(const QSqlError& error, QString* why) const {
  if (why == nullptr) return;
  *why = QCoreApplication::translate("ServiceLog", "%1 cannot be read (%2).")
             .arg(Native(path_), error.isValid() ? error.databaseText()
                                                 : QCoreApplication::translate(
                                                       "ServiceLog", "it is not open"));
}

std::optional<LogEntry> LogStore::Entry(long long id, QString* why) {
  if (!open_) {
    Unread({}, why);
    return std::nullopt;
  }
  QSqlQuery query(QSqlDatabase::database(connection_));
  query.prepare(
      QStringLiteral("SELECT %1 FROM entries WHERE id = ?").arg(QLatin1String(kColumnsRead)));
  query.addBindValue(id);
  if (!query.exec() || !query.next()) {
    if (query.lastError().isValid()) Unread(query.lastError(), why);
    return std::nullopt;
  }
  LogEntry entry = EntryOfRow(query);
  entry.writes = WritesOf(id, why);
  return entry;
}

std::vector<LoggedWrite> LogStore::WritesOf(long long id, QString* why) {
  std::vector<LoggedWrite> writes;
  if (!open_) {
    Unread({}, why);
    return writes;
  }
  QSqlQuery query(QSqlDatabase::database(connection_));
  query.prepare(
      QStringLiteral("SELECT sent, answer, confirmed FROM writes WHERE entry = ? ORDER BY step"));
  query.addBindValue(id);
  if (query.exec()) {
    while (query.next()) {
      writes.push_back({query.value(0).toString().toStdString(),
                        query.value(1).toString().toStdString(), query.value(2).toBool()});
    }
  }
  if (query.lastError().isValid()) Unread(query.lastError(), why);
  return writes;
}

}  // namespace rqn
