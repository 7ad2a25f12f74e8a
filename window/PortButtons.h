#pragma once
// The two port buttons and the port each stands for: COM1 and COM2 by default, or the serial port
// the user chose for it from its menu (right-click, the Menu key or Shift+F10), remembered from
// one run to the next by what stays with the adapter (PortChoice). The menu lists every serial
// port of the computer and ends with "Search for the drive…". Opens no port and counts none: the
// ports are counted on the link's thread, and each count reaches the buttons through SetPorts.

#include <QMenu>
#include <QObject>
#include <QPointer>
#include <QString>
#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "DriveCommands.h"
#include "PortChoice.h"

class QRadioButton;
class QSettings;

namespace rqn {

// The object name of a port button's menu, by which it is found.
inline constexpr const char* kPortMenuName = "portMenu";
// The text of the menu's last entry.
inline constexpr const char* kSearchEntryText =
    QT_TRANSLATE_NOOP("rqn::PortButtons", "Search for the drive\u2026");

class PortButtons final : public QObject {
  Q_OBJECT

 public:
  using RequestCount = std::function<void()>;
  using Busy = std::function<bool()>;

  // `buttons` are the window's COM1 and COM2 buttons; `requestCount` asks for the computer's
  // serial ports to be counted afresh (the count comes back through SetPorts); while `busy` says
  // true (a command runs) no menu opens. `remembered` keeps the choices between runs; nothing is
  // remembered where it is null. A remembered port that is not plugged in leaves its button on its
  // default, and the tooltip says so, until a count finds it plugged in.
  PortButtons(std::array<QRadioButton*, 2> buttons, RequestCount requestCount, Busy busy,
              QSettings* remembered, QObject* parent);

  // Which button is chosen: 0 for the first, 1 for the second (also where neither is).
  int Checked() const;
  const PortChoice& Choice(int button) const { return choices_.at(button); }

  // What a command on `button` goes to: its choice, and a port remembered for it that was not
  // plugged in at the last count (the command takes it where it is plugged in now).
  PortRequest Request(int button) const;

  // Gives `port` to `button`, chooses that button, and remembers it.
  void Choose(int button, const PortEntry& port);

  // The ports as counted now: a remembered port found plugged in is taken, and the captions,
  // descriptions and an open menu follow (a chosen adapter is counted afresh on Linux).
  void SetPorts(const std::vector<PortEntry>& ports);
  // The ports as last counted.
  const std::vector<PortEntry>& Ports() const { return ports_; }

  // Opens `button`'s menu at its middle, as the Menu key does.
  void ShowMenu(int button);

  // The descriptions and an open menu anew, in the language on show.
  void Retranslate();

 signals:
  // The menu's last entry was chosen, on `button`; emitted once the menu has closed.
  void searchRequested(int button);
  // The port the chosen button stands for may have changed: another button was chosen, a port
  // was given to one, or a remembered adapter was taken up.
  void choiceChanged();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  int IndexOf(QObject* button) const;
  void ShowMenuAt(int button, const QPoint& globalPos);
  // The menu's entries for the ports as last counted.
  void FillMenu(int button);
  void Describe(int button);
  void Update();
  QString SettingsGroup(int button) const;
  void Recall();

  std::array<QRadioButton*, 2> buttons_;
  RequestCount requestCount_;
  Busy busy_;
  QSettings* remembered_;
  std::array<PortChoice, 2> choices_{{{1, {}, {}}, {2, {}, {}}}};
  // A port remembered for a button from the run before that was not plugged in at the last count
  // (or not counted yet): taken as soon as a count finds it.
  std::array<std::optional<PortChoice>, 2> awaited_;
  std::vector<PortEntry> ports_;
  bool counted_ = false;  // whether the ports have been counted yet
  // The menu on show, if any, and its button; it is deleted once it has closed.
  QPointer<QMenu> menu_;
  int menuButton_ = 0;
};

}  // namespace rqn
