#pragma once
// The service log on show: its entries newest first, filtered by day and by text (the note
// included), one entry's details, its note edited, the note for the entries still to come (the
// site or the job of the visit), and the entries on show exported as CSV or as a PDF report. It
// never waits on the disk: the log reads and writes on a thread of its own, and what it reads
// comes back a page at a time.

#include <QAbstractTableModel>
#include <QPointer>
#include <QWidget>
#include <memory>
#include <vector>

#include "ServiceLog.h"

class QCheckBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;
class QTextBrowser;

namespace rqn {

// The object name of the service log's window, by which it is found.
inline constexpr const char* kLogWindowName = "serviceLog";

// The entries a filter lets through, fetched a page at a time as the view scrolls down to them.
class LogModel final : public QAbstractTableModel {
  Q_OBJECT

 public:
  enum Column { kWhen, kKind, kPort, kResult, kBrakeSwitch, kNote, kColumns };

  LogModel(std::shared_ptr<ServiceLog> log, QObject* parent);

  // Shows the entries `filter` lets through, from the newest, anew.
  void Filter(const LogFilter& filter);
  const LogFilter& Filtered() const { return filter_; }
  // How many entries the filter lets through, as the log counted them; -1 before it has.
  int Total() const { return total_; }
  const LogEntry* EntryAt(int row) const;
  // The row of entry `id`, or -1.
  int RowOf(long long id) const;

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
  bool canFetchMore(const QModelIndex& parent) const override;
  void fetchMore(const QModelIndex& parent) override;

  // How many entries one page holds.
  static constexpr int kPage = 200;

 signals:
  // A page came back (the first one of a filter included).
  void pageShown();

 private:
  void Ask(int offset);

  std::shared_ptr<ServiceLog> log_;
  LogFilter filter_;
  std::vector<LogEntry> entries_;
  int total_ = -1;
  int asking_ = 0;  // the filter's serial number of the page under way; 0 for none
  int serial_ = 0;
};

class LogWindow final : public QWidget {
  Q_OBJECT

 public:
  explicit LogWindow(std::shared_ptr<ServiceLog> log, QWidget* parent = nullptr);

  LogModel& Model() { return *model_; }
  QTableView* Entries() const { return view_; }
  // Every text anew, in the language on show.
  void Retranslate();

 protected:
  void changeEvent(QEvent* event) override;

 private:
  void FilterNow();
  void ShowDetails();
  void SaveNote();
  void SetStandingNote();
  void ExportAs(bool pdf);
  void ShowCount();

  std::shared_ptr<ServiceLog> log_;
  LogModel* model_;
  QCheckBox* fromOn_;
  QDateEdit* from_;
  QCheckBox* toOn_;
  QDateEdit* to_;
  QLabel* textLabel_;
  QLineEdit* text_;
  QTableView* view_;
  QLabel* count_;
  QTextBrowser* details_;
  QLabel* noteLabel_;
  QLineEdit* note_;
  QPushButton* saveNote_;
  QLabel* standingLabel_;
  QLineEdit* standing_;
  QPushButton* setStanding_;
  QPushButton* exportCsv_;
  QPushButton* exportPdf_;
  QLabel* where_;
  long long shownId_ = 0;  // the entry whose details are on show
  bool columnsFitted_ = false;
};

}  // namespace rqn
