// The service log on a thread of its own: what it was handed is written before it goes, a log
// that cannot be kept is told once and stops nothing, and the PDF report carries the tool, the
// days and every entry with its note.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>

#ifndef Q_OS_WIN
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#include "EventWait.h"
#include "LogExport.h"
#include "ServiceLog.h"

namespace rqn {
namespace {

LogEntry Entry(const std::string& at, const std::string& note) {
  LogEntry e;
  e.at = at;
  e.kind = LogEntry::Kind::Correction;
  e.port = "COM3 (/dev/ttyUSB0)";
  e.device = "/dev/serial/by-id/usb-FTDI-A1";
  e.toolVersion = "1.1.0";
  e.source = "window";
  e.answered = "RQN+ drive";
  e.values = {"RQN+ Frame B", " 4.0kW 400V", "English", "50Hz", "Fitted"};
  e.brakeSwitchBefore = "Not Fitted";
  e.writes = {{"!1>1111", "ACK", true},
              {"DB>00", "ACK", true},
              {"!3>3333", "ACK", true},
              {"!1>0000", "ACK", true}};
  e.confirmed = true;
  e.outcome = "written";
  e.note = note;
  return e;
}

// A file where the log's folder would be: the folder cannot be made, so the log cannot be opened.
void BlockFolder(const QString& folder) {
  QFile blocker(folder);
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
}

TEST(ServiceLog, WhatItWasHandedIsWrittenBeforeItGoes) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("log.sqlite"));
  {
    ServiceLog log(path);
    for (int i = 0; i < 50; ++i) log.Append(Entry("2026-12-31T14:00:00+01:00", "one of many"));
  }
  LogStore store(path);
  QString told;
  ASSERT_TRUE(store.Open(&told));
  EXPECT_EQ(store.Count({}), 50);
}

TEST(ServiceLog, ALogThatCannotBeKeptIsToldOnceAndStopsNothing) {
  QTemporaryDir dir;
  ASSERT_NO_FATAL_FAILURE(BlockFolder(dir.filePath(QStringLiteral("data"))));
  ServiceLog log(dir.filePath(QStringLiteral("data/log.sqlite")));
  QSignalSpy problems(&log, &ServiceLog::problem);
  log.Append(Entry("2026-12-31T14:00:00+01:00", ""));
  log.Append(Entry("2026-12-31T14:01:00+01:00", ""));
  log.Flush();
  ASSERT_TRUE(testsupport::WaitUntil([&problems] { return problems.size() >= 1; }));
  QCoreApplication::processEvents();
  EXPECT_EQ(problems.size(), 1) << "said once";
  const QString words = problems.at(0).at(0).toString();
  EXPECT_NE(words.indexOf(QStringLiteral("cannot be kept")), -1) << words.toStdString();
  EXPECT_NE(words.indexOf(QStringLiteral("go on")), -1) << words.toStdString();
}

TEST(ServiceLog, TheStandingNoteStaysUntilChanged) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("log.sqlite"));
  {
    ServiceLog log(path);
    log.Flush();
    log.SetStandingNote(QStringLiteral("Site Nord, job 42"));
    EXPECT_EQ(log.StandingNote(), "Site Nord, job 42");
  }
  ServiceLog again(path);
  again.Flush();
  EXPECT_EQ(again.StandingNote(), "Site Nord, job 42") << "kept for the next start";
}

// A note set at once, while the log is still being opened on its thread, is not undone by the
// note the log kept from before.
TEST(ServiceLog, ANoteSetAsTheLogOpensIsNotUndoneByTheOneKept) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("log.sqlite"));
  {
    ServiceLog log(path);
    log.SetStandingNote(QStringLiteral("yesterday's site"));
  }
  {
    ServiceLog log(path);
    log.SetStandingNote(QStringLiteral("today's site"));
    log.Flush();
    EXPECT_EQ(log.StandingNote(), "today's site");
  }
  ServiceLog again(path);
  again.Flush();
  EXPECT_EQ(again.StandingNote(), "today's site");
}

// An entry handed without a note of its own takes the note for the next entries that the log
// holds, even when it is handed before the log has been read (a command at once after the
// start, a large log).
TEST(ServiceLog, AnEntryWithoutANoteTakesTheOneTheLogHoldsForTheNextEntries) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("log.sqlite"));
  {
    ServiceLog log(path);
    log.SetStandingNote(QStringLiteral("Site Nord"));
  }
  {
    ServiceLog log(path);
    log.Append(Entry("2026-12-31T14:00:00+01:00", ""));
    log.Append(Entry("2026-12-31T14:01:00+01:00", "its own note"));
  }
  LogStore store(path);
  QString told;
  ASSERT_TRUE(store.Open(&told));
  EXPECT_EQ(store.Count({{}, {}, QStringLiteral("Site Nord")}), 1);
  EXPECT_EQ(store.Count({{}, {}, QStringLiteral("its own note")}), 1);
}

