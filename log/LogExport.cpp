#include "LogExport.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QTextDocument>

#include "ReadoutReport.h"

namespace rqn {

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

// The first characters by which a spreadsheet takes a field for a formula.
bool LooksLikeAFormula(const QString& field) {
  static const QString kFormulaStarts = QStringLiteral("=+-@\t\r");
  return !field.isEmpty() && kFormulaStarts.contains(field.front());
}

QString Csv(QString field, QChar separator) {
  if (LooksLikeAFormula(field)) field.prepend(QLatin1Char('\''));
  if (!field.contains(separator) && !field.contains(QLatin1Char('"')) &&
      !field.contains(QLatin1Char('\n')) && !field.contains(QLatin1Char('\r'))) {
    return field;
  }
  QString quoted = field;
  quoted.replace(QLatin1Char('"'), QStringLiteral("\"\""));
  return QLatin1Char('"') + quoted + QLatin1Char('"');
}

QString Html(const QString& text) { return text.toHtmlEscaped(); }

// A value with the blanks the power-board table keeps around it taken off.
QString Trimmed(const std::optional<std::string>& value) { return ValueOrNotRead(value).trimmed(); }

// What a readout or a correction came to, as the log keeps it, and its words. An outcome may
// carry what failed after its code and ": " ("cut short: ...").
struct OutcomeWords {
  const char* code;
  const char* words;
};
constexpr OutcomeWords kOutcomes[] = {
    {"read", QT_TRANSLATE_NOOP("LogExport", "read")},
    {"not read whole", QT_TRANSLATE_NOOP("LogExport", "not read whole")},
    {"stopped", QT_TRANSLATE_NOOP("LogExport", "stopped")},
    {"pre-check failed", QT_TRANSLATE_NOOP("LogExport", "the check before the writes failed")},
    {"not started: its record could not be kept",
     QT_TRANSLATE_NOOP("LogExport", "not started: its record could not be kept")},
    {"not needed", QT_TRANSLATE_NOOP("LogExport", "not needed")},
    {"written", QT_TRANSLATE_NOOP("LogExport", "written")},
    {"cut short", QT_TRANSLATE_NOOP("LogExport", "cut short")},
};

// Whether a correction's writes went out: its writes are kept, or its outcome says so. The
// text filter's "not confirmed" (WordsOnShowHolding) asks the same of the log's columns.
bool WritesWentOut(const LogEntry& entry) {
  return !entry.writes.empty() || entry.outcome.starts_with("written") ||
         entry.outcome.starts_with("cut short");
}

}  // namespace

QChar CsvSeparator(const QLocale& locale) {
  return locale.decimalPoint() == QStringLiteral(",") ? QLatin1Char(';') : QLatin1Char(',');
}

QString KindInWords(LogEntry::Kind kind) {
  return kind == LogEntry::Kind::Correction ? QCoreApplication::translate("LogExport", "Correction")
                                            : QCoreApplication::translate("LogExport", "Readout");
}

QString ValueOrNotRead(const std::optional<std::string>& value) {
  return value ? QString::fromStdString(ValueInWords(*value)) : QString::fromStdString(NotRead());
}

QString ResultInWords(const LogEntry& entry) {
  const std::string& answered = entry.answered;
  if (entry.kind == LogEntry::Kind::Correction) {
    if (entry.confirmed) return QCoreApplication::translate("LogExport", "confirmed");
    return WritesWentOut(entry) ? QCoreApplication::translate("LogExport", "not confirmed")
                                : QCoreApplication::translate("LogExport", "nothing written");
  }
  if (answered == "RQN+ drive")
    return entry.outcome == "read" ? QCoreApplication::translate("LogExport", "read")
                                   : QCoreApplication::translate("LogExport", "read in part");
  if (answered == "no answer") return QCoreApplication::translate("LogExport", "no answer");
  if (answered == "garbled") return QCoreApplication::translate("LogExport", "garbled answer");
  if (answered.rfind("another device", 0) == 0)
    return QCoreApplication::translate("LogExport", "another device");
  if (answered.rfind("line failed", 0) == 0)
    return QCoreApplication::translate("LogExport", "line failed");
  return Q(answered);
}

