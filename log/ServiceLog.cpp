#include "ServiceLog.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QPointer>
#include <QSaveFile>
#include <QSqlDatabase>
#include <QStandardPaths>

#include "LogExport.h"

namespace rqn {

namespace {

// The kinds of problem, each told once.
enum Problem { kCannotKeep = 1, kSetAside = 2, kCannotWrite = 3 };

QString CannotKeep(const QString& why) {
  return QCoreApplication::translate(
             "ServiceLog",
             "The service log cannot be kept: %1 Readouts and corrections go on, but are not "
             "recorded.")
      .arg(why);
}

// A note that could not be kept.
QString NoteNotKept(const QString& why) {
  return QCoreApplication::translate("ServiceLog", "The service log cannot be kept: %1").arg(why);
}

// Calls `done` on `log`'s thread, unless `receiver` has gone by then.
template <typename Done>
void Answer(QObject* log, const QPointer<QObject>& receiver, Done done) {
  QMetaObject::invokeMethod(
      log,
      [receiver, done = std::move(done)]() mutable {
        if (receiver) done();
      },
      Qt::QueuedConnection);
}

// Writes `file` whole with `write`, which says why it could not (empty where it could): aside,
// then put in place, so that a failed export leaves an earlier file as it was. A pipe or a
// device (/dev/stdout) is written as it is. Returns why it could not be written, or nothing.
QString WriteWhole(const QString& file, const std::function<QString(QIODevice&)>& write) {
  const QFileInfo target(file);
  std::unique_ptr<QFileDevice> device;
  if (target.exists() && !target.isFile()) {
    device = std::make_unique<QFile>(file);
  } else {
    device = std::make_unique<QSaveFile>(file);
  }
  QFileDevice& out = *device;
  const auto cannotWrite = [&] {
    return QCoreApplication::translate("ServiceLog", "%1 cannot be written (%2).")
        .arg(QDir::toNativeSeparators(file), out.errorString());
  };
  if (!out.open(QIODevice::WriteOnly)) return cannotWrite();
  const QString refused = write(out);
  if (!refused.isEmpty()) return refused;
  if (auto* whole = dynamic_cast<QSaveFile*>(&out)) {
    if (whole->size() == 0 || !whole->commit()) return cannotWrite();
  } else {
    out.close();
    if (out.error() != QFileDevice::NoError) return cannotWrite();
  }
  return {};
}

}  // namespace

QString ServiceLog::UserLogPath() {
  // The data folder of "RQN+"'s "Product Info", whatever the program's own names are.
  const QString organization = QCoreApplication::organizationName();
  const QString application = QCoreApplication::applicationName();
  QCoreApplication::setOrganizationName(QStringLiteral("RQN+"));
  QCoreApplication::setApplicationName(QStringLiteral("Product Info"));
  const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
  QCoreApplication::setOrganizationName(organization);
  QCoreApplication::setApplicationName(application);
  return QDir(folder).filePath(QStringLiteral("service-log.sqlite"));
}

ServiceLog::ServiceLog(QString path, QObject* parent)
    : QObject(parent), path_(std::move(path)), store_(std::make_unique<LogStore>(path_)) {
  // Qt's loader of SQL drivers is an object of the thread that first asks for a driver: made
  // here, on the thread that makes the log, and not on the log's own, which ends before the
  // program does (Windows' exit would at times wait on an object of a thread that has gone).
  (void)QSqlDatabase::drivers();
  thread_.setObjectName(QStringLiteral("rqn log"));
  worker_ = new QObject;
  worker_->moveToThread(&thread_);
  connect(&thread_, &QThread::finished, worker_, &QObject::deleteLater);
  thread_.start();
  OnLogThread([this](LogStore& store) {
    QString told;
    if (!Opened(store, &told)) Tell(kCannotKeep, CannotKeep(told));
    QMetaObject::invokeMethod(this, &ServiceLog::changed, Qt::QueuedConnection);
  });
}

ServiceLog::~ServiceLog() {
  // What was handed to it is written first (in turn, before this), then the connection goes on
  // the thread that made it, then the thread.
  QMetaObject::invokeMethod(
      worker_, [this] { store_.reset(); }, Qt::BlockingQueuedConnection);
  thread_.quit();
  thread_.wait();
}

void ServiceLog::OnLogThread(std::function<void(LogStore&)> work) {
  QMetaObject::invokeMethod(
      worker_,
      [this, work = std::move(work)] {
        if (store_) work(*store_);
      },
      Qt::QueuedConnection);
}

bool ServiceLog::Opened(LogStore& store, QString* told) {
  if (store.IsOpen()) return true;
  if (!store.Open(told)) return false;
  if (!told->isEmpty()) Tell(kSetAside, *told);  // a damaged file was set aside
  const std::string kept = store.StandingNote().toStdString();
  std::string note;
  bool set = false;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    // A note set while the log was not open is newer than the one it kept.
    if (standingNoteSet_) {
      note = standingNote_;
      set = true;
    } else {
      standingNote_ = kept;
    }
    standingNoteKnown_ = true;
  }
  QString why;
  if (set && !store.SetStandingNote(QString::fromStdString(note), &why)) {
    Tell(kCannotWrite, CannotKeep(why));
  }
  return true;
}

