// Another instance of the tool as far as the service log goes, for the tests of two at once:
//   log_writer FILE NAME COUNT   appends COUNT entries noted "writer NAME", each a write of its own
//   log_writer FILE --hold MS    takes the log's write lock, says "holding", and keeps it MS ms
//   log_writer FILE --count -    says how many entries the log holds
// Exits 0 where every write was kept; 1, saying why, where one was not.
#include <QCoreApplication>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QThread>
#include <cstdio>

#include "LogStore.h"

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  if (argc != 4) {
    std::fprintf(stderr,
                 "usage: log_writer FILE NAME COUNT | FILE --hold MS | FILE --count -\n");
    return 2;
  }
  const QString file = QString::fromLocal8Bit(argv[1]);
  if (QByteArray(argv[2]) == "--hold") {
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"));
    db.setDatabaseName(file);
    QSqlQuery query(db.open() ? db : QSqlDatabase());
    if (!query.exec(QStringLiteral("BEGIN IMMEDIATE"))) return 1;
    std::printf("holding\n");
    std::fflush(stdout);
    QThread::msleep(std::stoul(argv[3]));
    return query.exec(QStringLiteral("COMMIT")) ? 0 : 1;
  }
  rqn::LogStore store(file);
  QString told;
  if (!store.Open(&told)) {
    std::fprintf(stderr, "not opened: %s\n", qPrintable(told));
    return 1;
  }
  if (QByteArray(argv[2]) == "--count") {
    std::printf("%d\n", store.Count({}));
    return 0;
  }
  const int count = std::stoi(argv[3]);
  for (int i = 0; i < count; ++i) {
    rqn::LogEntry entry;
    entry.at = "2026-12-31T12:00:00+01:00";
    entry.port = "COM1";
    entry.device = "key";
    entry.toolVersion = "1.1.0";
    entry.source = "command line";
    entry.answered = "no answer";
    entry.outcome = "not read whole";
    entry.note = std::string("writer ") + argv[2];
    QString why;
    if (!store.Append(entry, &why)) {
      std::fprintf(stderr, "not kept: %s\n", qPrintable(why));
      return 1;
    }
  }
  return 0;
}
