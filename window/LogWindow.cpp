#include "LogWindow.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QShortcut>
#include <QSplitter>
#include <QStandardPaths>
#include <QTableView>
#include <QTextBrowser>
#include <QTimer>
#include <QVBoxLayout>

#include "LogExport.h"

namespace rqn {

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

// How long the text filter waits after the last key before it asks: a word is typed whole.
constexpr int kTypingPauseMs = 250;

}  // namespace

LogModel::LogModel(std::shared_ptr<ServiceLog> log, QObject* parent)
    : QAbstractTableModel(parent), log_(std::move(log)) {}

void LogModel::Filter(const LogFilter& filter) {
  filter_ = filter;
  ++serial_;
  Ask(0);
}

void LogModel::Ask(int offset) {
  const int serial = serial_;
  asking_ = serial;
  log_->Query(filter_, offset, kPage, this,
              [this, serial, offset](std::vector<LogEntry> entries, int total) {
                if (serial != serial_) return;  // a filter asked for since
                asking_ = 0;
                if (offset == 0) {
                  beginResetModel();
                  entries_ = std::move(entries);
                  total_ = total;
                  endResetModel();
                } else if (!entries.empty()) {
                  const int first = static_cast<int>(entries_.size());
                  beginInsertRows({}, first, first + static_cast<int>(entries.size()) - 1);
                  for (LogEntry& e : entries) entries_.push_back(std::move(e));
                  endInsertRows();
                }
                emit pageShown();
              });
}

const LogEntry* LogModel::EntryAt(int row) const {
  if (row < 0 || row >= static_cast<int>(entries_.size())) return nullptr;
  return &entries_[static_cast<std::size_t>(row)];
}

int LogModel::RowOf(long long id) const {
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    if (entries_[i].id == id) return static_cast<int>(i);
  }
  return -1;
}

int LogModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(entries_.size());
}

int LogModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : kColumns; }

QVariant LogModel::data(const QModelIndex& index, int role) const {
  const LogEntry* e = EntryAt(index.row());
  if (e == nullptr || (role != Qt::DisplayRole && role != Qt::ToolTipRole)) return {};
  switch (index.column()) {
    case kWhen:
      return WhenInWords(*e);
    case kKind:
      return KindInWords(e->kind);
    case kPort:
      return Q(e->port);
    case kResult:
      return ResultInWords(*e);
    case kBrakeSwitch:
      return e->values.brakeSwitch ? ValueOrNotRead(e->values.brakeSwitch) : QString();
    case kNote:
      return Q(e->note);
    default:
      break;
  }
  return {};
}

QVariant LogModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
  switch (section) {
    case kWhen:
      return tr("When");
    case kKind:
      return tr("Kind");
    case kPort:
      return tr("Port");
    case kResult:
      return tr("Result");
    case kBrakeSwitch:
      return tr("Brake Switch");
    case kNote:
      return tr("Note");
    default:
      break;
  }
  return {};
}

bool LogModel::canFetchMore(const QModelIndex& parent) const {
  return !parent.isValid() && asking_ == 0 && total_ > static_cast<int>(entries_.size());
}

void LogModel::fetchMore(const QModelIndex& parent) {
  if (canFetchMore(parent)) Ask(static_cast<int>(entries_.size()));
}

