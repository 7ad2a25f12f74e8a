#include "PortButtons.h"

#include <QActionGroup>
#include <QContextMenuEvent>
#include <QCursor>
#include <QKeyEvent>
#include <QMenu>
#include <QRadioButton>
#include <QSettings>
#include <QToolTip>

namespace rqn {

namespace {

// What stands in the settings for each button, under a group named like its default port.
constexpr const char* kKey = "key";
constexpr const char* kDescription = "description";

QString NameOf(std::int16_t n) { return QString::fromStdString(PortName(n)); }

// A menu entry's text shows every '&' (a single one would mark a shortcut key).
QString MenuText(const std::string& text) {
  return QString::fromStdString(text).replace(QLatin1Char('&'), QStringLiteral("&&"));
}

}  // namespace

PortButtons::PortButtons(std::array<QRadioButton*, 2> buttons, RequestCount requestCount, Busy busy,
                         QSettings* remembered, QObject* parent)
    : QObject(parent),
      buttons_(buttons),
      requestCount_(std::move(requestCount)),
      busy_(std::move(busy)),
      remembered_(remembered) {
  for (std::size_t i = 0; i < buttons_.size(); ++i) {
    QRadioButton* b = buttons_[i];
    // Right-click and the Menu key come as a context menu event; the tooltip is written when it
    // is about to show (eventFilter).
    b->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(b, &QWidget::customContextMenuRequested, this, [this, i, b](const QPoint& pos) {
      ShowMenuAt(static_cast<int>(i), b->mapToGlobal(pos));
    });
    b->installEventFilter(this);
    connect(b, &QRadioButton::toggled, this, [this](bool on) {
      if (on) emit choiceChanged();
    });
  }
  Recall();
  Update();
  requestCount_();
}

// The first where it is chosen, else the second (also where neither is).
int PortButtons::Checked() const { return buttons_[0]->isChecked() ? 0 : 1; }

int PortButtons::IndexOf(QObject* button) const {
  for (std::size_t i = 0; i < buttons_.size(); ++i) {
    if (buttons_[i] == button) return static_cast<int>(i);
  }
  return -1;
}

QString PortButtons::SettingsGroup(int button) const {
  return QStringLiteral("ports/") + NameOf(choices_.at(button).defaultNumber);
}

void PortButtons::Recall() {
  if (remembered_ == nullptr) return;
  for (int i = 0; i < 2; ++i) {
    remembered_->beginGroup(SettingsGroup(i));
    const std::string key = remembered_->value(QString::fromLatin1(kKey)).toString().toStdString();
    const QString description = remembered_->value(QString::fromLatin1(kDescription)).toString();
    remembered_->endGroup();
    if (key.empty()) continue;
    // Taken once a count finds it plugged in; kept in the settings meanwhile, for a later start.
    awaited_.at(i) = PortChoice{choices_.at(i).defaultNumber, key,
                                description.isEmpty() ? key : description.toStdString()};
  }
}

PortRequest PortButtons::Request(int button) const {
  return {choices_.at(button), awaited_.at(button), buttons_.at(button)->text().toStdString()};
}

void PortButtons::SetPorts(const std::vector<PortEntry>& ports) {
  ports_ = ports;
  counted_ = true;
  bool taken = false;
  for (std::size_t i = 0; i < awaited_.size(); ++i) {
    if (awaited_[i] && FindChosenPort(*awaited_[i], ports_)) {
      choices_[i] = *awaited_[i];
      awaited_[i].reset();
      taken = taken || static_cast<int>(i) == Checked();
    }
  }
  Update();
  if (menu_ != nullptr) FillMenu(menuButton_);
  if (taken) emit choiceChanged();
}

void PortButtons::Choose(int button, const PortEntry& port) {
  PortChoice& choice = choices_.at(button);
  choice = ChoiceOf(choice.defaultNumber, port);
  awaited_.at(button).reset();
  if (remembered_ != nullptr) {
    remembered_->beginGroup(SettingsGroup(button));
    remembered_->setValue(QString::fromLatin1(kKey), QString::fromStdString(choice.key));
    remembered_->setValue(QString::fromLatin1(kDescription),
                          QString::fromStdString(choice.description));
    remembered_->endGroup();
    remembered_->sync();
  }
  buttons_.at(button)->setChecked(true);
  Update();
  emit choiceChanged();
}

void PortButtons::Update() {
  for (int i = 0; i < 2; ++i) {
    const PortChoice& choice = choices_.at(i);
    // A chosen port that has gone keeps its last caption: the button still means that adapter.
    if (const std::optional<PortEntry> port = FindChosenPort(choice, ports_)) {
      buttons_.at(i)->setText(NameOf(port->number));
    } else if (!choice.Chosen()) {
      buttons_.at(i)->setText(NameOf(choice.defaultNumber));
    }
    // "COM10" and above may need more room than "COM1" had; there is free space to the right.
    QRadioButton* b = buttons_.at(i);
    if (b->sizeHint().width() > b->width()) b->resize(b->sizeHint().width(), b->height());
    Describe(i);
  }
}

void PortButtons::Retranslate() {
  for (int i = 0; i < 2; ++i) Describe(i);
  if (menu_ != nullptr) {
    menu_->setAccessibleName(tr("Port for the %1 button").arg(buttons_.at(menuButton_)->text()));
    FillMenu(menuButton_);
  }
}

void PortButtons::Describe(int button) {
  // Until the first count has come back, the button's name is all that is known.
  QString text = counted_ ? QString::fromStdString(DescribeChoice(choices_.at(button), ports_))
                          : buttons_.at(button)->text();
  if (counted_ && awaited_.at(button)) {
    text += QLatin1Char('\n') + tr("The port chosen for this button (%1) is not plugged in, so "
                                   "it stands for %2.")
                                    .arg(QString::fromStdString(awaited_.at(button)->description),
                                         NameOf(choices_.at(button).defaultNumber));
  }
  QRadioButton* b = buttons_.at(button);
  // A count that comes back while the tooltip is on show changes what it says.
  if (QToolTip::isVisible() && b->underMouse() && text != b->toolTip()) {
    QToolTip::showText(QCursor::pos(), text, b);
  }
  b->setToolTip(text);
  b->setAccessibleDescription(
      text + QLatin1Char('\n') +
      tr("Its menu (the Menu key) chooses another port, or searches for the drive."));
}

void PortButtons::ShowMenu(int button) {
  QRadioButton* b = buttons_.at(button);
  ShowMenuAt(button, b->mapToGlobal(b->rect().center()));
}

void PortButtons::ShowMenuAt(int button, const QPoint& globalPos) {
  if (busy_() || menu_ != nullptr) return;
  // The menu opens at once with the ports as last counted; a fresh count refills it when it
  // comes (an adapter plugged in meanwhile), without the window waiting on it.
  requestCount_();
  menuButton_ = button;
  menu_ = new QMenu(buttons_.at(button));
  menu_->setAttribute(Qt::WA_DeleteOnClose);
  menu_->setObjectName(QString::fromLatin1(kPortMenuName));
  menu_->setAccessibleName(tr("Port for the %1 button").arg(buttons_.at(button)->text()));
  connect(menu_, &QMenu::aboutToHide, this, [this] { menu_ = nullptr; });
  FillMenu(button);
  menu_->popup(globalPos, menu_->activeAction());
}

void PortButtons::FillMenu(int button) {
  menu_->clear();
  QAction* current = nullptr;
  // One port for each button: the entries show as option buttons.
  auto* group = new QActionGroup(menu_);
  for (const PortMenuEntry& entry : PortMenuEntries(choices_.at(button), ports_)) {
    QAction* action = menu_->addAction(MenuText(entry.text));
    action->setCheckable(true);
    group->addAction(action);
    action->setChecked(entry.current);
    if (entry.current) current = action;
    connect(action, &QAction::triggered, this,
            [this, button, port = entry.port] { Choose(button, port); });
  }
  if (ports_.empty() && counted_) {
    menu_->addAction(tr("No serial port on this computer"))->setEnabled(false);
  }
  menu_->addSeparator();
  QAction* search = menu_->addAction(tr(kSearchEntryText));
  // Once the menu has gone: the search runs for seconds, handling events meanwhile, and the menu
  // that was chosen from is deleted as it closes.
  connect(search, &QAction::triggered, this, [this, button] {
    QMetaObject::invokeMethod(
        this, [this, button] { emit searchRequested(button); }, Qt::QueuedConnection);
  });
  if (current != nullptr) menu_->setActiveAction(current);
}

bool PortButtons::eventFilter(QObject* watched, QEvent* event) {
  const int button = IndexOf(watched);
  if (button >= 0) {
    if (event->type() == QEvent::ToolTip) {
      // What the button means as last counted; a fresh count is asked for, since an adapter may
      // have been plugged in, and the tooltip follows it when it comes. Qt shows it as usual.
      requestCount_();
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
