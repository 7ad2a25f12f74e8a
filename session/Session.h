#pragma once
// The commands beneath the window: the session runs every command (a refresh, the correction, a
// count of the ports, the search), says what it waits for and when it has waited long enough for
// a progress to show, stops it, decides what a close does while one runs, and keeps what is on
// show and what is remembered. It owns every link thread (LinkRun); the window owns none, and
// only renders what the session reports. Qt Core only: no widget, no serial port (the program
// hands it the parts a command's thread reaches the line with).
//
// One command at a time. Whatever a command's thread reports reaches the session on its own
// thread, through the command's LinkRun: what a run that the session has let go of still reports
// is dropped with it.

#include <QObject>
#include <QString>
#include <QThreadPool>
#include <QTimer>
#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "CodeTable.h"
#include "DriveCommands.h"
#include "DriveSearch.h"
#include "LinkParts.h"
#include "LinkTrace.h"
#include "Mailbox.h"
#include "OnShow.h"
#include "PendingOpenings.h"
#include "PortChoice.h"
#include "ReadDrive.h"
#include "Remembered.h"
#include "ServiceRecord.h"

namespace rqn {

class LinkRun;

// What a command came to, for a caller that reports it on its own (the command line).
struct CommandEnd {
  enum class Command { Refresh, Correction, Search } command = Command::Refresh;
  // What the service log keeps of it; none where the port did not open, or it was stopped first.
  std::optional<LogEntry> entry;
  std::optional<Told> told;  // what the user is told, where anything
  PortEntry port;            // the port it went to; number 0 where it found none
  bool stopped = false;
  bool portFailed = false;    // the port could not be opened, or its line failed
  bool driveRead = false;     // an RQN+ drive answered (the readout, or the one after the writes)
  std::optional<CorrectionOutcome> correction;
  SearchOutcome search;
};

// How the session reaches the line.
struct LinkSetup {
  // Makes a command's port instance, event pump and clock, on the command's own thread.
  MakeLinkParts make;
  // The same for each port of the search, which asks them all at once; `make` where empty.
  MakeLinkParts makeProbe;
  // How long the search waits for a port to open before it gives the port up.
  std::chrono::milliseconds searchOpenBound = kSearchOpenBound;
};

// The four code tables, filled once, in this order, before any link traffic; they never change
// after. Shared with the link's threads, which may outlive the session.
struct CodeTables {
  CodeTable ListPowerBoards;
  CodeTable ListLanguages;
  CodeTable ListFrequencies;
  CodeTable ListBrakeSwitch;
  ReadoutTables Tables() const {
    return {ListPowerBoards, ListLanguages, ListFrequencies, ListBrakeSwitch};
  }
};
CodeTable FillPowerBoards();
CodeTable FillLanguages();
CodeTable FillFrequencies();
CodeTable FillBrakeSwitch();

class Session final : public QObject {
  Q_OBJECT

 public:
  enum class Running { Nothing, Refresh, Correction, Search };

  // After this long a command that still waits shows what it waits for, with Cancel. A refresh
  // of a drive that answers is over in a tenth of it, so no progress flickers up then.
  static constexpr std::chrono::milliseconds kProgressDelay{500};
  // How long a stopped command may take to end (a wait ends within milliseconds) before the
  // session stops waiting for it: a port whose closing hangs holds back no window.
  static constexpr std::chrono::milliseconds kStopGrace{500};

  // `link` says how commands reach the line (Qt SerialPort in the program, scripted ports in
  // tests), and `trace` hears the conversation (none when null). `remembered` keeps the port each
  // button stands for, the corrections the drive did not confirm and the language from one run
  // to the next (in memory alone where null). Counts the ports at once.
  Session(LinkSetup link, std::shared_ptr<LinkTrace> trace, std::shared_ptr<Remembered> remembered,
          QObject* parent = nullptr);
  // Lets every command go; their threads close what they opened by themselves. Waits for what is
  // being remembered to be written.
  ~Session() override;

