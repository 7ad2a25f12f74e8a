#pragma once
// The tool's one window: port choice, the refresh command, the product information readout and
// the brake switch correction.

#include <QWidget>
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "CodeTable.h"
#include "EventPump.h"
#include "LinkTrace.h"
#include "MSComm.h"
#include "modComms.h"

class QAbstractButton;
class QLabel;
class QPushButton;
class QRadioButton;

namespace rqn {

// The line settings every command opens the port with.
inline constexpr std::string_view kSettings = "19200,E,7,1";

// The correction sequence: DB set to fitted (its last digit is the "Fitted" index) between the
// drive's command words on !1 and !3. The command words are fixed settings of the correction.
inline constexpr std::string_view kFirstCommandWord = "1111";
inline constexpr std::string_view kSecondCommandWord = "3333";
inline constexpr std::string_view kThirdCommandWord = "0000";
std::array<std::string, 4> CorrectionWrites();

class frmMain : public QWidget {
  Q_OBJECT

 public:
  // The window owns its port instance MSComm1; the event pump and the clock are how the link
  // waits (Qt's event loop and the steady clock in the program, scripted ones in tests), and
  // `trace` hears the conversation (none when null).
  frmMain(std::unique_ptr<MSComm> port, std::unique_ptr<EventPump> events,
          std::unique_ptr<Clock> clock, std::unique_ptr<LinkTrace> trace = nullptr,
          QWidget* parent = nullptr);
  ~frmMain() override;

  // Controls, named by kind and role.
  QRadioButton* OptionCom1;
  QRadioButton* OptionCom2;
  QPushButton* CommandRefresh;
  QPushButton* CommandFix;
  QLabel* Label9;  // frame
  QLabel* Label1;  // rating
  QLabel* Label3;
  QLabel* Language;
  QLabel* Label4;
  QLabel* Frequency;
  QLabel* Label5;
  QLabel* BrakeSwitch;

  // The code tables, filled once before the window first shows.
  CodeTable ListPowerBoards;
  CodeTable ListLanguages;
  CodeTable ListFrequencies;
  CodeTable ListBrakeSwitch;

  const MSComm& MSComm1() const { return *MSComm1_; }

  // True while a command runs; presses and port choices then take no action, from whatever
  // source (mouse, keys, a screen reader's actions).
  bool CommandRunning() const { return commandRunning_; }

  // Twips to device-independent pixels at the screen's logical resolution.
  int TwipsX(int twips) const;
  int TwipsY(int twips) const;

 protected:
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Form_Load();
  void LayOut();
  void FillPowerBoards();
  void FillLanguages();
  void FillFrequencies();
  void FillBrakeSwitch();

  void CommandRefresh_Click();
  void CommandFix_Click();
  std::int16_t PortChoice() const;
  void ShowProductInfo();
  bool DriveStillOffersFix();
  // The correction between its opening and closing of the port; a message for the user when the
  // line failed once the writes had begun.
  std::optional<QString> RunCorrection();

  // Runs one command between OpenComms and CloseComms, keeping other input out while it waits
  // and reporting a port failure to the user. `body` returns a message for the user, or nothing.
  template <typename Body>
  void RunCommand(Body body);
  static QString DescribeFailure(std::int16_t port, const std::exception& failure);
  void ShowFailure(const QString& text);

  // What keeps a command's controls still while it runs, against the paths that bypass the event
  // filter: a screen reader's toggle puts the port choice back at once, before anything is
  // painted, and a press that began during a command is dropped when its click comes.
  void KeepPortChoice();
  void NotePress(QAbstractButton* button);
  bool DropsClick(QAbstractButton* button);

  std::unique_ptr<MSComm> MSComm1_;
  std::unique_ptr<EventPump> events_;
  std::unique_ptr<Clock> clock_;
  std::unique_ptr<LinkTrace> trace_;
  modComms comms_;
  bool commandRunning_ = false;
  bool closeRequested_ = false;
  bool writesUnderWay_ = false;          // from the first write frame of the correction to its last
  std::int16_t commandPort_ = 0;         // the port of the command under way
  std::array<bool, 2> choiceAtStart_{};  // OptionCom1 and OptionCom2 as the command found them
  bool keepingChoice_ = false;
  std::set<QAbstractButton*> pressedDuringCommand_;
  // The ports on which a correction was cut short by a failing line after its first write went
  // out, for as long as the window runs: the drive there may be left unlocked, so a frame-B drive
  // on that port is offered the correction again whatever its brake switch reads. A correction
  // that sends all four writes on that port clears it.
  std::set<std::int16_t> cutShortOn_;
};

}  // namespace rqn
