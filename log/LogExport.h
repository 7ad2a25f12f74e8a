#pragma once
// The service log's entries for a report: as CSV that opens as columns in the spreadsheet of the
// user's locale, and as a PDF report. The words (the header, "Readout", "not read") are in the
// language on show; the data (the values as the drive gave them, ports, write texts) as it is.

#include <QIODevice>
#include <QLocale>
#include <QString>
#include <QStringList>
#include <vector>

#include "LogStore.h"

namespace rqn {

// The field separator a spreadsheet of `locale` expects: ';' where the decimal point is a comma
// (German, French, ...), ',' elsewhere.
QChar CsvSeparator(const QLocale& locale);

// The entries as CSV: a header, then one row an entry, in UTF-8 with a byte order mark (so that a
// spreadsheet reads the accents), each field quoted where it holds the separator, a quote or a
// line break. A field a spreadsheet would take for a formula (one that begins with =, +, -, @, a
// tab or a carriage return: a note "+49 170 ..." or "=HYPERLINK(...)") begins with an apostrophe
// instead, which the spreadsheet shows as text and does not evaluate.
QByteArray CsvOf(const std::vector<LogEntry>& entries, QChar separator);

// What an export writes.
enum class ExportFormat { Csv, Pdf };
// The format a file's name asks for: a PDF report where it ends in ".pdf", in any case; CSV
// otherwise.
ExportFormat FormatOfName(const QString& file);

// Writes the entries as a PDF report to `device`, open for writing: the tool and its version, the days the entries
// cover (`filter`'s, or the entries' own), and each entry with its note. Needs a QGuiApplication
// (fonts). Returns why it could not, or nothing.
QString WritePdfReport(const std::vector<LogEntry>& entries, const LogFilter& filter,
                       const QString& version, QIODevice* device);

// An entry's words for a person, as the log window and the report show them.
QString KindInWords(LogEntry::Kind kind);
QString ValueOrNotRead(const std::optional<std::string>& value);
// What came of the entry, in a few words: "read", "confirmed", "not confirmed", "no answer", ...
QString ResultInWords(const LogEntry& entry);

// The words the log shows for entries, in the language on show, that hold `text` (in any case),
// each as a condition on what the log keeps: a text filter finds an entry by the words on show
// ("not confirmed", "nicht bestätigt", "Eingebaut"), not only by the English data it keeps.
// `conditions` are SQL on the log's own columns, with nothing of `text` in them; `keptWords` are
// the kept values whose words on show hold it, for the log's text column.
struct WordsOnShow {
  QStringList conditions;
  QStringList keptWords;
};
WordsOnShow WordsOnShowHolding(const QString& text);
// What answered the identity poll, in the language on show: "RQN+ drive", "no answer", "another
// device (the identity "0XYZ")", "line failed: COM1 stopped working." (kept in English, as data).
QString AnsweredInWords(const std::string& answered);
// What the readout or the correction came to, in the language on show (kept in English).
QString OutcomeInWords(const std::string& outcome);
// The same for an entry: for a correction whose writes went out unconfirmed, with what that may
// leave the drive with.
QString OutcomeInWords(const LogEntry& entry);
// What ran the command: "window" or "command line", in the language on show.
QString SourceInWords(const std::string& source);
// "2026-12-31 14:03:22", from the entry's time with its offset.
QString WhenInWords(const LogEntry& entry);
// Each write and its answer, one after the other: "!1>1111 ACK; DB>00 ACK; ...".
QString WritesInWords(const LogEntry& entry);

}  // namespace rqn
