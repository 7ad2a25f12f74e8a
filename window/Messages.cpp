#include "Messages.h"

#include <QAction>
#include <QClipboard>
#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QStringList>
#include <QVBoxLayout>
#include <QWidget>

#include "PortChoice.h"

namespace rqn {

namespace {

// A text marked where it stands (QT_TRANSLATE_NOOP), in the language on show.
QString Translated(const char* text) { return QCoreApplication::translate("rqn::Messages", text); }

// Runs `action` once the dialog that asked for it has closed.
void Later(QObject* context, std::function<void()> action) {
  QMetaObject::invokeMethod(context, std::move(action), Qt::QueuedConnection);
}

// Between the window and a message beside it, in pixels.
constexpr int kBesideGap = 8;

}  // namespace

void PlaceBeside(QWidget* window, QWidget* dialog) {
  const QScreen* screen = window->screen();
  if (screen == nullptr) return;
  const QRect room = screen->availableGeometry();
  const QRect w = window->frameGeometry();
  const QSize size = dialog->frameGeometry().size();
  // To the right, below, then to the left; where none fits, it stays where it was put, centred.
  for (const QPoint at : {QPoint(w.right() + 1 + kBesideGap, w.top()),
                          QPoint(w.left(), w.bottom() + 1 + kBesideGap),
                          QPoint(w.left() - kBesideGap - size.width(), w.top())}) {
    if (room.contains(QRect(at, size))) {
      dialog->move(at + (dialog->pos() - dialog->frameGeometry().topLeft()));
      return;
    }
  }
}

void ShowMessage(QWidget* window, const Told& told, std::function<void()> search,
                 std::function<void()> choosePort) {
  const Message& message = told.message;
  QString shown = QString::fromStdString(message.text);
  shown.replace(QLatin1Char('!'), QStringLiteral("!") + QChar(kWordJoiner));
  auto* box =
      new QMessageBox(QMessageBox::Warning, window->windowTitle(), shown, QMessageBox::Ok, window);
  box->setAttribute(Qt::WA_DeleteOnClose);
  box->setObjectName(QString::fromLatin1(kFailureMessageName));
  // The protocol's texts and the system's words, for support: behind "Show Details...".
  if (!message.details.empty()) box->setDetailedText(QString::fromStdString(message.details));
  // Its words can go into a service report: selected with the mouse or the keys (and copied from
  // the context menu), or whole with its details by Ctrl+C, without the invisible joiners.
  box->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  auto* copy = new QAction(box);
  copy->setShortcut(QKeySequence::Copy);
  const QString whole = QString::fromStdString(WholeText(message));
  QObject::connect(copy, &QAction::triggered, box,
                   [whole] { QGuiApplication::clipboard()->setText(whole); });
  box->addAction(copy);
  // F1 says how to reach support while the message is open too, as the message may tell.
  for (QAction* action : window->actions()) {
    if (action->shortcut() == QKeySequence(QKeySequence::HelpContents)) box->addAction(action);
  }
  if (told.offerSearch) {
    // The way forward is the default: Return searches, Escape closes the message. Choosing the
    // port by hand is offered beside it, where it is needed.
    QPushButton* searchButton =
        box->addButton(Translated(kSearchButtonText), QMessageBox::AcceptRole);
    QPushButton* chooseButton =
        box->addButton(Translated(kChoosePortButtonText), QMessageBox::ActionRole);
    box->setDefaultButton(searchButton);
    box->setEscapeButton(QMessageBox::Ok);
    QObject::connect(searchButton, &QPushButton::clicked, window,
                     [window, search] { Later(window, search); });
    QObject::connect(chooseButton, &QPushButton::clicked, window,
                     [window, choosePort] { Later(window, choosePort); });
  }
  box->open();
  // Beside the window, so that the readout it speaks of stays in sight.
  PlaceBeside(window, box);
}

void OfferDrives(QWidget* window, const std::vector<PortEntry>& drives,
                 std::function<void(const PortEntry&)> read) {
  auto* pick = new QDialog(window);
  pick->setAttribute(Qt::WA_DeleteOnClose);
  pick->setObjectName(QString::fromLatin1(kDrivePickName));
  pick->setWindowTitle(Translated(kSearchButtonText));
  auto* label = new QLabel(
      QCoreApplication::translate(
          "rqn::Messages", "An RQN+ drive answered on each of these ports. Choose the one to read:"),
      pick);
  label->setWordWrap(true);
  auto* list = new QListWidget(pick);
  list->setObjectName(QStringLiteral("drives"));
  // Each port with what the system knows of it: its device, the adapter, its serial number.
  for (const PortEntry& drive : drives) list->addItem(QString::fromStdString(PortMenuText(drive)));
  list->setAccessibleName(label->text());
  label->setBuddy(list);
  // The first is chosen: Return reads it at once.
  list->setCurrentRow(0);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Cancel, pick);
  QPushButton* readButton = buttons->addButton(
      QCoreApplication::translate("rqn::Messages", "Read this drive"), QDialogButtonBox::AcceptRole);
  readButton->setDefault(true);
  auto* layout = new QVBoxLayout(pick);
  layout->addWidget(label);
  layout->addWidget(list, 1);
  layout->addWidget(buttons);
  QObject::connect(buttons, &QDialogButtonBox::accepted, pick, &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, pick, &QDialog::reject);
  // A double-click, or Return on a row, reads that drive.
  QObject::connect(list, &QListWidget::itemActivated, pick, &QDialog::accept);
  QObject::connect(list, &QListWidget::currentRowChanged, readButton,
                   [readButton](int row) { readButton->setEnabled(row >= 0); });
  QObject::connect(pick, &QDialog::accepted, window, [window, list, drives, read] {
    const int at = list->currentRow();
    if (at < 0 || at >= static_cast<int>(drives.size())) return;
    const PortEntry drive = drives.at(static_cast<std::size_t>(at));
    Later(window, [read, drive] { read(drive); });
  });
  pick->open();
  list->setFocus();
}

}  // namespace rqn