// A log whose folder could not be made at first: the note for the next entries set meanwhile
// is kept in it once it can be opened, and the entries after take it.
TEST(ServiceLog, ANoteSetWhileTheLogCannotBeOpenedIsKeptOnceItCan) {
  QTemporaryDir dir;
  const QString blocked = dir.filePath(QStringLiteral("data"));
  ASSERT_NO_FATAL_FAILURE(BlockFolder(blocked));
  const QString path = dir.filePath(QStringLiteral("data/log.sqlite"));
  {
    ServiceLog log(path);
    log.SetStandingNote(QStringLiteral("Job 42"));
    log.Flush();
    ASSERT_TRUE(QFile::remove(blocked));  // the folder can be made now
    log.Append(Entry("2026-12-31T14:00:00+01:00", ""));
  }
  ServiceLog again(path);
  again.Flush();
  EXPECT_EQ(again.StandingNote(), "Job 42") << "kept in the log";
  LogStore store(path);
  QString told;
  ASSERT_TRUE(store.Open(&told));
  EXPECT_EQ(store.Count({{}, {}, QStringLiteral("Job 42")}), 1);
}

// Exports that cannot be made whole leave the file that was there as it was, and say why; the
// format is the one asked for, whatever the name ends in.
class Exported : public ::testing::Test {
 protected:
  QString Export(ServiceLog& log, const QString& file, ExportFormat format) {
    QString why = QStringLiteral("no answer");
    bool answered = false;
    QObject context;
    log.Export({}, file, format, &context, [&](const QString& told) {
      why = told;
      answered = true;
    });
    EXPECT_TRUE(testsupport::WaitUntil([&] { return answered; }));
    return why;
  }
  static QByteArray Contents(const QString& file) {
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }
  QTemporaryDir dir;
};

TEST_F(Exported, FromALogThatCannotBeOpenedIsRefusedAndLeavesTheFile) {
  ASSERT_NO_FATAL_FAILURE(BlockFolder(dir.filePath(QStringLiteral("data"))));
  ServiceLog log(dir.filePath(QStringLiteral("data/log.sqlite")));
  for (const ExportFormat format : {ExportFormat::Csv, ExportFormat::Pdf}) {
    const QString file = dir.filePath(QStringLiteral("earlier.export"));
    QFile earlier(file);
    ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
    earlier.write("yesterday's export");
    earlier.close();
    const QString why = Export(log, file, format);
    EXPECT_NE(why.indexOf(QStringLiteral("cannot be read")), -1) << why.toStdString();
    EXPECT_EQ(Contents(file), QByteArray("yesterday's export"));
  }
}

// The log could not be opened at the start, and is found damaged when the export opens it: it is
// set aside and started anew, and the export refuses rather than write the new empty log.
TEST_F(Exported, FromALogFoundDamagedIsRefusedAndLeavesTheFile) {
  const QString folder = dir.filePath(QStringLiteral("data"));
  ASSERT_NO_FATAL_FAILURE(BlockFolder(folder));
  ServiceLog log(dir.filePath(QStringLiteral("data/log.sqlite")));
  log.Flush();
  ASSERT_TRUE(QFile::remove(folder));
  ASSERT_TRUE(QDir().mkpath(folder));
  {
    QFile damaged(dir.filePath(QStringLiteral("data/log.sqlite")));
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    damaged.write(QByteArray(4096, 'x'));
  }
  const QString file = dir.filePath(QStringLiteral("earlier.csv"));
  {
    QFile earlier(file);
    ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
    earlier.write("yesterday's export");
  }
  const QString why = Export(log, file, ExportFormat::Csv);
  EXPECT_NE(why.indexOf(QStringLiteral("Nothing was exported")), -1) << why.toStdString();
  EXPECT_EQ(Contents(file), QByteArray("yesterday's export"));
}

// An entry takes the note for the next entries as it stood when the entry was handed, not one
// set after it while the log's thread was busy.
TEST(ServiceLog, AnEntryTakesTheNoteThatStoodWhenItWasHanded) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("log.sqlite"));
  {
    ServiceLog log(path);
    log.Flush();
    log.SetStandingNote(QStringLiteral("site A"));
    log.Append(Entry("2026-12-31T14:00:00+01:00", ""));
    log.SetStandingNote(QStringLiteral("site B"));
  }
  LogStore store(path);
  QString told;
  ASSERT_TRUE(store.Open(&told));
  EXPECT_EQ(store.Count({{}, {}, QStringLiteral("site A")}), 1);
  EXPECT_EQ(store.Count({{}, {}, QStringLiteral("site B")}), 0);
}