void ServiceLog::Tell(int kind, const QString& words) {
  QMetaObject::invokeMethod(
      this,
      [this, kind, words] {
        if (!told_.insert(kind).second) return;
        emit problem(words);
      },
      Qt::QueuedConnection);
}

void ServiceLog::Append(LogEntry entry) {
  // An entry with no note of its own takes the note for the entries still to come as it stands
  // now; where the log has not been read yet, as it stands once it has.
  bool noteOnceRead = false;
  if (entry.note.empty()) {
    std::lock_guard<std::mutex> lock(mutex_);
    if (standingNoteKnown_) {
      entry.note = standingNote_;
    } else {
      noteOnceRead = true;
    }
  }
  OnLogThread([this, noteOnceRead, entry = std::move(entry)](LogStore& store) mutable {
    QString why;
    // A log that could not be opened is tried again: a folder made writable, space freed.
    if (!Opened(store, &why)) return;
    if (noteOnceRead) entry.note = StandingNote();
    if (!store.Append(entry, &why)) {
      Tell(kCannotWrite, CannotKeep(why));
      return;
    }
    QMetaObject::invokeMethod(this, &ServiceLog::changed, Qt::QueuedConnection);
  });
}

std::string ServiceLog::StandingNote() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return standingNote_;
}

void ServiceLog::SetStandingNote(const QString& note) {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    standingNote_ = note.toStdString();
    standingNoteSet_ = true;
    standingNoteKnown_ = true;
  }
  OnLogThread([this, note](LogStore& store) {
    QString why;
    // Where the log is not open, the note is kept in it once it opens.
    if (Opened(store, &why) && !store.SetStandingNote(note, &why)) {
      Tell(kCannotWrite, NoteNotKept(why));
    }
  });
}

void ServiceLog::SetNote(long long id, const QString& note) {
  OnLogThread([this, id, note](LogStore& store) {
    QString why;
    if (!Opened(store, &why) || !store.SetNote(id, note, &why)) {
      if (!why.isEmpty()) Tell(kCannotWrite, NoteNotKept(why));
      return;
    }
    QMetaObject::invokeMethod(this, &ServiceLog::changed, Qt::QueuedConnection);
  });
}

void ServiceLog::Query(const LogFilter& filter, int offset, int limit, QObject* context,
                       Page done) {
  QPointer<QObject> receiver(context);
  OnLogThread([this, filter, offset, limit, receiver, done = std::move(done)](LogStore& store) {
    int total = -1;
    std::vector<LogEntry> entries =
        store.Entries(filter, offset, limit, offset == 0 ? &total : nullptr);
    Answer(this, receiver, [done, entries = std::move(entries), total]() mutable {
      done(std::move(entries), total);
    });
  });
}

void ServiceLog::Details(long long id, QObject* context,
                         std::function<void(std::optional<LogEntry>)> done) {
  QPointer<QObject> receiver(context);
  OnLogThread([this, id, receiver, done = std::move(done)](LogStore& store) {
    std::optional<LogEntry> entry = store.Entry(id);
    Answer(this, receiver, [done, entry = std::move(entry)]() mutable { done(std::move(entry)); });
  });
}

void ServiceLog::Export(const LogFilter& filter, const QString& file, ExportFormat format,
                        QObject* context,
                        std::function<void(QString)> done) {
  QPointer<QObject> receiver(context);
  const QChar separator = CsvSeparator(QLocale());
  const QString version = QCoreApplication::applicationVersion();
  OnLogThread([this, filter, file, format, receiver, done = std::move(done), separator,
               version](LogStore& store) {
    const QString failure = [&]() -> QString {
      // A log that cannot be read exports nothing, rather than an empty file.
      const auto unread = [](const QString& reason) {
        return QCoreApplication::translate("ServiceLog", "The service log cannot be read: %1")
            .arg(reason);
      };
      QString told;
      if (!Opened(store, &told)) return unread(told);
      if (!told.isEmpty()) {
        return QCoreApplication::translate(
            "ServiceLog",
            "Nothing was exported: the service log was damaged and has been started anew. Its "
            "entries are in the file kept aside.");
      }
      QString why;
      std::vector<LogEntry> entries =
          store.Entries(filter, 0, std::numeric_limits<int>::max(), nullptr, &why);
      if (!why.isEmpty()) return unread(why);
      for (LogEntry& entry : entries) {
        if (entry.kind != LogEntry::Kind::Correction) continue;
        entry.writes = store.WritesOf(entry.id, &why);
        if (!why.isEmpty()) return unread(why);
      }
      return WriteWhole(file, [&](QIODevice& out) -> QString {
        if (format == ExportFormat::Pdf) return WritePdfReport(entries, filter, version, &out);
        if (out.write(CsvOf(entries, separator)) < 0) {
          return QCoreApplication::translate("ServiceLog", "%1 cannot be written (%2).")
              .arg(QDir::toNativeSeparators(file), out.errorString());
        }
        return {};
      });
    }();
    Answer(this, receiver, [done, failure] { done(failure); });
  });
}

void ServiceLog::Flush() {
  QMetaObject::invokeMethod(
      worker_, [] {}, Qt::BlockingQueuedConnection);
}

}  // namespace rqn
