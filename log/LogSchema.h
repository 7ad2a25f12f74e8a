#pragma once
// The service log's schema, with its version in the file (PRAGMA user_version) and a migration
// from each earlier version to the next: a log written by an earlier version of the tool is
// brought up to date where it is opened, its entries kept.
//
//   1  entries (when, what, where, what was read, the correction's outcome) and writes (each
//      write of a correction, and the drive's answer)
//   2  a note on each entry, the note set for the entries still to come, and an index for the
//      days
//   3  what the text filter searches, in one column that triggers keep

#include <QSqlDatabase>
#include <QString>

namespace rqn {

inline constexpr int kLogSchemaVersion = 3;

// Brings `db` (open, inside no transaction) from the version it carries to `version`, one
// migration at a time, each in a transaction of its own. False, with `why`, where one failed:
// the file is then as the last migration that succeeded left it.
bool MigrateLog(QSqlDatabase& db, int version, QString* why);

// The version `db` carries; -1 where it cannot be read (a damaged file, or no database at all).
int LogVersion(QSqlDatabase& db);

}  // namespace rqn