#ifndef Q_OS_WIN
// A named pipe, or /dev/stdout, is written as it is, not replaced by a file of the same name.
// The test holds the pipe open itself, so that the export's opening never waits for a reader.
TEST_F(Exported, ToANamedPipeReachesItsReader) {
  ServiceLog log(dir.filePath(QStringLiteral("log.sqlite")));
  log.Append(Entry("2026-12-31T14:00:00+01:00", "Halle 3"));
  const QString pipe = dir.filePath(QStringLiteral("pipe"));
  const QByteArray name = QFile::encodeName(pipe);
  ASSERT_EQ(::mkfifo(name.constData(), 0600), 0);
  const int reader = ::open(name.constData(), O_RDWR | O_NONBLOCK);
  ASSERT_GE(reader, 0);
  EXPECT_EQ(Export(log, pipe, ExportFormat::Csv), QString());
  QByteArray read(65536, '\0');
  const ssize_t got = ::read(reader, read.data(), static_cast<std::size_t>(read.size()));
  ::close(reader);
  read.resize(got > 0 ? static_cast<qsizetype>(got) : 0);
  EXPECT_NE(read.indexOf("Halle 3"), -1) << "the reader got: " << read.toStdString();
  EXPECT_FALSE(QFileInfo(pipe).isFile()) << "still the pipe";
}
#endif

TEST_F(Exported, TakesTheFormatAskedForWhateverTheNameEndsIn) {
  ServiceLog log(dir.filePath(QStringLiteral("log.sqlite")));
  log.Append(Entry("2026-12-31T14:00:00+01:00", "Halle 3"));
  const QString pdf = dir.filePath(QStringLiteral("report.txt"));
  const QString csv = dir.filePath(QStringLiteral("rows.pdf"));
  EXPECT_EQ(Export(log, pdf, ExportFormat::Pdf), QString());
  EXPECT_EQ(Export(log, csv, ExportFormat::Csv), QString());
  EXPECT_TRUE(Contents(pdf).startsWith("%PDF-"));
  EXPECT_NE(Contents(csv).indexOf("Halle 3"), -1);
  EXPECT_FALSE(Contents(csv).startsWith("%PDF-"));
}

// The report as a PDF: read back as text, it names the tool and its version, the days, and every
// entry with its note. (docs/service-log-report.png is it rendered to a picture.)
TEST(ServiceLog, ThePdfReportCarriesTheToolTheDaysAndEachEntryWithItsNote) {
  QTemporaryDir dir;
  const QString file = dir.filePath(QStringLiteral("report.pdf"));
  const std::vector<LogEntry> entries = {Entry("2026-12-30T09:00:00+01:00", "Halle 3, drive 4711"),
                                         Entry("2026-12-31T14:03:22+01:00", "Halle 4, drive 4712")};
  {
    QFile out(file);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    ASSERT_EQ(WritePdfReport(entries, {}, QStringLiteral("1.1.0"), &out), QString());
  }
  QFile pdf(file);
  ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
  EXPECT_TRUE(pdf.read(5) == "%PDF-");
  const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
#ifdef Q_OS_WIN
  // The report is the same on Windows; Linux's pdftotext reads it on Linux.
  if (pdftotext.isEmpty())
    GTEST_SKIP() << "no pdftotext on this Windows: the Linux run reads the report";
#endif
  ASSERT_FALSE(pdftotext.isEmpty()) << "pdftotext (poppler-utils: scripts/install-deps)";
  QProcess text;
  text.start(pdftotext, {QStringLiteral("-layout"), file, QStringLiteral("-")});
  ASSERT_TRUE(text.waitForFinished(30000));
  // The font's ligatures come back as characters of their own.
  const QString read = QString::fromUtf8(text.readAllStandardOutput())
                           .replace(QChar(0xFB01), QStringLiteral("fi"))
                           .replace(QChar(0xFB02), QStringLiteral("fl"));
  for (const char* part :
       {"RQN+ Product Info 1.1.0", "Service log", "2026-12-30", "2026-12-31", "Halle 3, drive 4711",
        "Halle 4, drive 4712", "COM3 (/dev/ttyUSB0)", "confirmed"}) {
    EXPECT_NE(read.indexOf(QLatin1String(part)), -1) << part << "\n" << read.toStdString();
  }
}

}  // namespace
}  // namespace rqn
