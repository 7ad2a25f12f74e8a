#include "frmMain.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QDateTime>
#include <QInputDialog>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QProgressBar>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QStyle>

#include "AppIcon.h"
#include "BuiltInTables.h"
#include "CorrectionReport.h"
#include "Readout.h"
#include "SearchRun.h"
#include "WindowFonts.h"

namespace rqn {

namespace {

// 1440 twips to the inch.
constexpr double kTwipsPerInch = 1440.0;

// The client area and every control's place, in twips.
constexpr int kClientWidth = 5145;
constexpr int kClientHeight = 3435;

struct Place {
  int left, top, width, height;
};

constexpr Place kOptionCom1{240, 120, 855, 255};
constexpr Place kOptionCom2{240, 360, 855, 255};
constexpr Place kCommandRefresh{2160, 240, 975, 375};
constexpr Place kLabel9{240, 840, 4815, 375};
constexpr Place kLabel1{240, 1200, 4695, 375};
constexpr Place kLabel3{240, 1680, 1815, 375};
constexpr Place kLanguage{2160, 1680, 4695, 375};
constexpr Place kLabel4{240, 2040, 1815, 375};
constexpr Place kFrequency{2160, 2040, 4695, 375};
constexpr Place kLabel5{240, 2400, 1815, 375};
constexpr Place kBrakeSwitch{2160, 2400, 4695, 375};
constexpr Place kCommandFix{360, 2880, 4455, 375};

// `p` in pixels at `window`'s logical resolution.
void PlaceIn(const frmMain& window, QWidget* w, const Place& p) {
  w->setGeometry(window.TwipsX(p.left), window.TwipsY(p.top), window.TwipsX(p.width),
                 window.TwipsY(p.height));
}

constexpr double kValueFontPoints = 15.75;
constexpr double kCaptionFontPoints = 9.75;
// The window's own default font, which the buttons and option buttons use.
constexpr double kWindowFontPoints = 8.25;

const QColor kFixRed(255, 0, 0);

// The room kept between a caption and its value, and after a value at the window's edge, where a
// translation needs more than the layout gives.
constexpr int kCaptionGap = 105;
// A pixel for the last glyph's overhang beyond its advance.
constexpr int kLabelSlack = 1;

// What the fix button's screen-reader description says it does.
QString FixDescription() {
  return frmMain::tr(
      "Writes the brake switch parameter DB back to Fitted on the drive, between the drive's "
      "unlock and lock commands, then reads the drive again.");
}

// "Courier New", or a fixed-pitch face that stands in for it (WindowFonts.h).
QFont ValueFont() {
  QFont font;
  font.setFamilies(ValueFontFamilies());
  font.setStyleHint(QFont::TypeWriter);
  font.setPointSizeF(kValueFontPoints);
  return font;
}

// "MS Sans Serif", or the sans-serif dialog font that stands in for it (WindowFonts.h).
QFont SansSerifFont(double points) {
  QFont font;
  font.setFamilies(SansSerifFontFamilies());
  font.setStyleHint(QFont::SansSerif);
  font.setPointSizeF(points);
  return font;
}

}  // namespace

// The window's code tables, copied once for the commands' threads: a command that the window has
// dropped may outlive it.
struct frmMain::TableCopies {
  CodeTable powerBoards, languages, frequencies, brakeSwitch;
  ReadoutTables Tables() const { return {powerBoards, languages, frequencies, brakeSwitch}; }
};

frmMain::frmMain(LinkSetup link, std::unique_ptr<LinkTrace> trace,
                 std::unique_ptr<QSettings> remembered, QWidget* parent)
    : QWidget(parent),
      link_(std::move(link)),
      trace_(std::move(trace)),
      remembered_(std::move(remembered)),
      corrections_(std::make_shared<RememberedCorrections>(remembered_.get())),
      tableCopies_(std::make_shared<const TableCopies>(
          TableCopies{ListPowerBoards, ListLanguages, ListFrequencies, ListBrakeSwitch})) {
  if (!link_.makeProbe) link_.makeProbe = link_.make;
  progressDelay_.setSingleShot(true);
  connect(&progressDelay_, &QTimer::timeout, this, &frmMain::ShowCommandProgress);
  stopGrace_.setSingleShot(true);
  connect(&stopGrace_, &QTimer::timeout, this, &frmMain::AbandonCommand);
  // The language chosen last time, or the system's: before the first text is set.
  language_ = new UiLanguage(this);
  language_->Apply(remembered_ ? RememberedLanguageChoice(*remembered_)
                               : QString::fromLatin1(kSystemLanguage));
  LayOut();
}

frmMain::~frmMain() {
  *alive_ = false;
  for (const std::shared_ptr<LinkTask>& task : {task_, counting_}) {
    if (!task) continue;
    task->Stop();
    task->Drop();
  }
  delete search_;
  if (commandRunning_) QApplication::restoreOverrideCursor();
}

int frmMain::TwipsX(int twips) const { return qRound(twips * logicalDpiX() / kTwipsPerInch); }
int frmMain::TwipsY(int twips) const { return qRound(twips * logicalDpiY() / kTwipsPerInch); }

void frmMain::LayOut() {
  setWindowTitle(QStringLiteral("RQN+ Product Info (v1.1)"));
  setWindowIcon(AppIcon());
  setFixedSize(TwipsX(kClientWidth), TwipsY(kClientHeight));
  setAutoFillBackground(true);
  setFont(SansSerifFont(kWindowFontPoints));

  auto place = [this](QWidget* w, const Place& p) { PlaceIn(*this, w, p); };
  // Labels are opaque over the window background, in the button-text colour, text at top left.
  auto label = [&](const QString& caption, const Place& p, const QFont& font) {
    auto* l = new QLabel(caption, this);
    l->setFont(font);
    l->setAutoFillBackground(true);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QPalette palette = l->palette();
    palette.setColor(QPalette::WindowText, palette.color(QPalette::ButtonText));
    l->setPalette(palette);
    place(l, p);
    return l;
  };
  auto button = [&](const QString& caption, const Place& p) {
    auto* b = new QPushButton(caption, this);
    b->setAutoDefault(false);
    place(b, p);
    return b;
  };
  auto option = [&](const QString& caption, const Place& p) {
    auto* o = new QRadioButton(caption, this);
    place(o, p);
    return o;
  };

  OptionCom1 = option(QStringLiteral("COM1"), kOptionCom1);
  OptionCom2 = option(QStringLiteral("COM2"), kOptionCom2);
  CommandRefresh = button(QString(), kCommandRefresh);
  Label9 = label(QString(), kLabel9, ValueFont());
  Label1 = label(QString(), kLabel1, ValueFont());
  Label3 = label(QString(), kLabel3, SansSerifFont(kCaptionFontPoints));
  Language = label(QString(), kLanguage, ValueFont());
  Label4 = label(QString(), kLabel4, SansSerifFont(kCaptionFontPoints));
  Frequency = label(QString(), kFrequency, ValueFont());
  Label5 = label(QString(), kLabel5, SansSerifFont(kCaptionFontPoints));
  BrakeSwitch = label(QString(), kBrakeSwitch, ValueFont());
  CommandFix = button(QString(), kCommandFix);
  CommandFix->hide();

  // For a screen reader: each value label keeps the value as its name, and says what it is by
  // its caption label (a labelled-by relation) or by a description. Nothing visible changes: no
  // caption gets an access key.
  Label3->setBuddy(Language);
  Label4->setBuddy(Frequency);
  Label5->setBuddy(BrakeSwitch);
  // The values can be selected with the mouse, for a report; the keyboard's focus stays with the
  // controls.
  for (QLabel* value : {Label9, Label1, Language, Frequency, BrakeSwitch}) {
    value->setTextInteractionFlags(Qt::TextSelectableByMouse);
    value->setFocusPolicy(Qt::NoFocus);
  }
  CopyReadout = new QAction(this);
  CopyReadout->setShortcut(QKeySequence::Copy);
  CopyReadout->setEnabled(false);
  addAction(CopyReadout);
  setContextMenuPolicy(Qt::ActionsContextMenu);
  connect(CopyReadout, &QAction::triggered, this, &frmMain::CopyReadout_Triggered);
  AddLanguageMenu();

  setTabOrder(OptionCom1, OptionCom2);
  setTabOrder(OptionCom2, CommandRefresh);
  setTabOrder(CommandRefresh, CommandFix);
  // The first control in the tab order takes the focus at first show, and with it the choice.
  OptionCom1->setChecked(true);
  OptionCom1->setFocus();

  connect(CommandRefresh, &QPushButton::clicked, this, &frmMain::CommandRefresh_Click);
  connect(CommandFix, &QPushButton::clicked, this, &frmMain::CommandFix_Click);
  hold_ = new InputHold({OptionCom1, OptionCom2}, {CommandRefresh, CommandFix}, this);
  // After the hold, so that its event filter sees the buttons' keys first.
  portButtons_ = new PortButtons(
      {OptionCom1, OptionCom2}, [this] { RecountPorts(); }, [this] { return commandRunning_; },
      remembered_.get(), this);
  connect(portButtons_, &PortButtons::searchRequested, this, &frmMain::RunSearch);
  // A readout belongs to its port: no value read on one port ever stands beside another port
  // chosen, and the fix is never offered for a drive not on show. (During a command the choice
  // is held; what the command reads is shown at its end.)
  connect(portButtons_, &PortButtons::choiceChanged, this, [this] {
    if (commandRunning_) return;
    lastCorrection_.reset();  // it was another port's
    ClearReadout();
  });
  Retranslate();
}

void frmMain::AddLanguageMenu() {
  // "System language", then each language named in itself, whatever the language on show.
  languageMenu_ = new QMenu(this);
  auto* group = new QActionGroup(languageMenu_);
  auto add = [&](const QString& choice, const QString& name) {
    QAction* action = languageMenu_->addAction(name);
    action->setCheckable(true);
    action->setChecked(choice == language_->Choice());
    group->addAction(action);
    connect(action, &QAction::triggered, this, [this, choice] { ChooseLanguage(choice); });
    return action;
  };
  systemLanguage_ = add(QString::fromLatin1(kSystemLanguage), QString());
  languageMenu_->addSeparator();
  for (const LanguageOffered& language : kLanguagesOffered) {
    add(QString::fromLatin1(language.code), QString::fromUtf8(language.nameInItself));
  }
  QAction* submenu = languageMenu_->menuAction();
  submenu->setObjectName(QString::fromLatin1(kLanguageMenuName));
  addAction(submenu);
}

void frmMain::ChooseLanguage(const QString& choice) {
  if (remembered_ != nullptr) RememberLanguageChoice(*remembered_, choice);
  language_->Apply(choice);  // every window gets its LanguageChange; the group checks the entry
}

void frmMain::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LanguageChange) Retranslate();
  QWidget::changeEvent(event);
}

