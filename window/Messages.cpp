#include "Messages.h"

#include <QAction>
#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QStringList>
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

}  // namespace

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
}

void OfferDrives(QWidget* window, const std::vector<PortEntry>& drives,
                 std::function<void(const PortEntry&)> read) {
  QStringList items;
  for (const PortEntry& drive : drives) items << QString::fromStdString(PortMenuText(drive));
  auto* pick = new QInputDialog(window);
  pick->setAttribute(Qt::WA_DeleteOnClose);
  pick->setObjectName(QString::fromLatin1(kDrivePickName));
  pick->setWindowTitle(Translated(kSearchButtonText));
  pick->setLabelText(QCoreApplication::translate(
      "rqn::Messages", "An RQN+ drive answered on each of these ports. Choose the one to read:"));
  pick->setOption(QInputDialog::UseListViewForComboBoxItems);
  pick->setComboBoxItems(items);
  pick->setOkButtonText(QCoreApplication::translate("rqn::Messages", "Read this drive"));
  QObject::connect(pick, &QInputDialog::textValueSelected, window,
                   [window, items, drives, read](const QString& text) {
                     const auto at = items.indexOf(text);
                     if (at < 0) return;
                     const PortEntry drive = drives.at(static_cast<std::size_t>(at));
                     Later(window, [read, drive] { read(drive); });
                   });
  pick->open();
}

}  // namespace rqn
