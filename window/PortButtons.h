#pragma once
// The two port buttons and the port each stands for: COM1 and COM2 by default, or the serial port
// the user chose for it from its menu (right-click, the Menu key or Shift+F10), remembered from
// one run to the next by what stays with the adapter (PortChoice). The menu lists every serial
// port of the computer and ends with "Search for the drive…". Opens no port: the window runs the
// commands and the search.

#include <QMenu>
#include <QObject>
#include <QPointer>
#include <QString>
#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "PortChoice.h"

class QRadioButton;
class QSettings;

namespace rqn {

// The object name of a port button's menu, by which it is found.
inline constexpr const char* kPortMenuName = "portMenu";
// The text of the menu's last entry.
inline constexpr const char16_t* kSearchEntryText = u"Search for the drive\u2026";

class PortButtons final : public QObject {
  Q_OBJECT

 public:
  using ListPorts = std::function<std::vector<PortEntry>()>;
  using Busy = std::function<bool()>;

  // `buttons` are the window's COM1 and COM2 buttons; `ports` lists the computer's serial ports;
  // while `busy` says true (a command runs) no menu opens. `remembered` keeps the choices between
  // runs; nothing is remembered where it is null. A remembered port that is not plugged in leaves
  // its button on its default, and the tooltip says so.
  PortButtons(std::array<QRadioButton*, 2> buttons, ListPorts ports, Busy busy,
              QSettings* remembered, QObject* parent);

  // Which button is chosen: 0 for the first, 1 for the second (also where neither is).
  int Checked() const;
  const PortChoice& Choice(int button) const { return choices_.at(button); }

  // Gives `port` to `button`, chooses that button, and remembers it.
  void Choose(int button, const PortEntry& port);

  // The captions and descriptions as the ports are now (a chosen adapter is counted afresh on
  // Linux); returns the port the chosen button stands for, if it is there.
  std::optional<PortEntry> Update(const std::vector<PortEntry>& ports);

  // Opens `button`'s menu at its middle, as the Menu key does.
  void ShowMenu(int button);

 signals:
  // The menu's last entry was chosen, on `button`; emitted once the menu has closed.
  void searchRequested(int button);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  int IndexOf(QObject* button) const;
  void ShowMenuAt(int button, const QPoint& globalPos);
  void Describe(int button, const std::vector<PortEntry>& ports);
  QString SettingsGroup(int button) const;
  void Recall(const std::vector<PortEntry>& ports);

  std::array<QRadioButton*, 2> buttons_;
  ListPorts ports_;
  Busy busy_;
  QSettings* remembered_;
  std::array<PortChoice, 2> choices_{{{1, {}, {}}, {2, {}, {}}}};
  // For a button whose remembered port was not plugged in at start: what that port was.
  std::array<QString, 2> absentAtStart_;
  // The menu on show, if any; it is deleted once it has closed.
  QPointer<QMenu> menu_;
};

}  // namespace rqn