  // The ports.
  const ButtonPorts& Buttons() const { return buttons_; }
  // Which button is chosen: 0 for the first, 1 for the second.
  int ChosenButton() const { return chosen_; }
  // The user chose `button`: what was on show belongs to the other's port.
  void ChooseButton(int button);
  // Gives `port` to `button` and remembers it; where the other button stands for `port`, that
  // button is chosen instead, so that two buttons never stand for one port.
  void GivePort(int button, const PortEntry& port);
  // Counts the computer's serial ports afresh, on the link's thread; one count at a time.
  void CountPorts();

  // The commands; each is taken only while nothing else runs.
  // `named`, where given, is the port to use instead of what `button` stands for (the command
  // line's PORT: "COM3", "/dev/ttyUSB0").
  void Refresh(int button, std::optional<std::string> named = std::nullopt);
  void Correct(int button, std::optional<std::string> named = std::nullopt);
  // The search for `button`; where `choose` is false (the command line's --search), only what
  // each port gave is reported (ended): no port is given to a button, and nothing is read.
  void Search(int button, bool choose = true);
  // Reads the drive found on `port` for `button` (picked from the drives the search found).
  void ReadDriveOn(int button, const PortEntry& port);

  // Asks the command under way to stop (Cancel, Escape): a wait ends at once, an opening that
  // hangs in the system is left behind, and the correction's writes run to their end first.
  void Stop();
  // A close is asked for: true where the window may close now; else a command's writes run to
  // their end first, and closeReady follows (or, where the drive may be left unlocked, the
  // message that says so, and the window stays).
  bool AskClose();

  Running What() const { return running_; }
  bool Busy() const { return running_ != Running::Nothing; }
  // What the command waits for now, and on which port (number 0: the ports are being counted).
  CommandStage Stage() const { return stage_; }
  const PortEntry& StagePort() const { return stagePort_; }
  // The command waits for an opening of its port left from an earlier command.
  bool WaitsForEarlierOpening() const { return !earlierOpening_.empty(); }
  // The search under way, once its ports are counted; null otherwise.
  const SearchTally* SearchUnderWay() const { return tally_.get(); }

  // What is on show, and its copy for a service report.
  const OnShow& Shown() const { return shown_; }
  std::string CopyText() const;

  // The language chosen ("" for the system's), as remembered.
  QString LanguageChoice() const { return language_; }
  // Where the settings are kept, as the user is told it; empty where they are kept in memory.
  QString SettingsWhere() const;
  void ChooseLanguage(const QString& choice);

  // Keeps an entry for every readout and correction in `record`, saying it came from `source`
  // ("window", "command line"); none is kept where it is null.
  void KeepRecordIn(std::shared_ptr<ServiceRecord> record, std::string source);
  // The note the entries of this run's commands get instead of the record's standing one (the
  // command line's --note); empty: the standing note.
  void NoteEntriesWith(std::string note) { entryNote_ = std::move(note); }

 signals:
  // A command or the search has begun, or has ended.
  void busyChanged(bool busy);
  // What the command waits for has changed (Stage, StagePort, SearchUnderWay).
  void waitChanged();
  // The command has waited long enough for a progress to show (at once for the search).
  void progressDue();
  // What is on show has changed.
  void shownChanged();
  // What the user is to be told.
  void told(const rqn::Told& told);
  // The search found the drive on each of `drives`: the user picks one (ReadDriveOn).
  void drivesFound(int button, const std::vector<rqn::PortEntry>& drives);
  // The ports were counted, or a button was given a port.
  void portsChanged();
  // The session chose `button` (a drive found on the port it stands for).
  void buttonChosen(int button);
  // A close asked for meanwhile may go on now.
  void closeReady();
  // A command or the search has ended, and what it found is on show (a message included).
  void commandEnded();
  // What it came to, before it is shown.
  void ended(const rqn::CommandEnd& end);