void frmMain::Retranslate() {
  CommandRefresh->setText(tr("Refresh"));
  Label3->setText(tr("Default Language:"));
  Label4->setText(tr("Default Frequency:"));
  Label5->setText(tr("Brake Switch:"));
  CommandFix->setText(tr("Brake Switch Always Fitted on Frame B. Press to Fix"));
  CopyReadout->setText(tr("Copy readout"));
  languageMenu_->setTitle(tr("Language"));
  systemLanguage_->setText(tr("System language"));
  Label9->setAccessibleDescription(tr("Frame"));
  Label1->setAccessibleDescription(tr("Power rating"));
  portButtons_->Retranslate();
  if (shownReadout_) {
    ShowValues(*shownReadout_);
  } else {
    DescribeFix();
  }
  if (progress_ != nullptr) Stage(stage_, stagePort_);
  if (searchDialog_ != nullptr) {
    searchDialog_->setWindowTitle(tr("Search for the drive"));
    searchDialog_->setAccessibleName(searchDialog_->windowTitle());
    ShowSearchProgress();
  }
  FitTexts();
}

void frmMain::FitTexts() {
  // Each control at its place, then grown where its text in the language on show needs more
  // room: English fits as laid out, so English keeps the layout exactly.
  for (const auto& [w, p] : {std::pair<QWidget*, Place>{CommandRefresh, kCommandRefresh},
                             {Label3, kLabel3},
                             {Language, kLanguage},
                             {Label4, kLabel4},
                             {Frequency, kFrequency},
                             {Label5, kLabel5},
                             {BrakeSwitch, kBrakeSwitch},
                             {CommandFix, kCommandFix},
                             {Label9, kLabel9},
                             {Label1, kLabel1}}) {
    PlaceIn(*this, w, p);
  }
  const int gap = TwipsX(kCaptionGap);
  int right = TwipsX(kClientWidth);
  auto widen = [](QWidget* w, int width) {
    if (width > w->width()) w->resize(width, w->height());
  };
  // Refresh grows to the right, into free space.
  widen(CommandRefresh, TextWidth(CommandRefresh));
  // The captions grow to the right; where one needs more than there is before the values, the
  // values move right with it.
  int captionWidth = Label3->width();
  for (QLabel* caption : {Label3, Label4, Label5}) {
    captionWidth = std::max(captionWidth, TextWidth(caption));
  }
  if (captionWidth > Label3->width()) {
    const int valueLeft = std::max(Language->x(), Label3->x() + captionWidth + gap);
    for (QLabel* caption : {Label3, Label4, Label5}) widen(caption, captionWidth);
    for (QLabel* value : {Language, Frequency, BrakeSwitch}) value->move(valueLeft, value->y());
  }
  // The values are boxes wider than the window; the window grows where a value would be cut.
  for (QLabel* value : {Label9, Label1, Language, Frequency, BrakeSwitch}) {
    right = std::max(right, value->x() + TextWidth(value) + gap);
  }
  // The fix button stays centred, and may take the whole width but a margin at each side.
  const int margin = TwipsX(kOptionCom1.left);
  const int fixWidth = std::max(CommandFix->width(), TextWidth(CommandFix));
  right = std::max({right, fixWidth + 2 * margin, CommandRefresh->geometry().right() + margin});
  if (fixWidth > CommandFix->width()) {
    CommandFix->setGeometry((right - fixWidth) / 2, CommandFix->y(), fixWidth,
                            CommandFix->height());
  }
  setFixedSize(right, TwipsY(kClientHeight));
}

