#pragma once
// The two port buttons on show: each one's caption and tooltip say which port it stands for now
// (Session::Buttons), and its menu (right-click, the Menu key or Shift+F10) lists every serial
// port of the computer and ends with "Search for the drive…". Opens no port and counts none: the
// session counts the ports on the link's thread, and a count that comes back while a menu shows
// refills it.

#include <QMenu>
#include <QObject>
#include <QPointer>
#include <QString>
#include <array>

class QRadioButton;

namespace rqn {

class Session;

// The object name of a port button's menu, by which it is found.
inline constexpr const char* kPortMenuName = "portMenu";
// The text of the menu's last entry.
inline constexpr const char* kSearchEntryText =
    QT_TRANSLATE_NOOP("rqn::PortButtons", "Search for the drive\u2026");

class PortButtons final : public QObject {
  Q_OBJECT

 public:
  // `buttons` are the window's COM1 and COM2 buttons. While the session is busy no menu opens.
  PortButtons(std::array<QRadioButton*, 2> buttons, Session& session, QObject* parent);

  // Which button is chosen: 0 for the first, 1 for the second (also where neither is).
  int Checked() const;

  // Opens `button`'s menu below it, always at that place, as the Menu key and a right-click do.
  void ShowMenu(int button);

  // The descriptions and an open menu anew, in the language on show.
  void Retranslate();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  int IndexOf(QObject* button) const;
  // The menu's entries for the ports as last counted.
  void FillMenu(int button);
  void Describe(int button);
  void Update();

  std::array<QRadioButton*, 2> buttons_;
  Session& session_;
  // The menu on show, if any, and its button; it is deleted once it has closed.
  QPointer<QMenu> menu_;
  int menuButton_ = 0;
};

}  // namespace rqn
