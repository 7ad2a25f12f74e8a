#pragma once
// The tool's one window: the port choice, the refresh command, the product information readout
// and the brake switch correction. It only lays out, shows and connects: the commands run in the
// session beneath it (Session), which says what they wait for and what is on show; the window
// renders that, and never waits on a port or a disk.

#include <QPointer>
#include <QWidget>
#include <memory>

#include "LanguageMenu.h"
#include "LogWindow.h"
#include "Messages.h"
#include "PortButtons.h"
#include "Session.h"
#include "WaitDialog.h"

class QAction;
class QLabel;
class QPushButton;
class QRadioButton;

namespace rqn {

class InputHold;
class ToolTipWrapper;

class frmMain : public QWidget {
  Q_OBJECT

 public:
  // Shows what `session` reports, and hands it the user's commands; `log`, where given, is the
  // service log its commands are kept in, which the Service log window shows.
  explicit frmMain(std::unique_ptr<Session> session, std::shared_ptr<ServiceLog> log = nullptr,
                   QWidget* parent = nullptr);
  ~frmMain() override;

  // The controls, by the names the system gives them.
  QRadioButton* OptionCom1;     // the port choice: COM1
  QRadioButton* OptionCom2;     // the port choice: COM2
  QPushButton* CommandRefresh;  // reads the drive
  QPushButton* CommandFix;      // the brake switch correction, offered by a readout
  // A correction the drive did not confirm, in words on the window while it stands: when, and
  // through which port. Hidden otherwise.
  QLabel* UnconfirmedNote;
  QLabel* Label9;               // value: "RQN+ Frame " and the frame letter
  QLabel* Label1;               // value: the power rating and supply voltage
  QLabel* Label3;               // caption "Default Language:"
  QLabel* Language;             // value: the default language
  QLabel* Label4;               // caption "Default Frequency:"
  QLabel* Frequency;            // value: the default supply frequency
  QLabel* Label5;               // caption "Brake Switch:"
  QLabel* BrakeSwitch;          // value: whether the brake switch is fitted
  // Puts the readout on the clipboard as plain text (Ctrl+C, and the window's context menu);
  // offered while a drive's values or a correction's record are on hand.
  QAction* CopyReadout;
  // Opens the service log's window (Ctrl+L, and the window's context menu).
  QAction* ShowServiceLog;
  // The About dialog (F1, and the window's context menu).
  QAction* ShowAbout;

  Session& session() { return *session_; }
  // The port buttons and their menus.
  PortButtons& PortChoices() { return *portButtons_; }
  // True while a command or the search runs; presses and port choices then take no action, from
  // whatever source (mouse, keys, a screen reader's actions: InputHold).
  bool CommandRunning() const { return session_->Busy(); }

 protected:
  void closeEvent(QCloseEvent* event) override;
  // The language was switched: every text anew.
  void changeEvent(QEvent* event) override;

 private:
  void LayOut();
  void Connect();
  // Every text of the window in the language on show, and the layout fitted to them.
  void Retranslate();

  void CommandRefresh_Click();
  void CommandFix_Click();
  void BusyChanged(bool busy);
  // What the session has on show: the values, the fix button and its reason, the colour.
  void ShowWhatIsOnShow();
  void Tell(const Told& told);
  void CopyReadout_Triggered();
  void ShowServiceLog_Triggered();
  void ShowAbout_Triggered();

  std::unique_ptr<Session> session_;
  std::shared_ptr<ServiceLog> log_;
  QPointer<LogWindow> logWindow_;
  PortButtons* portButtons_ = nullptr;
  LanguageMenu* languageMenu_ = nullptr;
  WaitDialog* wait_ = nullptr;
  InputHold* hold_ = nullptr;  // the controls' stillness during a command
  ToolTipWrapper* toolTips_ = nullptr;
};

}  // namespace rqn