int frmMain::TextWidth(const QLabel* label) {
  // A label's text with the margins QLabel keeps around it.
  return label->fontMetrics().horizontalAdvance(label->text()) + 2 * label->margin() +
         2 * label->frameWidth() + kLabelSlack;
}

int frmMain::TextWidth(const QPushButton* button) {
  // The caption with the style's margin and frame at each side (the style's minimum width for a
  // button does not count: a short caption fits its box as laid out).
  const QStyle* style = button->style();
  return button->fontMetrics().horizontalAdvance(button->text()) +
         2 * (style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button) +
              style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, button));
}

CodeTable frmMain::FillPowerBoards() { return Filled(PowerBoardTexts()); }
CodeTable frmMain::FillLanguages() { return Filled(LanguageTexts()); }
CodeTable frmMain::FillFrequencies() { return Filled(FrequencyTexts()); }
CodeTable frmMain::FillBrakeSwitch() { return Filled(BrakeSwitchTexts()); }

namespace {

// After this long a command that still waits shows what it waits for, with Cancel. A refresh of
// a drive that answers is over in a tenth of it, so the dialog never flickers up then.
constexpr std::chrono::milliseconds kProgressDelay{500};
// How long a stopped command may take to end (a wait ends within milliseconds) before the window
// stops waiting for it: a port whose closing hangs holds back no window.
constexpr std::chrono::milliseconds kStopGrace{500};

// A port as the progress names it: "COM4 (Standard Serial over Bluetooth link)", "COM1
// (/dev/ttyUSB0, FT232R USB UART (FTDI))", or "COM3" where nothing more is known.
QString PortInWords(const PortEntry& port) {
  const std::string name = PortName(port.number);
  const std::string described = DescribePortEntry(port, ": ");
  if (described.size() <= name.size() + 2) return QString::fromStdString(name);
  return QString::fromStdString(name + " (" + described.substr(name.size() + 2) + ")");
}

// What the progress says a command waits for.
QString WaitingFor(CommandStage stage, const PortEntry& port) {
  if (port.number == 0) return frmMain::tr("Counting the serial ports\u2026");
  switch (stage) {
    case CommandStage::Opening:
      return frmMain::tr("Opening %1\u2026").arg(PortInWords(port));
    case CommandStage::Talking:
      return frmMain::tr("Waiting for the drive on %1\u2026").arg(PortInWords(port));
    case CommandStage::Writing:
      break;
  }
  return frmMain::tr(
             "Writing to the drive on %1. The four writes run to their end, so that the drive "
             "is locked again\u2026")
      .arg(PortInWords(port));
}

}  // namespace