LogWindow::LogWindow(std::shared_ptr<ServiceLog> log, QWidget* parent)
    : QWidget(parent, Qt::Window), log_(std::move(log)), model_(new LogModel(log_, this)) {
  setObjectName(QString::fromLatin1(kLogWindowName));
  setAttribute(Qt::WA_DeleteOnClose);
  const QDate today = QDate::currentDate();
  fromOn_ = new QCheckBox(this);
  from_ = new QDateEdit(today.addDays(-30), this);
  toOn_ = new QCheckBox(this);
  to_ = new QDateEdit(today, this);
  for (QDateEdit* day : {from_, to_}) {
    day->setCalendarPopup(true);
    day->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    day->setEnabled(false);
  }
  textLabel_ = new QLabel(this);
  text_ = new QLineEdit(this);
  text_->setClearButtonEnabled(true);
  textLabel_->setBuddy(text_);
  view_ = new QTableView(this);
  view_->setModel(model_);
  view_->setSelectionBehavior(QAbstractItemView::SelectRows);
  view_->setSelectionMode(QAbstractItemView::SingleSelection);
  view_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  view_->verticalHeader()->hide();
  view_->horizontalHeader()->setStretchLastSection(true);
  view_->setWordWrap(false);
  count_ = new QLabel(this);
  count_->setObjectName(QStringLiteral("count"));
  details_ = new QTextBrowser(this);
  noteLabel_ = new QLabel(this);
  note_ = new QLineEdit(this);
  noteLabel_->setBuddy(note_);
  saveNote_ = new QPushButton(this);
  standingLabel_ = new QLabel(this);
  standing_ = new QLineEdit(Q(log_->StandingNote()), this);
  standingLabel_->setBuddy(standing_);
  setStanding_ = new QPushButton(this);
  exportCsv_ = new QPushButton(this);
  exportPdf_ = new QPushButton(this);
  where_ = new QLabel(this);
  where_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  where_->setWordWrap(true);
  // Named for the tests, and for a script driving the window through accessibility.
  const std::pair<QObject*, const char*> names[] = {
      {text_, "filterText"},      {view_, "entries"},       {details_, "details"},
      {note_, "entryNote"},       {saveNote_, "saveNote"},  {standing_, "standingNote"},
      {setStanding_, "setStandingNote"}, {exportCsv_, "exportCsv"}, {exportPdf_, "exportPdf"}};
  for (const auto& [object, name] : names) object->setObjectName(QString::fromLatin1(name));

  auto* filter = new QHBoxLayout;
  filter->addWidget(fromOn_);
  filter->addWidget(from_);
  filter->addWidget(toOn_);
  filter->addWidget(to_);
  filter->addSpacing(12);
  filter->addWidget(textLabel_);
  filter->addWidget(text_, 1);
  auto* note = new QGridLayout;
  note->addWidget(noteLabel_, 0, 0);
  note->addWidget(note_, 0, 1);
  note->addWidget(saveNote_, 0, 2);
  note->addWidget(standingLabel_, 1, 0);
  note->addWidget(standing_, 1, 1);
  note->addWidget(setStanding_, 1, 2);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(count_, 1);
  buttons->addWidget(exportCsv_);
  buttons->addWidget(exportPdf_);
  auto* split = new QSplitter(Qt::Vertical, this);
  split->addWidget(view_);
  split->addWidget(details_);
  split->setStretchFactor(0, 3);
  split->setStretchFactor(1, 2);
  split->setSizes({260, 200});
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(filter);
  layout->addWidget(split, 1);
  layout->addLayout(note);
  layout->addLayout(buttons);
  layout->addWidget(where_);
  resize(820, 560);

  auto* typing = new QTimer(this);
  typing->setSingleShot(true);
  typing->setInterval(kTypingPauseMs);
  connect(typing, &QTimer::timeout, this, &LogWindow::FilterNow);
  connect(text_, &QLineEdit::textChanged, typing, qOverload<>(&QTimer::start));
  connect(fromOn_, &QCheckBox::toggled, from_, &QWidget::setEnabled);
  connect(toOn_, &QCheckBox::toggled, to_, &QWidget::setEnabled);
  for (QCheckBox* on : {fromOn_, toOn_}) connect(on, &QCheckBox::toggled, this, &LogWindow::FilterNow);
  for (QDateEdit* day : {from_, to_}) connect(day, &QDateEdit::dateChanged, this, &LogWindow::FilterNow);
  connect(view_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
          &LogWindow::ShowDetails);
  connect(model_, &LogModel::pageShown, this, [this] {
    ShowCount();
    // The columns fit the first entries shown, once: later pages do not make them jump.
    if (!columnsFitted_ && model_->rowCount() > 0) {
      view_->resizeColumnsToContents();
      columnsFitted_ = true;
    }
    // The entry on show stays chosen when the page it is on comes again.
    const int row = model_->RowOf(shownId_);
    if (row >= 0) view_->selectRow(row);
  });
  connect(saveNote_, &QPushButton::clicked, this, &LogWindow::SaveNote);
  connect(note_, &QLineEdit::returnPressed, this, &LogWindow::SaveNote);
  connect(setStanding_, &QPushButton::clicked, this, &LogWindow::SetStandingNote);
  connect(standing_, &QLineEdit::returnPressed, this, &LogWindow::SetStandingNote);
  connect(exportCsv_, &QPushButton::clicked, this, [this] { ExportAs(false); });
  connect(exportPdf_, &QPushButton::clicked, this, [this] { ExportAs(true); });
  // A readout or a note changed elsewhere (the window, the command line): shown anew.
  connect(log_.get(), &ServiceLog::changed, this, [this] {
    model_->Filter(model_->Filtered());
    // The note for the next entries as the log has it, unless the user is changing it.
    if (!standing_->isModified()) standing_->setText(Q(log_->StandingNote()));
  });
  connect(new QShortcut(QKeySequence::Close, this), &QShortcut::activated, this, &QWidget::close);
  Retranslate();
  ShowDetails();
  FilterNow();
}

