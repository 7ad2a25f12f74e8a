#include "WaitDialog.h"

#include <QProgressBar>
#include <QProgressDialog>
#include <QWidget>

#include "Session.h"

namespace rqn {

namespace {

QString InWords(const std::string& text) { return QString::fromStdString(text); }

// What the progress says a command waits for.
QString WaitingFor(const Session& session) {
  const PortEntry& port = session.StagePort();
  const QString at = InWords(PortWithAdapter(port));
  if (port.number == 0) return WaitDialog::tr("Counting the serial ports\u2026");
  if (session.WaitsForEarlierOpening()) {
    return WaitDialog::tr(
               "%1 is still opening from the last attempt: waiting for it to open\u2026\n"
               "To use another port instead, press Cancel and choose one from a port button's "
               "menu.")
        .arg(at);
  }
  switch (session.Stage()) {
    case CommandStage::Opening:
      return WaitDialog::tr("Opening %1\u2026").arg(at);
    case CommandStage::Talking:
      return WaitDialog::tr("Waiting for the drive on %1\u2026").arg(at);
    case CommandStage::Writing:
      break;
  }
  return WaitDialog::tr(
             "Writing to the drive on %1. The four writes run to their end, so that its "
             "parameters are locked again\u2026")
      .arg(at);
}

}  // namespace

WaitDialog::WaitDialog(QWidget* window, Session& session)
    : QObject(window), window_(window), session_(session) {
  connect(&session_, &Session::progressDue, this, &WaitDialog::Show);
  connect(&session_, &Session::waitChanged, this, &WaitDialog::Update);
  connect(&session_, &Session::busyChanged, this, [this](bool busy) {
    if (!busy) Hide();
  });
}

void WaitDialog::Show() {
  if (!session_.Busy()) return;
  if (dialog_ == nullptr) {
    const bool search = session_.What() == Session::Running::Search;
    dialog_ = new QProgressDialog(window_);
    dialog_->setObjectName(
        QString::fromLatin1(search ? kSearchProgressName : kCommandProgressName));
    dialog_->setWindowModality(Qt::WindowModal);
    dialog_->setMinimumDuration(0);
    dialog_->setAutoClose(false);
    dialog_->setAutoReset(false);
    // The bar is set directly: the dialog's own setValue handles events of its own accord when
    // the dialog is modal, which would run the session's next report inside this one.
    bar_ = new QProgressBar(dialog_);
    bar_->setRange(0, 1);  // steps once the search's ports are counted
    dialog_->setBar(bar_);
    // A command has no steps to count, and no busy bar either: its animation repaints without
    // end, which costs a waiting command's CPU (a few per cent of a core); the words say what
    // is waited for.
    if (!search) bar_->hide();
    // Cancel, Escape, or the dialog's close box.
    connect(dialog_, &QProgressDialog::canceled, &session_, &Session::Stop);
  }
  Update();
  if (!dialog_->isVisible()) dialog_->show();
}

void WaitDialog::Update() {
  if (dialog_ == nullptr) return;
  if (session_.What() == Session::Running::Search) {
    dialog_->setWindowTitle(tr("Search for the drive"));
    if (const SearchTally* tally = session_.SearchUnderWay()) {
      bar_->setRange(0, static_cast<int>(tally->Count()));
      bar_->setValue(static_cast<int>(tally->EndedCount()));
      dialog_->setLabelText(InWords(SearchProgressText(*tally)));
    } else {
      dialog_->setLabelText(tr("Counting the serial ports\u2026"));
    }
  } else {
    dialog_->setWindowTitle(window_->windowTitle());
    dialog_->setLabelText(WaitingFor(session_));
    // The writes are not to be cut: no Cancel while they run.
    if (session_.Stage() == CommandStage::Writing) dialog_->setCancelButton(nullptr);
  }
  dialog_->setAccessibleName(dialog_->windowTitle());
}

void WaitDialog::Hide() {
  if (dialog_ == nullptr) return;
  dialog_->hide();
  dialog_->deleteLater();
  dialog_ = nullptr;
}

void WaitDialog::Retranslate() { Update(); }

}  // namespace rqn