void frmMain::CommandRefresh_Click() {
  if (hold_->DropsClick(CommandRefresh)) return;
  StartRefresh();
}

void frmMain::CommandFix_Click() {
  if (hold_->DropsClick(CommandFix)) return;
  StartCorrection();
}

StageSink frmMain::StageReports() {
  return
      [this, alive = alive_, serial = commandSerial_](CommandStage stage, const PortEntry& port) {
        PostToWindow([this, alive, serial, stage, port] {
          if (*alive && serial == commandSerial_ && commandRunning_) Stage(stage, port);
        });
      };
}

void frmMain::Stage(CommandStage stage, const PortEntry& port) {
  stage_ = stage;
  stagePort_ = port;
  if (progress_ == nullptr) return;
  progress_->setLabelText(WaitingFor(stage_, stagePort_));
  // The writes are not to be cut: no Cancel while they run.
  if (stage_ == CommandStage::Writing) progress_->setCancelButton(nullptr);
}

void frmMain::StartRefresh() {
  if (commandRunning_) return;
  commandButton_ = portButtons_->Checked();
  const PortRequest request = portButtons_->Request(commandButton_);
  BeginCommand(Running::Refresh, Qt::WaitCursor);
  std::function<RefreshResult(modComms&, MSComm&)> work =
      [request, tables = tableCopies_, stage = StageReports()](modComms& link, MSComm& port) {
        return RunRefresh(link, port, request, tables->Tables(), stage);
      };
  task_ = StartLinkTask<RefreshResult>(
      link_.make, trace_, std::move(work),
      [this](RefreshResult result) { RefreshEnded(std::move(result)); });
}