WordsOnShow WordsOnShowHolding(const QString& text) {
  // Each as ResultInWords, AnsweredInWords and OutcomeInWords word them ("read", a readout
  // whole, is an outcome's word; WritesWentOut, as the log's columns keep it).
  static const char* const kWritten =
      "(outcome LIKE 'written%' OR outcome LIKE 'cut short%' OR id IN (SELECT entry FROM writes))";
  struct Shown {
    const char* words;
    QString condition;
  };
  static const std::vector<Shown> kShown = {
      {QT_TRANSLATE_NOOP("LogExport", "Correction"), QStringLiteral("kind = 'correction'")},
      {QT_TRANSLATE_NOOP("LogExport", "Readout"), QStringLiteral("kind = 'readout'")},
      {QT_TRANSLATE_NOOP("LogExport", "confirmed"),
       QStringLiteral("(kind = 'correction' AND confirmed = 1)")},
      {QT_TRANSLATE_NOOP("LogExport", "not confirmed"),
       QStringLiteral("(kind = 'correction' AND confirmed = 0 AND %1)").arg(QLatin1String(kWritten))},
      {QT_TRANSLATE_NOOP("LogExport", "nothing written"),
       QStringLiteral("(kind = 'correction' AND confirmed = 0 AND NOT %1)")
           .arg(QLatin1String(kWritten))},
      {QT_TRANSLATE_NOOP("LogExport", "read in part"),
       QStringLiteral("(kind = 'readout' AND answered = 'RQN+ drive' AND outcome <> 'read')")},
      {QT_TRANSLATE_NOOP("LogExport", "RQN+ drive"), QStringLiteral("answered = 'RQN+ drive'")},
      {QT_TRANSLATE_NOOP("LogExport", "no answer"), QStringLiteral("answered = 'no answer'")},
      {QT_TRANSLATE_NOOP("LogExport", "garbled answer"), QStringLiteral("answered = 'garbled'")},
      {QT_TRANSLATE_NOOP("LogExport", "another device"),
       QStringLiteral("answered LIKE 'another device%'")},
      {QT_TRANSLATE_NOOP("LogExport", "line failed"), QStringLiteral("answered LIKE 'line failed%'")},
  };
  WordsOnShow found;
  if (text.isEmpty()) return found;
  const auto holds = [&text](const QString& words) {
    return words.contains(text, Qt::CaseInsensitive);
  };
  for (const Shown& shown : kShown) {
    if (holds(QCoreApplication::translate("LogExport", shown.words))) {
      found.conditions << shown.condition;
    }
  }
  // The codes are the tool's own, with no quote in them.
  for (const auto& [code, words] : kOutcomes) {
    if (holds(QCoreApplication::translate("LogExport", words))) {
      found.conditions << QStringLiteral("(outcome = '%1' OR outcome LIKE '%1: %')")
                              .arg(QLatin1String(code));
    }
  }
  if (holds(Q(NotRead()))) {
    found.conditions << QStringLiteral(
        "(frame IS NULL OR rating IS NULL OR language IS NULL OR frequency IS NULL OR "
        "brake_switch IS NULL)");
  }
  // "RQN+ Frame B" is shown as the language words it, its letter kept.
  const QString frame = QCoreApplication::translate("ReadoutReport", "RQN+ Frame %1")
                            .remove(QStringLiteral("%1"))
                            .trimmed();
  if (holds(frame)) found.conditions << QStringLiteral("frame LIKE 'RQN+ Frame %'");
  for (const char* word : TableWords()) {
    if (holds(Q(ValueInWords(word)))) found.keptWords << QString::fromLatin1(word);
  }
  if (holds(Q(ValueInWords("Unknown")))) found.keptWords << QStringLiteral("Unknown");
  return found;
}