 private:
  // A command as it runs on the link's thread (RunRefresh, RunCorrection).
  template <typename Result>
  using CommandOnLink = Result (*)(modComms&, const PortRequest&, const ReadoutTables&,
                                   const CommandNeeds&);
  // Starts `command` for `button` on a thread of the link's; its result reaches `resultEnded`.
  template <typename Result>
  void StartCommand(int button, CommandOnLink<Result> command,
                    void (Session::*resultEnded)(const Result&));
  void StartRefresh(int button);
  void StartCorrection(int button);
  void Begin(Running what, int button);
  void End();
  void Stage(CommandStage stage, const PortEntry& port);
  void StageReport(CommandStage stage, PortEntry port);
  // A command's result that found its port still opening from an earlier command: waits for
  // that opening to end, then runs the command again. False where it is not waiting.
  bool WaitForEarlierOpening(const CommandStart& start);
  void EarlierOpeningEnded(const std::string& device);
  void RefreshEnded(const RefreshResult& result);
  void CorrectionEnded(const CorrectionResult& result);
  // Forgets the command under way; its thread closes what it opened by itself.
  void Abandon();
  // After a command has ended: a close asked for goes on, else `after` is told.
  void Finish(const AfterCommand& after);
  void Show(const OnShow& shown);
  // The ports as the count `count` found them (counts are numbered as they start).
  void PortsCounted(const std::vector<PortEntry>& ports, std::uint64_t count);
  void StartSearchOn(const std::vector<PortEntry>& ports);
  void GiveUpOpenings();
  void SearchPortEnded(std::size_t i, PortProbe probe);
  void EndSearchIfDone();
  void SearchEnded();
  void DropSearch();
  // Gives the entry of a command that ended when, from what, and its note, and hands it to the
  // record.
  void Record(std::optional<LogEntry>& entry);
  // Writes `write` on the disk's thread; a failure is told.
  void Remember(std::function<std::optional<std::string>()> write);

  LinkSetup link_;
  std::shared_ptr<LinkTrace> trace_;
  std::shared_ptr<Remembered> remembered_;
  std::shared_ptr<const CodeTables> tables_;
  std::shared_ptr<PendingOpenings> openings_;
  // Reaches this session from another thread (an opening that ended, a write to the disk).
  std::shared_ptr<Mailbox> mail_;

  ButtonPorts buttons_;
  int chosen_ = 0;
  QString language_;
  OnShow shown_;

  Running running_ = Running::Nothing;
  int button_ = 0;  // the button the command runs for
  std::optional<std::string> named_;  // the port named for it, where one was
  bool choosing_ = true;              // the search gives the drive's port to the button
  CommandStage stage_ = CommandStage::Opening;
  PortEntry stagePort_;
  bool closeRequested_ = false;
  bool closeAllowed_ = false;  // the command ended, and the close asked for may go on
  bool askingClose_ = false;   // within AskClose
  // The command under way (a refresh, a correction, or the count that starts the search).
  LinkRun* run_ = nullptr;
  // The device whose earlier opening the command waits for; empty where it waits for none.
  std::string earlierOpening_;
  QTimer progressDelay_;
  QTimer stopGrace_;
  // The search under way: what each port gave, each port's run, and the race between its opening
  // and the bound.
  std::unique_ptr<SearchTally> tally_;
  std::vector<LinkRun*> probes_;
  std::vector<std::shared_ptr<OpeningRace>> races_;
  QTimer openBound_;
  // A count of the ports for the buttons, and whether another was asked for meanwhile.
  LinkRun* counting_ = nullptr;
  bool countAgain_ = false;
  // Counts numbered as they start; the newest one shown, and the command's own.
  std::uint64_t countsStarted_ = 0;
  std::uint64_t countShown_ = 0;
  std::uint64_t commandCount_ = 0;
  // Writes what is remembered, one at a time, off the window's thread.
  QThreadPool disk_;
  std::shared_ptr<ServiceRecord> record_;
  std::string recordSource_;
  std::string entryNote_;
};

}  // namespace rqn
