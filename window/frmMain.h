#pragma once
// The tool's one window: port choice, the refresh command, the product information readout and
// the brake switch correction. It never waits on a port: each command runs on a thread of the
// link's (LinkTask), and the window shows what it returns when it ends.

#include <QPointer>
#include <QSettings>
#include <QTimer>
#include <QWidget>
#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "CodeTable.h"
#include "DriveCommands.h"
#include "DriveSearch.h"
#include "InputHold.h"
#include "LinkParts.h"
#include "LinkTask.h"
#include "LinkTrace.h"
#include "PortButtons.h"
#include "ReadoutReport.h"
#include "RememberedCorrections.h"
#include "UiLanguage.h"

class QAction;
class QLabel;
class QMenu;
class QProgressDialog;
class QPushButton;
class QRadioButton;

namespace rqn {

class SearchRun;

// The object name of the message a command leaves for the user, by which it is found.
inline constexpr const char* kFailureMessageName = "failureMessage";
// The object names of the search's progress dialog, of the list to pick a drive from, and of the
// progress a command shows while it waits for a port.
inline constexpr const char* kSearchProgressName = "searchProgress";
inline constexpr const char* kDrivePickName = "drivePick";
inline constexpr const char* kCommandProgressName = "commandProgress";
// The caption of the message's button that searches for the drive.
inline constexpr const char* kSearchButtonText =
    QT_TRANSLATE_NOOP("rqn::frmMain", "Search for the drive");
// The object name of the context menu's "Language" submenu.
inline constexpr const char* kLanguageMenuName = "languageMenu";

// Put after each "!" of a message, so that a write text such as "!1>0000" is never broken over
// two lines after its "!": invisible, and passed over by screen readers.
inline constexpr char16_t kWordJoiner = u'\u2060';

// How the window reaches the line.
struct LinkSetup {
  // Makes a command's port instance, event pump and clock, on the command's own thread.
  MakeLinkParts make;
  // The same for each port of the search, which asks them all at once; `make` where empty.
  MakeLinkParts makeProbe;
  // How long the search waits for a port to open before it gives the port up.
  std::chrono::milliseconds searchOpenBound = kSearchOpenBound;
};

class frmMain : public QWidget {
  Q_OBJECT

 public:
  // `link` says how commands reach the line (Qt SerialPort in the program, scripted ports in
  // tests), and `trace` hears the conversation (none when null). `remembered` keeps the port each
  // button stands for and the corrections the drive did not confirm, from one run to the next
  // (nothing is remembered when null).
  explicit frmMain(LinkSetup link, std::unique_ptr<LinkTrace> trace = nullptr,
                   std::unique_ptr<QSettings> remembered = nullptr, QWidget* parent = nullptr);
  // Forgets a command under way: its thread closes what it opened by itself.
  ~frmMain() override;

  // The controls, by the names the system gives them.
  QRadioButton* OptionCom1;     // the port choice: COM1
  QRadioButton* OptionCom2;     // the port choice: COM2
  QPushButton* CommandRefresh;  // reads the drive
  QPushButton* CommandFix;      // the brake switch correction, offered by a readout
  QLabel* Label9;               // value: "RQN+ Frame " and the frame letter
  QLabel* Label1;               // value: the power rating and supply voltage
  QLabel* Label3;               // caption "Default Language:"
  QLabel* Language;             // value: the default language
  QLabel* Label4;               // caption "Default Frequency:"
  QLabel* Frequency;            // value: the default supply frequency
  QLabel* Label5;               // caption "Brake Switch:"
  QLabel* BrakeSwitch;          // value: whether the brake switch is fitted
  // Puts the readout on the clipboard as plain text (Ctrl+C, and the window's context menu);
  // offered while a drive's values are on show.
  QAction* CopyReadout;

  // The port each option button stands for, and their menus.
  PortButtons& PortChoices() { return *portButtons_; }
  // What is remembered of corrections the drive did not confirm.
  const CorrectionMemory& Corrections() const { return *corrections_; }

  // True while a command or the search runs; presses and port choices then take no action, from
  // whatever source (mouse, keys, a screen reader's actions: InputHold).
  bool CommandRunning() const { return commandRunning_; }

  // Twips to device-independent pixels at the screen's logical resolution.
  int TwipsX(int twips) const;
  int TwipsY(int twips) const;

 signals:
  // A command or the search has ended, and what it found is on show (a message included).
  void commandEnded();

 protected:
  void closeEvent(QCloseEvent* event) override;
  // The language was switched: every text anew.
  void changeEvent(QEvent* event) override;

 private:
  enum class Running { Nothing, Refresh, Correction, Search };

  void LayOut();
  // Every text of the window in the language on show, and the layout fitted to them.
  void Retranslate();
  void FitTexts();
  // The width `label`'s text needs.
  static int TextWidth(const QLabel* label);
  static int TextWidth(const QPushButton* button);
  // The context menu's "Language" submenu, and the switch to a language chosen from it.
  void AddLanguageMenu();
  void ChooseLanguage(const QString& choice);
  // The code tables' contents, for the window's load step (the members below, in this order).
  static CodeTable FillPowerBoards();
  static CodeTable FillLanguages();
  static CodeTable FillFrequencies();
  static CodeTable FillBrakeSwitch();