QString AnsweredInWords(const std::string& answered) {
  static constexpr std::string_view kOther = "another device (";
  static constexpr std::string_view kFailed = "line failed: ";
  if (answered == "RQN+ drive") return QCoreApplication::translate("LogExport", "RQN+ drive");
  if (answered == "no answer") return QCoreApplication::translate("LogExport", "no answer");
  if (answered == "garbled") return QCoreApplication::translate("LogExport", "garbled answer");
  if (answered.rfind(kOther, 0) == 0 && answered.back() == ')') {
    return QCoreApplication::translate("LogExport", "another device (%1)")
        .arg(Q(answered.substr(kOther.size(), answered.size() - kOther.size() - 1)));
  }
  if (answered.rfind(kFailed, 0) == 0) {
    return QCoreApplication::translate("LogExport", "line failed: %1")
        .arg(Q(answered.substr(kFailed.size())));
  }
  return Q(answered);
}

QString OutcomeInWords(const std::string& outcome) {
  // What failed, after the code, is kept as the tool wrote it.
  for (const auto& [code, words] : kOutcomes) {
    const std::string_view known(code);
    if (outcome == known) return QCoreApplication::translate("LogExport", words);
    if (outcome.starts_with(known) && outcome.compare(known.size(), 2, ": ") == 0) {
      return QCoreApplication::translate("LogExport", "%1: %2", "what came of it, then what failed")
          .arg(QCoreApplication::translate("LogExport", words), Q(outcome.substr(known.size() + 2)));
    }
  }
  return Q(outcome);
}

QString OutcomeInWords(const LogEntry& entry) {
  const QString words = OutcomeInWords(entry.outcome);
  if (entry.kind != LogEntry::Kind::Correction || entry.confirmed || !WritesWentOut(entry)) {
    return words;
  }
  return QCoreApplication::translate(
             "LogExport", "%1, not confirmed by the drive: its parameters may be left unlocked")
      .arg(words);
}

QString SourceInWords(const std::string& source) {
  if (source == "window") return QCoreApplication::translate("LogExport", "window");
  if (source == "command line") return QCoreApplication::translate("LogExport", "command line");
  return Q(source);
}

QString WhenInWords(const LogEntry& entry) {
  const QDateTime at = QDateTime::fromString(Q(entry.at), Qt::ISODate);
  if (!at.isValid()) return Q(entry.at);
  // In this computer's time, whatever zone the entry was made in: the entries read in order.
  return at.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

QString WritesInWords(const LogEntry& entry) {
  QStringList writes;
  for (const LoggedWrite& write : entry.writes) writes << Q(write.sent + " " + write.answer);
  return writes.join(QStringLiteral("; "));
}

QByteArray CsvOf(const std::vector<LogEntry>& entries, QChar separator) {
  const QStringList header = {QCoreApplication::translate("LogExport", "When"),
                              QCoreApplication::translate("LogExport", "Kind"),
                              QCoreApplication::translate("LogExport", "Port"),
                              QCoreApplication::translate("LogExport", "Device"),
                              QCoreApplication::translate("LogExport", "Result"),
                              QCoreApplication::translate("LogExport", "Frame"),
                              QCoreApplication::translate("LogExport", "Power rating"),
                              QCoreApplication::translate("LogExport", "Default Language"),
                              QCoreApplication::translate("LogExport", "Default Frequency"),
                              QCoreApplication::translate("LogExport", "Brake Switch"),
                              QCoreApplication::translate("LogExport", "Brake switch before"),
                              QCoreApplication::translate("LogExport", "Writes and answers"),
                              QCoreApplication::translate("LogExport", "What answered"),
                              QCoreApplication::translate("LogExport", "Note"),
                              QCoreApplication::translate("LogExport", "Tool version"),
                              QCoreApplication::translate("LogExport", "Recorded by")};
  const auto row = [separator](const QStringList& fields) {
    QStringList cells;
    for (const QString& field : fields) cells << Csv(field, separator);
    return cells.join(separator) + QStringLiteral("\r\n");
  };
  QString text = row(header);
  for (const LogEntry& e : entries) {
    const bool correction = e.kind == LogEntry::Kind::Correction;
    text += row({WhenInWords(e), KindInWords(e.kind), Q(e.port), Q(e.device), ResultInWords(e),
                 Trimmed(e.values.frame), Trimmed(e.values.rating), Trimmed(e.values.language),
                 Trimmed(e.values.frequency), Trimmed(e.values.brakeSwitch),
                 correction ? Q(ValueInWords(e.brakeSwitchBefore)) : QString(), WritesInWords(e),
                 AnsweredInWords(e.answered), Q(e.note), Q(e.toolVersion),
                 SourceInWords(e.source)});
  }
  return QByteArray("\xEF\xBB\xBF") + text.toUtf8();
}

ExportFormat FormatOfName(const QString& file) {
  return file.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive) ? ExportFormat::Pdf
                                                                     : ExportFormat::Csv;
}