void frmMain::StartCorrection() {
  if (commandRunning_) return;
  commandButton_ = portButtons_->Checked();
  const PortRequest request = portButtons_->Request(commandButton_);
  brakeSwitchBefore_ = shownReadout_ ? shownReadout_->brakeSwitch : std::string();
  BeginCommand(Running::Correction, Qt::WaitCursor);
  std::shared_ptr<CorrectionMemory> memory = corrections_;
  std::function<CorrectionResult(modComms&, MSComm&)> work = [request, tables = tableCopies_,
                                                              memory, stage = StageReports()](
                                                                 modComms& link, MSComm& port) {
    return RunCorrection(link, port, request, tables->Tables(), *memory, stage);
  };
  task_ = StartLinkTask<CorrectionResult>(
      link_.make, trace_, std::move(work),
      [this](CorrectionResult result) { CorrectionEnded(std::move(result)); });
}

void frmMain::BeginCommand(Running what, Qt::CursorShape cursor) {
  commandRunning_ = true;
  running_ = what;
  ++commandSerial_;
  stage_ = CommandStage::Opening;
  stagePort_ = {};
  hold_->Begin();
  CopyReadout->setEnabled(false);  // the values change under way
  QApplication::setOverrideCursor(cursor);
  if (what != Running::Search) progressDelay_.start(kProgressDelay);
}

void frmMain::EndCommand() {
  progressDelay_.stop();
  stopGrace_.stop();
  if (progress_ != nullptr) {
    progress_->hide();
    progress_->deleteLater();
    progress_ = nullptr;
  }
  task_.reset();
  QApplication::restoreOverrideCursor();
  hold_->End();
  commandRunning_ = false;
  running_ = Running::Nothing;
  OfferCopy();
}

void frmMain::OfferCopy() {
  CopyReadout->setEnabled(!commandRunning_ && (!readFrom_.empty() || lastCorrection_));
}

void frmMain::ShowCommandProgress() {
  if (!commandRunning_ || running_ == Running::Search || progress_ != nullptr) return;
  progress_ = new QProgressDialog(this);
  progress_->setObjectName(QString::fromLatin1(kCommandProgressName));
  progress_->setWindowTitle(windowTitle());
  progress_->setAccessibleName(windowTitle());
  progress_->setWindowModality(Qt::WindowModal);
  // No steps to count, and no busy bar either: its animation repaints without end, which costs
  // a waiting command's CPU (a few per cent of a core); the words say what is waited for.
  auto* bar = new QProgressBar(progress_);
  bar->setRange(0, 1);
  progress_->setBar(bar);
  bar->hide();
  progress_->setMinimumDuration(0);
  progress_->setAutoClose(false);
  progress_->setAutoReset(false);
  Stage(stage_, stagePort_);
  // Cancel, Escape, or the dialog's close box.
  connect(progress_, &QProgressDialog::canceled, this, &frmMain::StopCommand);
  progress_->show();
}

void frmMain::StopCommand() {
  if (!commandRunning_) return;
  if (running_ == Running::Search) {
    if (search_ != nullptr) {
      search_->Cancel();  // ends the search at once (SearchEnded)
    } else {
      AbandonCommand();  // its ports were still being counted
    }
    return;
  }
  if (!task_) return;
  // A correction whose writes have begun runs them to its end, and then tells what the drive
  // made of them: a drive that may be left unlocked is never kept quiet.
  if (task_->Stop()) {
    if (progress_ != nullptr && !progress_->isVisible()) progress_->show();
    return;
  }
  // An opening that hangs in the system cannot be cut short: the window leaves it behind, and
  // the command's thread closes the port unused when the opening returns. Any other wait ends
  // within milliseconds, and the command then closes its port; a closing that hangs is not
  // waited for beyond a moment.
  if (stage_ == CommandStage::Opening) {
    AbandonCommand();
  } else {
    stopGrace_.start(kStopGrace);
  }
}

void frmMain::AbandonCommand() {
  if (!commandRunning_) return;
  const Running what = running_;
  if (task_) {
    task_->Stop();
    task_->Drop();
  }
  if (searchDialog_ != nullptr) {
    searchDialog_->hide();
    searchDialog_->deleteLater();
  }
  EndCommand();
  // Nothing was read on the port: values on show came from another opening.
  if (what == Running::Refresh) ClearReadout();
  Finish(std::nullopt, commandButton_);
}