void LogWindow::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LanguageChange) Retranslate();
  // Come back to: what another instance (the command line) has written meanwhile is shown.
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
    model_->Filter(model_->Filtered());
  }
  QWidget::changeEvent(event);
}

void LogWindow::Retranslate() {
  setWindowTitle(tr("Service log"));
  fromOn_->setText(tr("From"));
  toOn_->setText(tr("To"));
  textLabel_->setText(tr("Holding:"));
  text_->setPlaceholderText(tr("a note, a port, a value"));
  noteLabel_->setText(tr("Note of this entry:"));
  saveNote_->setText(tr("Save note"));
  standingLabel_->setText(tr("Note for the next entries:"));
  standing_->setPlaceholderText(tr("the site, the job"));
  setStanding_->setText(tr("Set"));
  exportCsv_->setText(tr("Export CSV\u2026"));
  exportPdf_->setText(tr("Export PDF\u2026"));
  where_->setText(tr("Kept on this computer only, in %1. Deleting that file deletes the log.")
                      .arg(QDir::toNativeSeparators(log_->Path())));
  view_->setAccessibleName(tr("Service log entries"));
  details_->setAccessibleName(tr("The entry's details"));
  ShowCount();
  ShowDetails();
}

void LogWindow::FilterNow() {
  LogFilter filter;
  if (fromOn_->isChecked()) filter.from = from_->date();
  if (toOn_->isChecked()) filter.to = to_->date();
  filter.text = text_->text().trimmed();
  model_->Filter(filter);
}

void LogWindow::ShowCount() {
  // English has no translation of its own to give "%n entries" its singular.
  const int total = model_->Total();
  count_->setText(total < 0    ? QString()
                  : total == 1 ? tr("1 entry")
                               : tr("%n entries", nullptr, total));
}

