// The service log's file: a fresh database, a migration from an earlier schema, entries kept whole
// and found again by day and by text, a damaged file kept aside unchanged, a folder that cannot be
// written, two processes appending at once, one held by another process, and the CSV read back.
#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <memory>
#include <vector>

#include "LogExport.h"
#include "LogSchema.h"
#include "LogStore.h"
#include "UiLanguage.h"

namespace rqn {
namespace {

LogEntry Readout(const std::string& at, const std::string& port) {
  LogEntry e;
  e.at = at;
  e.kind = LogEntry::Kind::Readout;
  e.port = port;
  e.device = "/dev/serial/by-id/usb-FTDI-A1";
  e.toolVersion = "1.1.0";
  e.source = "window";
  e.answered = "RQN+ drive";
  e.values = {"RQN+ Frame B", " 4.0kW 400V", "English", std::nullopt, "Not Fitted"};
  e.outcome = "not read whole";
  return e;
}

LogEntry Correction(const std::string& at) {
  LogEntry e = Readout(at, "COM3 (/dev/ttyUSB0)");
  e.kind = LogEntry::Kind::Correction;
  e.values.frequency = "50Hz";
  e.values.brakeSwitch = "Fitted";
  e.brakeSwitchBefore = "Not Fitted";
  e.writes = {{"!1>1111", "ACK", true},
              {"DB>00", "ACK", true},
              {"!3>3333", "ACK", true},
              {"!1>0000", "no answer", false}};
  e.confirmed = false;
  e.outcome = "written";
  e.note = "Site Nord, drive 4711";
  return e;
}

class LogFile : public ::testing::Test {
 protected:
  QString Path() const { return dir.filePath(QStringLiteral("data/service-log.sqlite")); }
  QTemporaryDir dir;
};

TEST_F(LogFile, AFreshLogKeepsEntriesWholeAndFindsThemByDayAndText) {
  LogStore store(Path());
  QString told;
  ASSERT_TRUE(store.Open(&told)) << told.toStdString();
  EXPECT_TRUE(told.isEmpty()) << told.toStdString();
  LogEntry first = Readout("2026-12-30T09:00:00+01:00", "COM1 (/dev/ttyS0)");
  LogEntry second = Correction("2026-12-31T14:03:22+01:00");
  QString why;
  ASSERT_TRUE(store.Append(first, &why)) << why.toStdString();
  ASSERT_TRUE(store.Append(second, &why)) << why.toStdString();
  EXPECT_GT(second.id, first.id);

  const std::vector<LogEntry> all = store.Entries({}, 0, 100);
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(all[0].id, second.id) << "newest first";
  LogEntry kept = *store.Entry(second.id);
  EXPECT_EQ(kept, second) << "kept whole, its writes with it";
  EXPECT_FALSE(all[1].values.frequency) << "a value not read stays not read";

  EXPECT_EQ(store.Count({QDate(2026, 12, 31), QDate(2026, 12, 31), {}}), 1);
  EXPECT_EQ(store.Count({{}, QDate(2026, 12, 30), {}}), 1);
  EXPECT_EQ(store.Count({{}, {}, QStringLiteral("drive 4711")}), 1) << "the note is searched";
  EXPECT_EQ(store.Count({{}, {}, QStringLiteral("ttyS0")}), 1);
  EXPECT_EQ(store.Count({{}, {}, QStringLiteral("100%")}), 0) << "a % is a character";

  int total = -1;
  EXPECT_EQ(store.Entries({{}, {}, QStringLiteral("DRIVE 4711")}, 0, 100, &total).size(), 1u);
  EXPECT_EQ(total, 1) << "counted with its page";
  EXPECT_TRUE(store.Entries({}, 5, 100, &total).empty());
  EXPECT_EQ(total, 2) << "counted where the page is past the end";

  EXPECT_TRUE(store.SetNote(first.id, QStringLiteral("nameplate 0815"), &why));
  EXPECT_EQ(store.Entry(first.id)->note, "nameplate 0815");
  EXPECT_EQ(store.Count({{}, {}, QStringLiteral("nameplate 0815")}), 1) << "a new note is searched";
  EXPECT_TRUE(store.SetStandingNote(QStringLiteral("Job 42"), &why));
  EXPECT_EQ(store.StandingNote(), QStringLiteral("Job 42"));
}

// A log as an earlier version of the tool left it, of schema `from` (none for 0), with one
// readout.
void MakeEarlierLog(const QString& path, int from) {
  QDir().mkpath(QFileInfo(path).absolutePath());
  if (from == 0) return;
  {
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("old"));
    db.setDatabaseName(path);
    ASSERT_TRUE(db.open());
    QString why;
    ASSERT_TRUE(MigrateLog(db, from, &why)) << why.toStdString();
    QSqlQuery insert(db);
    ASSERT_TRUE(insert.exec(QStringLiteral(
        "INSERT INTO entries (at, kind, port, device, tool_version, source, answered, frame, "
        "outcome) VALUES ('2026-11-02T08:00:00+01:00', 'readout', 'COM1', 'key', '1.0.0', "
        "'window', 'RQN+ drive', 'RQN+ Frame C', 'read')")));
    EXPECT_EQ(LogVersion(db), from);
    db.close();
  }
  QSqlDatabase::removeDatabase(QStringLiteral("old"));
}

// A log of each earlier schema, as an earlier version of the tool left it: brought up to date,
// its entries kept and found by the text filter, a note set on them found too.
class EarlierSchema : public LogFile, public ::testing::WithParamInterface<int> {};

TEST_P(EarlierSchema, IsMigratedAndKeepsItsEntries) {
  ASSERT_NO_FATAL_FAILURE(MakeEarlierLog(Path(), GetParam()));
  LogStore store(Path());
  QString told;
  ASSERT_TRUE(store.Open(&told)) << told.toStdString();
  int total = -1;
  const std::vector<LogEntry> entries = store.Entries({}, 0, 10, &total);
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_EQ(total, 1);
  EXPECT_EQ(entries[0].values.frame, "RQN+ Frame C");
  EXPECT_EQ(entries[0].note, "") << "the new column, empty for what was there";
  EXPECT_EQ(store.Count({{}, {}, QStringLiteral("frame c")}), 1) << "found by its text";
  QString why;
  EXPECT_TRUE(store.SetNote(entries[0].id, QStringLiteral("now with a note"), &why));
  EXPECT_EQ(store.Count({{}, {}, QStringLiteral("with a note")}), 1) << "found by its new note";
}

// The window and the command line started together on a new log, or on the first start after
// an upgrade: each opens it (one of them makes or migrates its schema, the others find it
// done), and each one's entries are kept. Over a few rounds, since the processes start at
// moments of their own.
class OpenedAtOnce : public LogFile, public ::testing::WithParamInterface<int> {};

TEST_P(OpenedAtOnce, BySeveralProcessesEachKeepsItsEntries) {
  constexpr int kRounds = 3;
  constexpr int kWriters = 4;
  constexpr int kEach = 5;
  for (int round = 0; round < kRounds; ++round) {
    QFile::remove(Path());
    QFile::remove(Path() + QStringLiteral("-wal"));
    QFile::remove(Path() + QStringLiteral("-shm"));
    ASSERT_NO_FATAL_FAILURE(MakeEarlierLog(Path(), GetParam()));
    std::vector<std::unique_ptr<QProcess>> writers;
    for (int i = 0; i < kWriters; ++i) {
      auto& writer = writers.emplace_back(std::make_unique<QProcess>());
      writer->setProcessChannelMode(QProcess::ForwardedErrorChannel);
      writer->start(QStringLiteral(RQN_LOG_WRITER),
                    {Path(), QString::number(i), QString::number(kEach)});
    }
    for (auto& writer : writers) {
      ASSERT_TRUE(writer->waitForFinished(120000));
      EXPECT_EQ(writer->exitCode(), 0) << "round " << round;
    }
    LogStore store(Path());
    QString told;
    ASSERT_TRUE(store.Open(&told)) << told.toStdString();
    for (int i = 0; i < kWriters; ++i) {
      EXPECT_EQ(store.Count({{}, {}, QStringLiteral("writer %1").arg(i)}), kEach)
          << "round " << round << ", writer " << i;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(LogFile, EarlierSchema, ::testing::Range(1, kLogSchemaVersion),
                         [](const auto& row) { return "Version" + std::to_string(row.param); });
INSTANTIATE_TEST_SUITE_P(LogFile, OpenedAtOnce, ::testing::Range(0, kLogSchemaVersion),
                         [](const auto& row) {
                           return row.param == 0 ? std::string("None")
                                                 : "Version" + std::to_string(row.param);
                         });

// A file that is no database: kept aside as it was, and a new log started in its place.
TEST_F(LogFile, ADamagedFileIsKeptAsideUnchangedAndANewLogStarted) {
  QDir().mkpath(QFileInfo(Path()).absolutePath());
  const QByteArray damaged = QByteArray("SQLite format 3") + QByteArray(4096, '\x5a');
  {
    QFile file(Path());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(damaged);
  }
  LogStore store(Path());
  QString told;
  ASSERT_TRUE(store.Open(&told));
  EXPECT_NE(told.indexOf(QStringLiteral("was damaged")), -1) << told.toStdString();
  const QStringList aside = QDir(QFileInfo(Path()).absolutePath())
                                .entryList({QStringLiteral("service-log.sqlite.damaged-*")});
  ASSERT_EQ(aside.size(), 1) << aside.join(QLatin1Char(' ')).toStdString();
  QFile kept(QFileInfo(Path()).absoluteDir().filePath(aside[0]));
  ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
  EXPECT_EQ(kept.readAll(), damaged) << "kept aside as it was";
  EXPECT_NE(told.indexOf(aside[0]), -1) << "the message says where";
  LogEntry entry = Readout("2026-12-31T10:00:00+01:00", "COM1");
  QString why;
  EXPECT_TRUE(store.Append(entry, &why)) << why.toStdString();
}

TEST_F(LogFile, AFolderThatCannotBeMadeIsToldAndNothingKept) {
  QFile blocker(dir.filePath(QStringLiteral("data")));  // a file where the folder would be
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.close();
  LogStore store(Path());
  QString told;
  EXPECT_FALSE(store.Open(&told));
  EXPECT_NE(told.indexOf(QDir::toNativeSeparators(dir.filePath(QStringLiteral("data")))), -1)
      << told.toStdString();
  LogEntry entry = Readout("2026-12-31T10:00:00+01:00", "COM1");
  QString why;
  EXPECT_FALSE(store.Append(entry, &why));
}

// The text filter finds an entry by the words the log shows for it in the language on show,
// not only by the English data it keeps: what came of a correction, the kind, a table's word.
TEST_F(LogFile, ATextFilterFindsTheWordsOnShow) {
  LogStore store(Path());
  QString told;
  ASSERT_TRUE(store.Open(&told));
  LogEntry confirmed = Correction("2026-12-31T14:00:00+01:00");
  confirmed.confirmed = true;
  confirmed.note.clear();
  LogEntry unconfirmed = Correction("2026-12-31T14:05:00+01:00");
  LogEntry readout = Readout("2026-12-31T13:00:00+01:00", "COM1");
  for (LogEntry* entry : {&confirmed, &unconfirmed, &readout}) {
    QString why;
    ASSERT_TRUE(store.Append(*entry, &why)) << why.toStdString();
  }
  struct Row {
    const char* language;
    const char* text;
    int found;
  };
  for (const Row& row : {Row{"en", "not confirmed", 1}, Row{"en", "Confirmed", 2},
                         Row{"en", "correction", 2}, Row{"en", "read in part", 1},
                         Row{"en", "Nord", 1}, Row{"de", "nicht bestätigt", 1},
                         Row{"de", "Korrektur", 2}, Row{"de", "teilweise", 1},
                         Row{"de", "Englisch", 3}, Row{"de", "Baugröße", 3},
                         Row{"de", "nichts geschrieben", 0}}) {
    UiLanguage language;
    language.Apply(QString::fromLatin1(row.language));
    EXPECT_EQ(store.Count({{}, {}, QString::fromUtf8(row.text)}), row.found)
        << row.language << ": " << row.text;
    int total = -1;
    EXPECT_EQ(static_cast<int>(store.Entries({{}, {}, QString::fromUtf8(row.text)}, 0, 10, &total)
                                   .size()),
              row.found)
        << row.language << ": " << row.text;
    EXPECT_EQ(total, row.found);
  }
}

// Two processes appending side by side: every entry of each is kept.
TEST_F(LogFile, TwoProcessesAppendingAtOnceLoseNothing) {
  constexpr int kEach = 150;
  {
    LogStore store(Path());  // made first, so that neither writer makes its schema
    QString told;
    ASSERT_TRUE(store.Open(&told));
  }
  QProcess a;
  QProcess b;
  for (auto [process, name] : {std::pair{&a, "a"}, std::pair{&b, "b"}}) {
    process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process->start(QStringLiteral(RQN_LOG_WRITER),
                   {Path(), QString::fromLatin1(name), QString::number(kEach)});
  }
  for (QProcess* process : {&a, &b}) {
    ASSERT_TRUE(process->waitForFinished(120000));
    EXPECT_EQ(process->exitCode(), 0);
  }
  LogStore store(Path());
  QString told;
  ASSERT_TRUE(store.Open(&told));
  EXPECT_EQ(store.Count({{}, {}, QStringLiteral("writer a")}), kEach);
  EXPECT_EQ(store.Count({{}, {}, QStringLiteral("writer b")}), kEach);
}

// Another process holds the database in a write for a moment: the append waits within its busy
// timeout, and is kept.
TEST_F(LogFile, AnAppendWaitsForAnotherProcessHoldingTheLog) {
  {
    LogStore store(Path());
    QString told;
    ASSERT_TRUE(store.Open(&told));
  }
  QProcess holder;
  holder.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  holder.start(QStringLiteral(RQN_LOG_WRITER), {Path(), QStringLiteral("--hold"),
                                                QStringLiteral("1500")});
  ASSERT_TRUE(holder.waitForReadyRead(30000)) << "the holder never took its lock";
  EXPECT_EQ(holder.readLine().trimmed(), QByteArray("holding"));
  LogStore store(Path());
  QString told;
  ASSERT_TRUE(store.Open(&told)) << told.toStdString();
  LogEntry entry = Readout("2026-12-31T10:00:00+01:00", "COM1");
  QString why;
  EXPECT_TRUE(store.Append(entry, &why)) << why.toStdString();
  ASSERT_TRUE(holder.waitForFinished(30000));
  EXPECT_EQ(holder.exitCode(), 0);
  EXPECT_EQ(store.Count({}), 1);
}

// The CSV opens as columns: the separator of the locale, a header, one row an entry, fields
// quoted where they must be, UTF-8 with a byte order mark.
struct CsvCase {
  const char* name;
  const char* locale;
  char separator;
};

void PrintTo(const CsvCase& c, std::ostream* os) { *os << c.name; }

class CsvExport : public ::testing::TestWithParam<CsvCase> {};

TEST_P(CsvExport, OpensAsColumnsInTheSpreadsheetOfTheLocale) {
  const QChar separator = CsvSeparator(QLocale(QString::fromLatin1(GetParam().locale)));
  EXPECT_EQ(separator, QLatin1Char(GetParam().separator));
  // Made in this computer's time, as it is shown.
  LogEntry entry = Correction(QDateTime(QDate(2026, 12, 31), QTime(14, 3, 22))
                                  .toString(Qt::ISODate)
                                  .toStdString());
  entry.note = "Halle 3; Antrieb \"Nord\"";
  const QByteArray csv = CsvOf({entry, Readout("2026-12-30T09:00:00+01:00", "COM1")}, separator);
  ASSERT_TRUE(csv.startsWith("\xEF\xBB\xBF"));
  const QStringList lines =
      QString::fromUtf8(csv.mid(3)).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
  ASSERT_EQ(lines.size(), 3) << "a header and a row an entry";
  const int columns = static_cast<int>(lines[0].count(separator)) + 1;
  EXPECT_EQ(columns, 16);
  EXPECT_TRUE(lines[1].startsWith(QStringLiteral("2026-12-31 14:03:22") + separator))
      << lines[1].toStdString();
  EXPECT_NE(lines[1].indexOf(QStringLiteral("\"Halle 3; Antrieb \"\"Nord\"\"\"")), -1)
      << lines[1].toStdString();
  EXPECT_NE(lines[1].indexOf(QStringLiteral("!1>0000 no answer")), -1);
  EXPECT_NE(lines[2].indexOf(QStringLiteral("not read")), -1) << "the frequency not read";
}

INSTANTIATE_TEST_SUITE_P(Log, CsvExport,
                         ::testing::Values(CsvCase{"English", "en_GB", ','},
                                           CsvCase{"German", "de_DE", ';'},
                                           CsvCase{"French", "fr_FR", ';'}),
                         [](const auto& row) { return std::string(row.param.name); });

// A note a spreadsheet would take for a formula is kept as text: an apostrophe before it, which
// the spreadsheet shows as text. Any other note is written as it is.
struct FormulaCase {
  const char* name;
  const char* note;
  const char* cell;  // as the row carries it
};

void PrintTo(const FormulaCase& c, std::ostream* os) { *os << c.name; }

class CsvFormula : public ::testing::TestWithParam<FormulaCase> {};

TEST_P(CsvFormula, IsKeptAsText) {
  LogEntry entry = Readout("2026-12-30T09:00:00+01:00", "COM1");
  entry.note = GetParam().note;
  const QString row = QString::fromUtf8(CsvOf({entry}, QLatin1Char(','))).split(
      QStringLiteral("\r\n"))[1];
  const QString cell = QLatin1Char(',') + QString::fromUtf8(GetParam().cell) + QLatin1Char(',');
  EXPECT_NE(row.indexOf(cell), -1) << row.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Log, CsvFormula,
    ::testing::Values(
        FormulaCase{"Equals", "=HYPERLINK(\"http://x\";\"a\")", "\"'=HYPERLINK(\"\"http://x\"\";\"\"a\"\")\""},
        FormulaCase{"Plus", "+49 170 1234567", "'+49 170 1234567"},
        FormulaCase{"Minus", "-- fan replaced", "'-- fan replaced"},
        FormulaCase{"At", "@SUM(A1)", "'@SUM(A1)"},
        FormulaCase{"Tab", "\tB7", "'\tB7"},
        FormulaCase{"Ordinary", "Halle 3 - drive 4711", "Halle 3 - drive 4711"}),
    [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace rqn

namespace rqn {
namespace {

// What the log keeps as data, in English, is shown in words: the parts a device or the system
// gave kept as they came.
TEST(LogWords, WhatAnsweredAndWhatCameOfItAreToldInWords) {
  EXPECT_EQ(AnsweredInWords("another device (0XYZ)"), QStringLiteral("another device (0XYZ)"));
  EXPECT_EQ(AnsweredInWords("line failed: COM1 stopped working."),
            QStringLiteral("line failed: COM1 stopped working."));
  EXPECT_EQ(AnsweredInWords("garbled"), QStringLiteral("garbled answer"));
  EXPECT_EQ(OutcomeInWords("pre-check failed"),
            QStringLiteral("the check before the writes failed"));
  EXPECT_EQ(OutcomeInWords("cut short: COM1 stopped working."),
            QStringLiteral("cut short: COM1 stopped working."))
      << "what failed kept after the words";
  EXPECT_EQ(OutcomeInWords("pre-check failed: COM1 stopped working."),
            QStringLiteral("the check before the writes failed: COM1 stopped working."));
  LogEntry unconfirmed = Correction("2026-12-31T14:03:22+01:00");
  EXPECT_EQ(OutcomeInWords(unconfirmed),
            QStringLiteral("written, not confirmed by the drive: its parameters may be left "
                           "unlocked"));
  unconfirmed.confirmed = true;
  EXPECT_EQ(OutcomeInWords(unconfirmed), QStringLiteral("written"));
  EXPECT_EQ(OutcomeInWords("something new"), QStringLiteral("something new"))
      << "what it does not know is shown as kept";
  EXPECT_EQ(SourceInWords("command line"), QStringLiteral("command line"));
  // Entries made in two zones are told in this computer's time: 10:30 UTC before 12:00 UTC.
  LogEntry earlier;
  earlier.at = "2026-12-31T12:30:00+02:00";
  LogEntry later;
  later.at = "2026-12-31T12:00:00+00:00";
  EXPECT_LT(WhenInWords(earlier), WhenInWords(later));
}

}  // namespace
}  // namespace rqn