void frmMain::Finish(const std::optional<Told>& told, int button) {
  if (closeRequested_) {
    closeRequested_ = false;
    // Inside closeEvent the close under way goes on by itself.
    if (!closing_) close();
  } else if (told) {
    ShowFailure(told->message, told->offerSearch ? std::optional<int>(button) : std::nullopt);
  }
  if (!commandRunning_) emit commandEnded();
}

void frmMain::RefreshEnded(RefreshResult result) {
  EndCommand();
  if (result.at.counted) portButtons_->SetPorts(result.at.ports);
  std::optional<Told> told;
  if (result.failure) {
    // Nothing was read on this port: whatever the window showed came from another opening, maybe
    // of another drive.
    ClearReadout();
    told = Told{*result.failure, true};
  } else if (result.stopped) {
    ClearReadout();  // the user's own doing: nothing read, and nothing to tell
  } else {
    ShowReadout(result.readout, result.at);
    if (std::optional<Message> message = ReadoutMessage(result.at.label, result.readout)) {
      // No RQN+ drive answered here, on a line that works: it may be on another port.
      told = Told{*message, !result.readout.Shown() && result.readout.lineFailure.empty()};
    }
  }
  Finish(told, commandButton_);
}

void frmMain::CorrectionEnded(CorrectionResult result) {
  using Kind = CorrectionOutcome::Kind;
  EndCommand();
  if (result.at.counted) portButtons_->SetPorts(result.at.ports);
  std::optional<Told> told;
  const CorrectionOutcome& outcome = result.outcome;
  const ReadoutResult* readout = result.readout ? &*result.readout : nullptr;
  if (result.failure) {
    ClearReadout();
    told = Told{*result.failure, true};
  } else if (!result.stopped) {
    switch (outcome.kind) {
      case Kind::Stopped:
        break;
      case Kind::PreCheckFailed:
        ClearReadout();  // what this port now leads to could not be read
        break;
      case Kind::NotNeeded:
      case Kind::Written:
      case Kind::CutShort:
        if (readout != nullptr) ShowReadout(*readout, result.at);
        break;
    }
    if (std::optional<Message> message = CorrectionMessage(result.at.label, outcome, readout)) {
      told = Told{*message, false};
    }
    // The only place the user learns that the drive may be left unlocked: the window stays for
    // it, whenever a close was asked.
    if (outcome.LeftUnconfirmed()) closeRequested_ = false;
    if (outcome.WritesSent() > 0) {
      lastCorrection_ = CorrectionRecord{
          QDateTime::currentDateTime()
              .toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))
              .toStdString(),
          result.at.label, brakeSwitchBefore_,
          readout != nullptr && readout->Shown() ? readout->brakeSwitch : std::string(),
          outcome.AllConfirmed()};
      OfferCopy();
    }
  }
  Finish(told, commandButton_);
}

std::shared_ptr<LinkTask> frmMain::StartCount(std::function<void(std::vector<PortEntry>)> done) {
  std::function<std::vector<PortEntry>(modComms&, MSComm&)> work = [](modComms&, MSComm& port) {
    return CountPorts(port);
  };
  return StartLinkTask<std::vector<PortEntry>>(link_.make, trace_, std::move(work),
                                               std::move(done));
}

void frmMain::RecountPorts() {
  // One count at a time; one asked for meanwhile follows it, as the one under way may have
  // counted before an adapter was plugged in.
  if (counting_) {
    countAgain_ = true;
    return;
  }
  counting_ = StartCount([this](std::vector<PortEntry> ports) {
    counting_.reset();
    portButtons_->SetPorts(ports);
    if (countAgain_) {
      countAgain_ = false;
      RecountPorts();
    }
  });
}

void frmMain::RunSearch(int button) {
  if (commandRunning_) return;
  searchButton_ = button;
  commandButton_ = button;
  // The busy arrow, not the hourglass: the dialog's Cancel takes clicks meanwhile.
  BeginCommand(Running::Search, Qt::BusyCursor);
  searchDialog_ = new QProgressDialog(this);
  searchDialog_->setObjectName(QString::fromLatin1(kSearchProgressName));
  searchDialog_->setWindowTitle(tr("Search for the drive"));
  searchDialog_->setAccessibleName(searchDialog_->windowTitle());
  searchDialog_->setWindowModality(Qt::WindowModal);
  searchDialog_->setRange(0, 1);  // steps once the ports are counted
  searchDialog_->setMinimumDuration(0);
  searchDialog_->setAutoClose(false);
  searchDialog_->setAutoReset(false);
  searchDialog_->setLabelText(tr("Counting the serial ports\u2026"));
  // Cancel, Escape, or the dialog's close box: the search ends at once.
  connect(searchDialog_, &QProgressDialog::canceled, this, &frmMain::StopCommand);
  searchDialog_->show();
  // The ports are counted on the link's thread too, then all asked at once.
  task_ = StartCount([this](std::vector<PortEntry> ports) {
    task_.reset();
    portButtons_->SetPorts(ports);
    StartSearchOn(ports);
  });
}

