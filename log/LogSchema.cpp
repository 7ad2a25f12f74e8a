#include "LogSchema.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QVariant>

namespace rqn {

namespace {

// Each migration's statements, from version i to i + 1.
const QStringList& Migration(int to) {
  static const QStringList kTo1 = {
      QStringLiteral("CREATE TABLE entries ("
                     " id INTEGER PRIMARY KEY,"
                     " at TEXT NOT NULL,"
                     " kind TEXT NOT NULL,"
                     " port TEXT NOT NULL,"
                     " device TEXT NOT NULL,"
                     " tool_version TEXT NOT NULL,"
                     " source TEXT NOT NULL,"
                     " answered TEXT NOT NULL,"
                     " frame TEXT, rating TEXT, language TEXT, frequency TEXT, brake_switch TEXT,"
                     " brake_switch_before TEXT NOT NULL DEFAULT '',"
                     " confirmed INTEGER NOT NULL DEFAULT 0,"
                     " outcome TEXT NOT NULL)"),
      QStringLiteral("CREATE TABLE writes ("
                     " entry INTEGER NOT NULL REFERENCES entries(id) ON DELETE CASCADE,"
                     " step INTEGER NOT NULL,"
                     " sent TEXT NOT NULL,"
                     " answer TEXT NOT NULL,"
                     " confirmed INTEGER NOT NULL,"
                     " PRIMARY KEY (entry, step))"),
  };
  static const QStringList kTo2 = {
      QStringLiteral("ALTER TABLE entries ADD COLUMN note TEXT NOT NULL DEFAULT ''"),
      QStringLiteral("CREATE TABLE standing (key TEXT PRIMARY KEY, value TEXT NOT NULL)"),
      QStringLiteral("CREATE INDEX entries_by_day ON entries (substr(at, 1, 10))"),
  };
  // What the text filter searches, kept in one column beside the rest, so that a filter reads
  // one text an entry rather than twelve; triggers keep it, whichever version writes. The
  // columns are joined by a character no text holds, so that a text never matches across two.
  static const QString kSearch = [] {
    QStringList columns;
    for (const char* column :
         {"note", "port", "device", "answered", "frame", "rating", "language", "frequency",
          "brake_switch", "outcome", "brake_switch_before", "at"}) {
      columns << QStringLiteral("ifnull(NEW.%1, '')").arg(QLatin1String(column));
    }
    return columns.join(QStringLiteral(" || char(31) || "));
  }();
  static const QStringList kTo3 = {
      QStringLiteral("ALTER TABLE entries ADD COLUMN search TEXT NOT NULL DEFAULT ''"),
      QStringLiteral("CREATE TRIGGER entries_search_on_insert AFTER INSERT ON entries BEGIN "
                     "UPDATE entries SET search = %1 WHERE id = NEW.id; END")
          .arg(kSearch),
      QStringLiteral("CREATE TRIGGER entries_search_on_update AFTER UPDATE OF note, port, "
                     "device, answered, frame, rating, language, frequency, brake_switch, "
                     "outcome, brake_switch_before, at ON entries BEGIN "
                     "UPDATE entries SET search = %1 WHERE id = NEW.id; END")
          .arg(kSearch),
      // The entries kept before: each set once, which the trigger above fills in.
      QStringLiteral("UPDATE entries SET note = note"),
  };
  static const QStringList kNone;
  switch (to) {
    case 1:
      return kTo1;
    case 2:
      return kTo2;
    case 3:
      return kTo3;
    default:
      return kNone;
  }
}

}  // namespace

int LogVersion(QSqlDatabase& db) {
  QSqlQuery query(db);
  if (!query.exec(QStringLiteral("PRAGMA user_version")) || !query.next()) return -1;
  return query.value(0).toInt();
}

bool MigrateLog(QSqlDatabase& db, int version, QString* why) {
  QSqlQuery query(db);
  const auto fail = [why](const QSqlError& error) {
    if (why != nullptr) *why = error.text();
    return false;
  };
  for (;;) {
    if (const int at = LogVersion(db); at < 0) {
      return fail(db.lastError());
    } else if (at >= version) {
      return true;
    }
    // Two instances may open a new or older log at once: the write lock is taken before the
    // version is read again, so that one of them migrates and the other finds it done.
    if (!query.exec(QStringLiteral("BEGIN IMMEDIATE"))) return fail(query.lastError());
    const int at = LogVersion(db);
    bool done = at >= 0;
    if (done && at < version) {
      for (const QString& statement : Migration(at + 1)) {
        if (!query.exec(statement)) {
          done = false;
          break;
        }
      }
      // The version is written in the migration's own transaction: a migration is whole or none.
      done = done && query.exec(QStringLiteral("PRAGMA user_version = %1").arg(at + 1));
    }
    if (!done) {
      const QSqlError error = at < 0 ? db.lastError() : query.lastError();
      query.exec(QStringLiteral("ROLLBACK"));
      return fail(error);
    }
    if (!query.exec(QStringLiteral("COMMIT"))) {
      const QSqlError error = query.lastError();
      query.exec(QStringLiteral("ROLLBACK"));
      return fail(error);
    }
  }
}

}  // namespace rqn
