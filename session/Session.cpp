#include "Session.h"

#include <QCoreApplication>

#include "BuiltInTables.h"
#include "LinkRun.h"
#include "Translate.h"

namespace rqn {

CodeTable FillPowerBoards() { return Filled(PowerBoardTexts()); }
CodeTable FillLanguages() { return Filled(LanguageTexts()); }
CodeTable FillFrequencies() { return Filled(FrequencyTexts()); }
CodeTable FillBrakeSwitch() { return Filled(BrakeSwitchTexts()); }

namespace {

// In the order the load step fills them.
std::shared_ptr<const CodeTables> FillCodeTables() {
  auto tables = std::make_shared<CodeTables>();
  tables->ListPowerBoards = FillPowerBoards();
  tables->ListLanguages = FillLanguages();
  tables->ListFrequencies = FillFrequencies();
  tables->ListBrakeSwitch = FillBrakeSwitch();
  return tables;
}

}  // namespace

Session::Session(LinkSetup link, std::shared_ptr<LinkTrace> trace,
                 std::shared_ptr<Remembered> remembered, QObject* parent)
    : QObject(parent),
      link_(std::move(link)),
      trace_(std::move(trace)),
      remembered_(remembered ? std::move(remembered) : std::make_shared<Remembered>()),
      tables_(FillCodeTables()),
      openings_(std::make_shared<PendingOpenings>()),
      mail_(std::make_shared<Mailbox>(this)) {
  if (!link_.makeProbe) link_.makeProbe = link_.make;
  const Remembered::Recalled recalled = remembered_->Recall();
  buttons_ = ButtonPorts(recalled.buttons);
  language_ = recalled.language;
  // An opening left behind by an earlier command has returned, on its own thread.
  openings_->OnEnded([mail = mail_, this](const std::string& device) {
    mail->Post([this, device] { EarlierOpeningEnded(device); });
  });
  disk_.setMaxThreadCount(1);
  progressDelay_.setSingleShot(true);
  connect(&progressDelay_, &QTimer::timeout, this, [this] {
    if (running_ == Running::Refresh || running_ == Running::Correction) emit progressDue();
  });
  stopGrace_.setSingleShot(true);
  connect(&stopGrace_, &QTimer::timeout, this, &Session::Abandon);
  openBound_.setSingleShot(true);
  connect(&openBound_, &QTimer::timeout, this, &Session::GiveUpOpenings);
  CountPorts();
}

Session::~Session() {
  mail_->Close();
  // The runs are children of the session: they stop and let go of their threads with it.
  openings_->OnEnded({});
  disk_.waitForDone();
}

QString Session::SettingsWhere() const { return remembered_ ? remembered_->Where() : QString(); }

void Session::ChooseButton(int button) {
  if (Busy() || button == chosen_) return;
  chosen_ = button;
  Show(ForAnotherPort());  // a readout belongs to its port
}

void Session::GivePort(int button, const PortEntry& port) {
  const std::optional<int> standing = buttons_.ButtonFor(port);
  if (standing && *standing != button) {
    // The other button stands for it already: that one is chosen, and both keep their ports.
    if (*standing != chosen_) Show(ForAnotherPort());
    chosen_ = *standing;
    emit buttonChosen(chosen_);
    return;
  }
  const PortChoice choice = buttons_.Choose(button, port);
  std::shared_ptr<Remembered> remembered = remembered_;
  Remember([remembered, button, choice] { return remembered->RememberPort(button, choice); });
  chosen_ = button;
  Show(ForAnotherPort());
  emit portsChanged();
  emit buttonChosen(button);
}

void Session::ChooseLanguage(const QString& choice) {
  language_ = choice;
  std::shared_ptr<Remembered> remembered = remembered_;
  Remember([remembered, choice] { return remembered->RememberLanguage(choice); });
}

void Session::Remember(std::function<std::optional<std::string>()> write) {
  disk_.start([write = std::move(write), mail = mail_, this] {
    const std::optional<std::string> failure = write();
    if (!failure) return;
    mail->Post([this, failure] {
      emit told(Told{{Fill(Translate("Session",
                                     "The tool could not remember your choice for its next "
                                     "start: %1"),
                           {*failure}),
                      {}},
                     false,
                     chosen_});
    });
  });
}

void Session::CountPorts() {
  // One count at a time; one asked for meanwhile follows it, as the one under way may have
  // counted before an adapter was plugged in.
  if (counting_ != nullptr) {
    countAgain_ = true;
    return;
  }
  const std::uint64_t count = ++countsStarted_;
  counting_ = LinkRun::Start<std::vector<PortEntry>>(
      this, link_.make, trace_, [](modComms& link, const Post&) { return link.Ports(); },
      [this, count](std::vector<PortEntry> ports) {
        counting_->LetGo();
        counting_ = nullptr;
        PortsCounted(ports, count);
        if (countAgain_) {
          countAgain_ = false;
          CountPorts();
        }
      });
}

void Session::PortsCounted(const std::vector<PortEntry>& ports, std::uint64_t count) {
  // Counts can end out of order (one for the buttons, one inside a command): an older count
  // never undoes a newer one.
  if (count < countShown_) return;
  countShown_ = count;
  // During a command the choice holds; what the command reads is shown at its end.
  if (buttons_.SetPorts(ports, chosen_) && !Busy()) Show(ForAnotherPort());
  emit portsChanged();
}

void Session::Show(const OnShow& shown) {
  if (shown == shown_) return;
  shown_ = shown;
  emit shownChanged();
}

std::string Session::CopyText() const { return rqn::CopyText(shown_, RQN_VERSION); }

void Session::Begin(Running what, int button) {
  running_ = what;
  button_ = button;
  stage_ = CommandStage::Opening;
  stagePort_ = {};
  earlierOpening_.clear();
  emit busyChanged(true);
  if (what == Running::Search) {
    emit progressDue();  // the search shows its progress at once
  } else {
    progressDelay_.start(kProgressDelay);
  }
}

void Session::End() {
  progressDelay_.stop();
  stopGrace_.stop();
  if (run_ != nullptr) {
    run_->LetGo();
    run_ = nullptr;
  }
  earlierOpening_.clear();
  running_ = Running::Nothing;
  emit busyChanged(false);
}

void Session::Refresh(int button, std::optional<std::string> named) {
  if (Busy()) return;
  Begin(Running::Refresh, button);
  named_ = std::move(named);
  StartRefresh(button);
}

void Session::Correct(int button, std::optional<std::string> named) {
  if (Busy()) return;
  Begin(Running::Correction, button);
  named_ = std::move(named);
  StartCorrection(button);
}

void Session::StageReport(CommandStage stage, PortEntry port) {
  if (running_ == Running::Refresh || running_ == Running::Correction) Stage(stage, port);
}

void Session::Stage(CommandStage stage, const PortEntry& port) {
  stage_ = stage;
  stagePort_ = port;
  emit waitChanged();
}

template <typename Result>
void Session::StartCommand(int button, CommandOnLink<Result> command,
                           void (Session::*resultEnded)(const Result&)) {
  PortRequest request = buttons_.Request(button);
  request.named = named_;
  commandCount_ = ++countsStarted_;  // the command counts the ports as it opens
  std::shared_ptr<const CodeTables> tables = tables_;
  std::shared_ptr<PendingOpenings> openings = openings_;
  std::shared_ptr<Remembered> memory = remembered_;
  run_ = LinkRun::Start<Result>(
      this, link_.make, trace_,
      [this, command, request, tables, openings, memory](modComms& link, const Post& post) {
        const CommandNeeds needs{openings.get(), memory.get(),
                                 [this, &post](CommandStage stage, const PortEntry& port) {
                                   post([this, stage, port] { StageReport(stage, port); });
                                 }};
        return command(link, request, tables->Tables(), needs);
      },
      [this, resultEnded](Result result) { (this->*resultEnded)(result); });
}

void Session::StartRefresh(int button) {
  StartCommand<RefreshResult>(button, RunRefresh, &Session::RefreshEnded);
}

void Session::StartCorrection(int button) {
  StartCommand<CorrectionResult>(button, RunCorrection, &Session::CorrectionEnded);
}

bool Session::WaitForEarlierOpening(const CommandStart& start) {
  if (start.stillOpening.empty() || closeRequested_) return false;
  if (run_ != nullptr) {
    run_->LetGo();
    run_ = nullptr;
  }
  earlierOpening_ = start.stillOpening;
  if (!openings_->Pending(earlierOpening_)) {
    EarlierOpeningEnded(earlierOpening_);  // it ended just now
    return true;
  }
  // Said at once: the user may rather choose another port than wait.
  progressDelay_.stop();
  Stage(CommandStage::Opening, start.at.port);
  emit progressDue();
  return true;
}

void Session::EarlierOpeningEnded(const std::string& device) {
  if (earlierOpening_.empty() || device != earlierOpening_) return;
  earlierOpening_.clear();
  if (running_ == Running::Refresh) StartRefresh(button_);
  if (running_ == Running::Correction) StartCorrection(button_);
}

void Session::RefreshEnded(const RefreshResult& result) {
  if (WaitForEarlierOpening(result)) return;
  End();
  if (result.at.counted) PortsCounted(result.at.ports, commandCount_);
  std::optional<LogEntry> entry = EntryOfRefresh(result);
  const AfterCommand after = AfterRefresh(shown_, result, button_, Timestamp());
  Record(entry);
  CommandEnd end;
  end.command = CommandEnd::Command::Refresh;
  end.port = result.at.port;
  end.entry = entry;
  end.told = after.told;
  end.stopped = result.stopped;
  end.portFailed = result.failure.has_value() || !result.readout.lineFailure.empty();
  end.driveRead = !result.stopped && !result.failure && result.readout.Shown();
  emit ended(end);
  Finish(after);
}

void Session::CorrectionEnded(const CorrectionResult& result) {
  if (WaitForEarlierOpening(result)) return;
  End();
  if (result.at.counted) PortsCounted(result.at.ports, commandCount_);
  std::optional<LogEntry> entry =
      EntryOfCorrection(result, shown_.readout ? shown_.readout->brakeSwitch : std::string());
  const AfterCommand after = AfterCorrection(shown_, result, button_, Timestamp());
  Record(entry);
  CommandEnd end;
  end.command = CommandEnd::Command::Correction;
  end.port = result.at.port;
  end.entry = entry;
  end.told = after.told;
  end.stopped = result.stopped;
  end.portFailed = result.failure.has_value() ||
                   (result.outcome.failure && result.outcome.WritesSent() == 0);
  end.driveRead = result.readout && result.readout->Shown();
  if (!result.failure) end.correction = result.outcome;
  emit ended(end);
  Finish(after);
}

void Session::KeepRecordIn(std::shared_ptr<ServiceRecord> record, std::string source) {
  record_ = std::move(record);
  recordSource_ = std::move(source);
}

void Session::Record(std::optional<LogEntry>& entry) {
  if (!entry) return;
  entry->at = LogTimestamp();
  entry->toolVersion = RQN_VERSION;
  entry->source = recordSource_;
  if (!record_) return;
  entry->note = entryNote_.empty() ? record_->StandingNote() : entryNote_;
  record_->Append(*entry);
}

void Session::Finish(const AfterCommand& after) {
  // Shown anew after every command, whether or not it changed.
  shown_ = after.shown;
  emit shownChanged();
  // The only place the user learns that the drive may be left unlocked: the window stays for it,
  // whenever a close was asked.
  const bool close = closeRequested_ && !after.keepWindow;
  closeRequested_ = false;
  if (close) {
    closeAllowed_ = true;
    // Inside AskClose the close under way goes on by itself.
    if (!askingClose_) emit closeReady();
  } else if (after.told) {
    emit told(*after.told);
  }
  emit commandEnded();
}

void Session::Stop() {
  switch (running_) {
    case Running::Nothing:
      return;
    case Running::Search:
      if (tally_) {
        tally_->Cancel();
        EndSearchIfDone();  // ends the search at once
      } else {
        Abandon();  // its ports were still being counted
      }
      return;
    case Running::Refresh:
    case Running::Correction:
      break;
  }
  if (run_ == nullptr) {
    Abandon();  // it waits for an earlier opening, on no thread of its own
    return;
  }
  // A correction whose writes have begun runs them to its end, and then tells what the drive
  // made of them: a drive that may be left unlocked is never kept quiet.
  if (run_->Stop()) {
    emit progressDue();  // the progress says the writes run to their end
    return;
  }
  // An opening that hangs in the system cannot be cut short: the session leaves it behind, and
  // the command's thread closes the port unused when the opening returns. Any other wait ends
  // within milliseconds, and the command then closes its port; a closing that hangs is not
  // waited for beyond a moment.
  if (stage_ == CommandStage::Opening) {
    Abandon();
  } else {
    stopGrace_.start(kStopGrace);
  }
}

void Session::Abandon() {
  const Running what = running_;
  if (what == Running::Nothing) return;
  if (what == Running::Search) DropSearch();
  End();
  AfterCommand after;
  // Nothing was read on the port: values on show came from another opening.
  after.shown = what == Running::Refresh ? AfterStoppedRefresh(shown_) : shown_;
  Finish(after);
}

bool Session::AskClose() {
  if (!Busy()) return true;
  closeRequested_ = true;
  closeAllowed_ = false;
  askingClose_ = true;
  Stop();
  askingClose_ = false;
  // Ended at once (an opening left behind, the search cancelled), or closeReady follows.
  return !Busy() && closeAllowed_;
}

void Session::Search(int button, bool choose) {
  if (Busy()) return;
  Begin(Running::Search, button);
  choosing_ = choose;
  // The ports are counted on the link's thread too, then all asked at once.
  const std::uint64_t count = ++countsStarted_;
  run_ = LinkRun::Start<std::vector<PortEntry>>(
      this, link_.make, trace_, [](modComms& link, const Post&) { return link.Ports(); },
      [this, count](std::vector<PortEntry> ports) {
        if (running_ != Running::Search || run_ == nullptr) return;
        run_->LetGo();
        run_ = nullptr;
        PortsCounted(ports, count);
        StartSearchOn(ports);
      });
}

void Session::StartSearchOn(const std::vector<PortEntry>& ports) {
  DropSearch();  // nothing of an earlier search is counted in this one
  tally_ = std::make_unique<SearchTally>(ports);
  for (std::size_t i = 0; i < ports.size(); ++i) {
    const PortEntry port = ports[i];
    auto race = std::make_shared<OpeningRace>();
    races_.push_back(race);
    std::shared_ptr<PendingOpenings> openings = openings_;
    probes_.push_back(LinkRun::Start<PortProbe>(
        this, link_.makeProbe, trace_,
        [this, i, port, race, openings](modComms& link, const Post& post) {
          return ProbePort(link, port, openings.get(), race.get(), [this, i, &post] {
            post([this, i] {
              if (!tally_) return;
              tally_->Opened(i);
              emit waitChanged();
            });
          });
        },
        [this, i](PortProbe probe) { SearchPortEnded(i, std::move(probe)); }));
  }
  openBound_.start(link_.searchOpenBound);
  emit waitChanged();
  // A computer without serial ports has ended its search at once; told once the caller listens.
  QMetaObject::invokeMethod(this, &Session::EndSearchIfDone, Qt::QueuedConnection);
}

void Session::SearchPortEnded(std::size_t i, PortProbe probe) {
  if (!tally_) return;
  tally_->Ended(i, std::move(probe));
  emit waitChanged();
  EndSearchIfDone();
}

void Session::GiveUpOpenings() {
  if (!tally_) return;
  const std::vector<std::size_t> givenUp =
      tally_->GiveUpOpenings([this](std::size_t i) { return races_.at(i)->GiveUp(); });
  for (std::size_t i : givenUp) {
    // Its opening goes on in the system; when it returns, the port is closed unused.
    probes_.at(i)->LetGo();
    probes_.at(i) = nullptr;
  }
  emit waitChanged();
  EndSearchIfDone();
}

void Session::EndSearchIfDone() {
  if (running_ != Running::Search || !tally_ || !tally_->Done()) return;
  SearchEnded();
}

void Session::DropSearch() {
  openBound_.stop();
  // Each stops, and closes what it opened by itself.
  for (LinkRun* probe : probes_) {
    if (probe != nullptr) probe->LetGo();
  }
  probes_.clear();
  races_.clear();
  tally_.reset();
}

void Session::SearchEnded() {
  const SearchOutcome outcome = tally_->Outcome();
  const int button = button_;
  DropSearch();
  End();
  if (closeRequested_ || outcome.cancelled) {  // a cancel is the user's own doing: nothing to tell
    Finish({shown_, std::nullopt, false});
    return;
  }
  CommandEnd end;
  end.command = CommandEnd::Command::Search;
  end.search = outcome;
  end.told = AfterSearch(outcome, button);
  emit ended(end);
  const std::vector<PortEntry> drives = outcome.Drives();
  if (!choosing_) {
    Finish({shown_, std::nullopt, false});  // the caller reports what each port gave
  } else if (drives.empty()) {
    Finish({shown_, AfterSearch(outcome, button), false});
  } else if (drives.size() == 1) {
    ReadDriveOn(button, drives.front());  // its own end follows
  } else {
    emit drivesFound(button, drives);
    emit commandEnded();
  }
}

void Session::ReadDriveOn(int button, const PortEntry& port) {
  if (Busy()) return;
  GivePort(button, port);
  Refresh(chosen_);
}

}  // namespace rqn
