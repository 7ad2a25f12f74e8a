#include "PortButtons.h"

#include <QActionGroup>
#include <QContextMenuEvent>
#include <QCursor>
#include <QKeyEvent>
#include <QMenu>
#include <QRadioButton>
#include <QToolTip>

#include "Session.h"
#include "ToolTips.h"

namespace rqn {

namespace {

// A menu entry's text shows every '&' (a single one would mark a shortcut key).
QString MenuText(const std::string& text) {
  return QString::fromStdString(text).replace(QLatin1Char('&'), QStringLiteral("&&"));
}

}  // namespace

PortButtons::PortButtons(std::array<QRadioButton*, 2> buttons, Session& session, QObject* parent)
    : QObject(parent), buttons_(buttons), session_(session) {
  for (std::size_t i = 0; i < buttons_.size(); ++i) {
    QRadioButton* b = buttons_[i];
    // Right-click and the Menu key come as a context menu event; the tooltip is written when it
    // is about to show (eventFilter).
    b->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(b, &QWidget::customContextMenuRequested, this,
            [this, i] { ShowMenu(static_cast<int>(i)); });
    b->installEventFilter(this);
    connect(b, &QRadioButton::toggled, this, [this, i](bool on) {
      if (on) session_.ChooseButton(static_cast<int>(i));
    });
  }
  connect(&session_, &Session::portsChanged, this, [this] {
    Update();
    if (menu_ != nullptr) FillMenu(menuButton_);
  });
  connect(&session_, &Session::buttonChosen, this,
          [this](int button) { buttons_.at(static_cast<std::size_t>(button))->setChecked(true); });
  Update();
}

// The first where it is chosen, else the second (also where neither is).
int PortButtons::Checked() const { return buttons_[0]->isChecked() ? 0 : 1; }

int PortButtons::IndexOf(QObject* button) const {
  for (std::size_t i = 0; i < buttons_.size(); ++i) {
    if (buttons_[i] == button) return static_cast<int>(i);
  }
  return -1;
}

void PortButtons::Update() {
  for (int i = 0; i < 2; ++i) {
    QRadioButton* b = buttons_.at(static_cast<std::size_t>(i));
    b->setText(QString::fromStdString(session_.Buttons().Caption(i)));
    // "COM10" and above may need more room than "COM1" had; there is free space to the right.
    if (b->sizeHint().width() > b->width()) b->resize(b->sizeHint().width(), b->height());
    Describe(i);
  }
}

void PortButtons::Retranslate() {
  for (int i = 0; i < 2; ++i) Describe(i);
  if (menu_ != nullptr) {
    menu_->setAccessibleName(tr("Port for the %1 button")
                                 .arg(buttons_.at(static_cast<std::size_t>(menuButton_))->text()));
    FillMenu(menuButton_);
  }
}

void PortButtons::Describe(int button) {
  const QString text = QString::fromStdString(session_.Buttons().Description(button));
  QRadioButton* b = buttons_.at(static_cast<std::size_t>(button));
  // A count that comes back while the tooltip is on show changes what it says.
  if (QToolTip::isVisible() && b->underMouse() && text != b->toolTip()) {
    ShowWrappedToolTip(QCursor::pos(), text, b);
  }
  b->setToolTip(text);
  b->setAccessibleDescription(
      text + QLatin1Char('\n') +
      tr("Its menu (the Menu key) chooses another port, or searches for the drive."));
}

void PortButtons::ShowMenu(int button) {
  if (session_.Busy() || menu_ != nullptr) return;
  // The menu opens at once with the ports as last counted; a fresh count refills it when it
  // comes (an adapter plugged in meanwhile), without the window waiting on it.
  session_.CountPorts();
  menuButton_ = button;
  QRadioButton* b = buttons_.at(static_cast<std::size_t>(button));
  menu_ = new QMenu(b);
  menu_->setAttribute(Qt::WA_DeleteOnClose);
  menu_->setObjectName(QString::fromLatin1(kPortMenuName));
  menu_->setAccessibleName(tr("Port for the %1 button").arg(b->text()));
  connect(menu_, &QMenu::aboutToHide, this, [this] { menu_ = nullptr; });
  FillMenu(button);
  // Always at the same place, below its button, whatever entry is current and wherever the
  // click was: the list never shifts between openings.
  menu_->popup(b->mapToGlobal(QPoint(0, b->height())));
}

void PortButtons::FillMenu(int button) {
  menu_->clear();
  QAction* current = nullptr;
  // One port for each button: the entries show as option buttons.
  auto* group = new QActionGroup(menu_);
  const ButtonPorts& ports = session_.Buttons();
  for (const PortMenuEntry& entry : ports.MenuEntries(button)) {
    QAction* action = menu_->addAction(MenuText(entry.text));
    action->setCheckable(true);
    group->addAction(action);
    action->setChecked(entry.current);
    if (entry.current) current = action;
    connect(action, &QAction::triggered, this,
            [this, button, port = entry.port] { session_.GivePort(button, port); });
  }
  if (ports.Ports().empty() && ports.Counted()) {
    menu_->addAction(tr("No serial port on this computer"))->setEnabled(false);
  }
  menu_->addSeparator();
  QAction* search = menu_->addAction(tr(kSearchEntryText));
  // Once the menu has gone: the search runs for seconds, and the menu that was chosen from is
  // deleted as it closes.
  connect(search, &QAction::triggered, this, [this, button] {
    QMetaObject::invokeMethod(
        this, [this, button] { session_.Search(button); }, Qt::QueuedConnection);
  });
  if (current != nullptr) menu_->setActiveAction(current);
}

bool PortButtons::eventFilter(QObject* watched, QEvent* event) {
  const int button = IndexOf(watched);
  if (button >= 0) {
    if (event->type() == QEvent::ToolTip) {
      // What the button means as last counted; a fresh count is asked for, since an adapter may
      // have been plugged in, and the tooltip follows it when it comes. Qt shows it as usual.
      session_.CountPorts();
      Describe(button);
    } else if (event->type() == QEvent::KeyPress) {
      // The Menu key and Shift+F10 open a context menu in Windows and in most desktops; not
      // every platform plugin makes a context menu event of them (where one does, the menu is
      // already open, and no second opens).
      const auto* key = static_cast<QKeyEvent*>(event);
      if ((key->key() == Qt::Key_Menu && key->modifiers() == Qt::NoModifier) ||
          (key->key() == Qt::Key_F10 && key->modifiers() == Qt::ShiftModifier)) {
        ShowMenu(button);
        return true;
      }
    }
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace rqn