  void CommandRefresh_Click();
  void CommandFix_Click();
  void StartRefresh();
  void StartCorrection();
  // What a command tells its thread's stage reports by; they reach Stage on this thread.
  StageSink StageReports();
  void Stage(CommandStage stage, const PortEntry& port);
  void BeginCommand(Running what, Qt::CursorShape cursor);
  void EndCommand();
  void RefreshEnded(RefreshResult result);
  void CorrectionEnded(CorrectionResult result);
  // Asks the command under way to stop (Cancel, Escape, a close), and ends it at once where its
  // port's opening hangs; a command that is writing to the drive runs to its end first.
  void StopCommand();
  // Forgets the command under way; its thread closes what it opened by itself.
  void AbandonCommand();
  void ShowCommandProgress();

  // Shows a readout through the port `at`; clears the values where no RQN+ drive was read, so
  // that no other drive's values stay on show.
  void ShowReadout(const ReadoutResult& readout, const PortUsed& at);
  // The values' texts, in the language on show.
  void ShowValues(const ReadoutResult& readout);
  // What the fix button says it does (and why it is offered, after an unconfirmed correction).
  void DescribeFix();
  void ShowSearchProgress();
  void ClearReadout();
  // Copy readout is offered while values or a correction's record are on hand, and no command
  // runs.
  void OfferCopy();
  void CopyReadout_Triggered();

  // What a command tells the user; `offerSearch` where the drive may be on another port (the
  // port could not be opened, or no RQN+ drive answered there).
  struct Told {
    Message message;
    bool offerSearch = false;
  };
  // After a command has ended: closes the window where that was asked for, else tells `told`.
  void Finish(const std::optional<Told>& told, int button);

  // Counts the computer's serial ports on the link's thread; the count reaches `done` here.
  std::shared_ptr<LinkTask> StartCount(std::function<void(std::vector<PortEntry>)> done);
  // Counts them for the port buttons.
  void RecountPorts();
  // Tries every serial port for the drive, all at once, then gives the port it is on to option
  // button `button` and reads it.
  void RunSearch(int button);
  void StartSearchOn(const std::vector<PortEntry>& ports);
  void SearchEnded();
  void OfferDrives(int button, const std::vector<PortEntry>& drives);
  // Shows `text`; with a "Search for the drive" button, the default, that searches for option
  // button `searchFor` where it is given.
  void ShowFailure(const Message& message, std::optional<int> searchFor = std::nullopt);

  // The code tables, filled once in the window's load step, before it first shows and before
  // any link traffic, in this order; they never change after.
  const CodeTable ListPowerBoards = FillPowerBoards();
  const CodeTable ListLanguages = FillLanguages();
  const CodeTable ListFrequencies = FillFrequencies();
  const CodeTable ListBrakeSwitch = FillBrakeSwitch();

  LinkSetup link_;
  std::shared_ptr<LinkTrace> trace_;
  std::unique_ptr<QSettings> remembered_;
  std::shared_ptr<RememberedCorrections> corrections_;
  struct TableCopies;
  std::shared_ptr<const TableCopies> tableCopies_;

  bool commandRunning_ = false;
  Running running_ = Running::Nothing;
  bool closeRequested_ = false;
  bool closing_ = false;  // within closeEvent
  // The command under way, where it runs on one thread (a refresh, a correction), and what it
  // waits for now. Its stage reports carry its serial number; a dropped command's are ignored.
  std::shared_ptr<LinkTask> task_;
  int commandSerial_ = 0;
  CommandStage stage_ = CommandStage::Opening;
  PortEntry stagePort_;
  int commandButton_ = 0;
  // After a moment, a command that still waits shows what for, with Cancel.
  QTimer progressDelay_;
  QPointer<QProgressDialog> progress_;
  // How long a stopped command may take to end before the window stops waiting for it.
  QTimer stopGrace_;
  // The search under way, its dialog, and the button it searches for.
  QPointer<SearchRun> search_;
  QPointer<QProgressDialog> searchDialog_;
  int searchButton_ = 0;
  // A count of the ports under way, for the buttons, and whether another was asked for meanwhile.
  std::shared_ptr<LinkTask> counting_;
  bool countAgain_ = false;

  PortButtons* portButtons_ = nullptr;
  UiLanguage* language_ = nullptr;
  QMenu* languageMenu_ = nullptr;
  QAction* systemLanguage_ = nullptr;
  // What is on show, kept to be told anew in another language: the readout, and the earlier
  // correction the drive did not confirm that the fix button offers to run again.
  std::optional<ReadoutResult> shownReadout_;
  std::optional<UnconfirmedCorrection> earlierCorrection_;
  // Where and when the values on show were read, and what the drive did not give; empty while
  // none are on show.
  std::string readFrom_;
  std::string readAt_;
  std::vector<std::string> unread_;
  // The last correction through the chosen port, for a service report (Copy readout), and what
  // the brake switch read when the correction under way was asked for.
  std::optional<CorrectionRecord> lastCorrection_;
  std::string brakeSwitchBefore_;
  InputHold* hold_ = nullptr;  // the controls' stillness during a command
  // Reports posted from a link thread check it on this thread: false once the window is gone.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace rqn