void frmMain::StartSearchOn(const std::vector<PortEntry>& ports) {
  search_ = new SearchRun(ports, link_.makeProbe, trace_, link_.searchOpenBound, this);
  if (searchDialog_ != nullptr) searchDialog_->setRange(0, static_cast<int>(ports.size()));
  ShowSearchProgress();
  connect(search_, &SearchRun::progressed, this, &frmMain::ShowSearchProgress);
  connect(search_, &SearchRun::finished, this, &frmMain::SearchEnded);
}

void frmMain::ShowSearchProgress() {
  if (searchDialog_ == nullptr || search_ == nullptr) return;
  const SearchTally& tally = search_->Tally();
  searchDialog_->setLabelText(QString::fromStdString(SearchProgressText(tally)));
  searchDialog_->setValue(static_cast<int>(tally.EndedCount()));
}

void frmMain::SearchEnded() {
  const SearchOutcome outcome = search_ != nullptr ? search_->Tally().Outcome() : SearchOutcome{};
  if (search_ != nullptr) {
    search_->deleteLater();  // it stops and forgets the ports still under way
    search_ = nullptr;
  }
  if (searchDialog_ != nullptr) {
    searchDialog_->hide();
    searchDialog_->deleteLater();
  }
  EndCommand();
  if (closeRequested_ || outcome.cancelled) {  // a cancel is the user's own doing: nothing to tell
    Finish(std::nullopt, searchButton_);
    return;
  }
  const std::vector<PortEntry> drives = outcome.Drives();
  if (drives.empty()) {
    // Once the cable is seen to or the other program closed, the way on is to search again.
    Finish(Told{NoDriveFoundMessage(outcome), true}, searchButton_);
  } else if (drives.size() == 1) {
    portButtons_->Choose(searchButton_, drives.front());
    StartRefresh();  // its own end follows
  } else {
    OfferDrives(searchButton_, drives);
    emit commandEnded();
  }
}

void frmMain::OfferDrives(int button, const std::vector<PortEntry>& drives) {
  QStringList items;
  // Each as the port menus name it.
  for (const PortEntry& drive : drives) items << QString::fromStdString(PortMenuText(drive));
  auto* pick = new QInputDialog(this);
  pick->setAttribute(Qt::WA_DeleteOnClose);
  pick->setObjectName(QString::fromLatin1(kDrivePickName));
  pick->setWindowTitle(tr("Search for the drive"));
  pick->setLabelText(tr("An RQN+ drive answered on each of these ports. Choose the one to read:"));
  pick->setOption(QInputDialog::UseListViewForComboBoxItems);
  pick->setComboBoxItems(items);
  pick->setOkButtonText(tr("Read this drive"));
  connect(pick, &QInputDialog::textValueSelected, this,
          [this, button, items, drives](const QString& text) {
            const auto at = items.indexOf(text);
            if (at < 0) return;
            portButtons_->Choose(button, drives.at(static_cast<std::size_t>(at)));
            QMetaObject::invokeMethod(
                this, [this] { StartRefresh(); }, Qt::QueuedConnection);
          });
  pick->open();
}

void frmMain::ShowFailure(const Message& message, std::optional<int> searchFor) {
  QString shown = QString::fromStdString(message.text);
  shown.replace(QLatin1Char('!'), QStringLiteral("!") + QChar(kWordJoiner));
  // Window-modal but not blocking: the handler returns and the window keeps repainting.
  auto* box = new QMessageBox(QMessageBox::Warning, windowTitle(), shown, QMessageBox::Ok, this);
  box->setAttribute(Qt::WA_DeleteOnClose);
  box->setObjectName(QString::fromLatin1(kFailureMessageName));
  // The protocol's texts and the system's words, for support: behind "Show Details...".
  if (!message.details.empty()) box->setDetailedText(QString::fromStdString(message.details));
  // Its words can go into a service report: selected with the mouse or the keys (and copied from
  // the context menu), or whole with its details by Ctrl+C, without the invisible joiners.
  box->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  auto* copy = new QAction(box);
  copy->setShortcut(QKeySequence::Copy);
  const QString whole = QString::fromStdString(WholeText(message));
  connect(copy, &QAction::triggered, box,
          [whole] { QGuiApplication::clipboard()->setText(whole); });
  box->addAction(copy);
  if (searchFor) {
    // The way forward is the default: Return searches, Escape closes the message.
    QPushButton* search = box->addButton(tr(kSearchButtonText), QMessageBox::AcceptRole);
    box->setDefaultButton(search);
    box->setEscapeButton(QMessageBox::Ok);
    connect(search, &QPushButton::clicked, this, [this, button = *searchFor] {
      // Once the message has closed.
      QMetaObject::invokeMethod(
          this, [this, button] { RunSearch(button); }, Qt::QueuedConnection);
    });
  }
  box->open();
}