void LogWindow::ShowDetails() {
  const LogEntry* e = model_->EntryAt(view_->currentIndex().row());
  const bool chosen = e != nullptr;
  note_->setEnabled(chosen);
  saveNote_->setEnabled(chosen);
  if (!chosen) {
    shownId_ = 0;
    details_->setPlainText(tr("Choose an entry to see it whole."));
    note_->clear();
    return;
  }
  if (e->id != shownId_) note_->setText(Q(e->note));
  shownId_ = e->id;
  const long long id = e->id;
  log_->Details(id, this, [this, id](std::optional<LogEntry> whole) {
    if (!whole || id != shownId_) return;
    QString text = QStringLiteral("<b>%1 &nbsp; %2 &nbsp; %3</b><br>")
                       .arg(WhenInWords(*whole).toHtmlEscaped(), KindInWords(whole->kind),
                            ResultInWords(*whole).toHtmlEscaped());
    const auto row = [&text](const QString& what, const QString& value) {
      text += QStringLiteral("%1: %2<br>").arg(what.toHtmlEscaped(), value.toHtmlEscaped());
    };
    row(tr("Port"), Q(whole->port));
    row(tr("Device"), Q(whole->device));
    row(tr("What answered"), AnsweredInWords(whole->answered));
    row(tr("Frame"), ValueOrNotRead(whole->values.frame));
    row(tr("Power rating"), ValueOrNotRead(whole->values.rating).trimmed());
    row(tr("Default Language"), ValueOrNotRead(whole->values.language));
    row(tr("Default Frequency"), ValueOrNotRead(whole->values.frequency));
    row(tr("Brake Switch"), ValueOrNotRead(whole->values.brakeSwitch));
    if (whole->kind == LogEntry::Kind::Correction) {
      row(tr("Brake switch before"), Q(ValueInWords(whole->brakeSwitchBefore)));
      for (std::size_t i = 0; i < whole->writes.size(); ++i) {
        row(tr("Write %1").arg(i + 1),
            Q(whole->writes[i].sent) + QStringLiteral(": ") + Q(whole->writes[i].answer));
      }
      row(tr("What came of it"), OutcomeInWords(*whole));
    }
    row(tr("Note"), Q(whole->note));
    row(tr("Tool"), QStringLiteral("RQN+ Product Info %1 (%2)").arg(Q(whole->toolVersion), SourceInWords(whole->source)));
    details_->setHtml(text);
  });
}

void LogWindow::SaveNote() {
  if (shownId_ == 0) return;
  log_->SetNote(shownId_, note_->text().trimmed());
}

void LogWindow::SetStandingNote() {
  log_->SetStandingNote(standing_->text().trimmed());
  standing_->setModified(false);
}

void LogWindow::ExportAs(bool pdf) {
  // The documents folder where the user has one, else the home folder.
  QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  if (!QDir(folder).exists()) folder = QDir::homePath();
  const QString suggested = QDir(folder).filePath(
      QStringLiteral("service-log-%1.%2")
          .arg(QDate::currentDate().toString(Qt::ISODate), pdf ? QStringLiteral("pdf")
                                                               : QStringLiteral("csv")));
  auto* dialog = new QFileDialog(this, pdf ? tr("Export the entries on show as a PDF report")
                                           : tr("Export the entries on show as CSV"),
                                 suggested);
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  dialog->setAcceptMode(QFileDialog::AcceptSave);
  dialog->setDefaultSuffix(pdf ? QStringLiteral("pdf") : QStringLiteral("csv"));
  dialog->selectFile(suggested);
  dialog->setNameFilter(pdf ? tr("PDF report (*.pdf)") : tr("CSV for a spreadsheet (*.csv)"));
  // The format is the button's, whatever the name typed ends in.
  const ExportFormat format = pdf ? ExportFormat::Pdf : ExportFormat::Csv;
  connect(dialog, &QFileDialog::fileSelected, this, [this, format](const QString& file) {
    log_->Export(model_->Filtered(), file, format, this, [this, file](const QString& why) {
      auto* box = new QMessageBox(why.isEmpty() ? QMessageBox::Information : QMessageBox::Warning,
                                  windowTitle(),
                                  why.isEmpty() ? tr("The entries on show were written to %1.")
                                                      .arg(QDir::toNativeSeparators(file))
                                                : why,
                                  QMessageBox::Ok, this);
      box->setAttribute(Qt::WA_DeleteOnClose);
      box->setObjectName(QStringLiteral("exportDone"));
      box->open();
    });
  });
  dialog->open();
}

}  // namespace rqn