QString WritePdfReport(const std::vector<LogEntry>& entries, const LogFilter& filter,
                       const QString& version, QIODevice* device) {
  QDate first = filter.from;
  QDate last = filter.to;
  for (const LogEntry& e : entries) {
    const QDate day = QDate::fromString(Q(e.at).left(10), Qt::ISODate);
    if (!filter.from.isValid() && (!first.isValid() || day < first)) first = day;
    if (!filter.to.isValid() && (!last.isValid() || day > last)) last = day;
  }
  QString html = QStringLiteral("<h2>RQN+ Product Info %1</h2>").arg(Html(version));
  html += QStringLiteral("<h3>%1</h3>")
              .arg(Html(QCoreApplication::translate("LogExport", "Service log")));
  if (first.isValid() && last.isValid()) {
    const int count = static_cast<int>(entries.size());
    const QString days =
        (count == 1 ? QCoreApplication::translate("LogExport", "From %1 to %2, 1 entry")
                    : QCoreApplication::translate("LogExport", "From %1 to %2, %n entries",
                                                  nullptr, count))
            .arg(first.toString(Qt::ISODate), last.toString(Qt::ISODate));
    html += QStringLiteral("<p>%1</p>").arg(Html(days));
  } else {
    html += QStringLiteral("<p>%1</p>")
                .arg(Html(QCoreApplication::translate("LogExport", "No entries")));
  }
  if (!filter.text.isEmpty()) {
    html +=
        QStringLiteral("<p>%1</p>")
            .arg(Html(
                QCoreApplication::translate("LogExport", "Entries holding: %1").arg(filter.text)));
  }
  // Each entry a block of its own, its note last: a report reads down the page.
  for (const LogEntry& e : entries) {
    html += QStringLiteral("<hr><p><b>%1 &nbsp; %2 &nbsp; %3: %4</b><br>")
                .arg(Html(WhenInWords(e)), Html(Q(e.port)), Html(KindInWords(e.kind)),
                     Html(ResultInWords(e)));
    if (e.values.frame || e.values.brakeSwitch) {
      html += Html(QStringList{Trimmed(e.values.frame), Trimmed(e.values.rating),
                               Trimmed(e.values.language), Trimmed(e.values.frequency),
                               Trimmed(e.values.brakeSwitch)}
                       .join(QStringLiteral(", ")));
      html += QStringLiteral("<br>");
    }
    if (e.kind == LogEntry::Kind::Correction && !e.brakeSwitchBefore.empty()) {
      html += Html(QCoreApplication::translate("LogExport", "Brake switch before: %1")
                       .arg(Q(ValueInWords(e.brakeSwitchBefore)))) +
              QStringLiteral("<br>");
    }
    if (!e.writes.empty()) {
      html += QStringLiteral("<small>%1</small><br>").arg(Html(WritesInWords(e)));
    }
    if (!e.note.empty()) {
      html += QStringLiteral("<i>%1</i>")
                  .arg(Html(QCoreApplication::translate("LogExport", "Note: %1").arg(Q(e.note))));
    }
    html += QStringLiteral("</p>");
  }

  QPdfWriter writer(device);
  if (!writer.setPageSize(QPageSize(QPageSize::A4)))
    return QCoreApplication::translate("LogExport", "The page size was refused.");
  writer.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
  writer.setTitle(QCoreApplication::translate("LogExport", "Service log"));
  writer.setCreator(QStringLiteral("RQN+ Product Info %1").arg(version));
  QTextDocument document;
  document.setHtml(html);
  document.print(&writer);
  return {};
}

}  // namespace rqn