void frmMain::ShowReadout(const ReadoutResult& readout, const PortUsed& at) {
  if (!readout.Shown()) {
    ClearReadout();
    return;
  }
  shownReadout_ = readout;
  // Red says "Not Fitted where it must be fitted"; the button is offered also to finish a
  // correction that the drive did not confirm, and then says so, with when and where.
  earlierCorrection_ = corrections_->Find(at.deviceKey);
  CommandFix->setVisible(
      OffersCorrection(readout.board, readout.brakeSwitchValue, earlierCorrection_.has_value()));
  readFrom_ = at.label;
  OfferCopy();
  readAt_ =
      QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")).toStdString();
  unread_ = readout.unread;
  QPalette palette = BrakeSwitch->palette();
  palette.setColor(QPalette::WindowText,
                   readout.FixCondition() ? kFixRed : palette.color(QPalette::ButtonText));
  BrakeSwitch->setPalette(palette);
  ShowValues(readout);
  FitTexts();
}

void frmMain::ShowValues(const ReadoutResult& readout) {
  // The words in the language on show; the data (ratings, frequencies, letters) as read.
  const ShownValues shown = ValuesInWords(readout);
  Label9->setText(QString::fromStdString(shown.frame));
  Label1->setText(QString::fromStdString(shown.rating));
  Language->setText(QString::fromStdString(shown.language));
  Frequency->setText(QString::fromStdString(shown.frequency));
  BrakeSwitch->setText(QString::fromStdString(shown.brakeSwitch));
  DescribeFix();
}

void frmMain::DescribeFix() {
  const QString why =
      !CommandFix->isHidden() && earlierCorrection_
          ? tr("The drive did not confirm the correction made through %1 on %2, and may be left "
               "unlocked: press to run it again.")
                .arg(QString::fromStdString(earlierCorrection_->through),
                     QString::fromStdString(earlierCorrection_->when))
          : QString();
  CommandFix->setToolTip(why);
  CommandFix->setAccessibleDescription(why.isEmpty() ? FixDescription()
                                                     : why + QLatin1Char(' ') + FixDescription());
}

void frmMain::CopyReadout_Triggered() {
  if (readFrom_.empty() && !lastCorrection_) return;
  const ReadoutCopy copy{RQN_VERSION,
                         readAt_,
                         readFrom_,
                         Label9->text().toStdString(),
                         Label1->text().toStdString(),
                         Language->text().toStdString(),
                         Frequency->text().toStdString(),
                         BrakeSwitch->text().toStdString(),
                         unread_,
                         !readFrom_.empty(),
                         lastCorrection_};
  QGuiApplication::clipboard()->setText(QString::fromStdString(ReadoutCopyText(copy)));
}

void frmMain::ClearReadout() {
  shownReadout_.reset();
  earlierCorrection_.reset();
  readFrom_.clear();
  readAt_.clear();
  unread_.clear();
  OfferCopy();
  for (QLabel* value : {Label9, Label1, Language, Frequency, BrakeSwitch}) value->clear();
  CommandFix->hide();
  DescribeFix();
  FitTexts();  // a window grown for a value goes back
  QPalette palette = BrakeSwitch->palette();
  palette.setColor(QPalette::WindowText, palette.color(QPalette::ButtonText));
  BrakeSwitch->setPalette(palette);
}

void frmMain::closeEvent(QCloseEvent* event) {
  if (commandRunning_) {
    // A wait ends at once and the command closes its port, then the window closes; an opening
    // that hangs is left behind. A correction whose writes have begun runs them to their end
    // first, and where the drive did not confirm them all the window stays, to say so.
    closeRequested_ = true;
    closing_ = true;
    StopCommand();
    closing_ = false;
    if (commandRunning_) {
      event->ignore();
      return;
    }
  }
  closeRequested_ = false;
  event->accept();
}

}  // namespace rqn
