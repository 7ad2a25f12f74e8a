#include "frmMain.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QDateTime>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>

#include "AppIcon.h"
#include "BrakeSwitchCorrection.h"
#include "BuiltInTables.h"
#include "CommError.h"
#include "CorrectionReport.h"
#include "DriveSearch.h"
#include "Readout.h"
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

constexpr double kValueFontPoints = 15.75;
constexpr double kCaptionFontPoints = 9.75;
// The window's own default font, which the buttons and option buttons use.
constexpr double kWindowFontPoints = 8.25;

const QColor kFixRed(255, 0, 0);

// What the fix button's screen-reader description says it does.
const char* const kFixDescription =
    "Writes the brake switch parameter DB back to Fitted on the drive, between the drive's unlock "
    "and lock commands, then reads the drive again.";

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

frmMain::frmMain(std::unique_ptr<MSComm> port, std::unique_ptr<EventPump> events,
                 std::unique_ptr<Clock> clock, std::unique_ptr<LinkTrace> trace,
                 std::unique_ptr<QSettings> remembered, QWidget* parent)
    : QWidget(parent),
      MSComm1_(std::move(port)),
      events_(std::move(events)),
      clock_(std::move(clock)),
      trace_(std::move(trace)),
      comms_(*MSComm1_, *events_, *clock_, trace_ ? *trace_ : NoTrace()),
      remembered_(std::move(remembered)) {
  LayOut();
}

frmMain::~frmMain() = default;

int frmMain::TwipsX(int twips) const { return qRound(twips * logicalDpiX() / kTwipsPerInch); }
int frmMain::TwipsY(int twips) const { return qRound(twips * logicalDpiY() / kTwipsPerInch); }

void frmMain::LayOut() {
  setWindowTitle(QStringLiteral("RQN+ Product Info (v1.1)"));
  setWindowIcon(AppIcon());
  setFixedSize(TwipsX(kClientWidth), TwipsY(kClientHeight));
  setAutoFillBackground(true);
  setFont(SansSerifFont(kWindowFontPoints));

  auto place = [this](QWidget* w, const Place& p) {
    w->setGeometry(TwipsX(p.left), TwipsY(p.top), TwipsX(p.width), TwipsY(p.height));
  };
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
  CommandRefresh = button(QStringLiteral("Refresh"), kCommandRefresh);
  Label9 = label(QString(), kLabel9, ValueFont());
  Label1 = label(QString(), kLabel1, ValueFont());
  Label3 = label(QStringLiteral("Default Language:"), kLabel3, SansSerifFont(kCaptionFontPoints));
  Language = label(QString(), kLanguage, ValueFont());
  Label4 = label(QStringLiteral("Default Frequency:"), kLabel4, SansSerifFont(kCaptionFontPoints));
  Frequency = label(QString(), kFrequency, ValueFont());
  Label5 = label(QStringLiteral("Brake Switch:"), kLabel5, SansSerifFont(kCaptionFontPoints));
  BrakeSwitch = label(QString(), kBrakeSwitch, ValueFont());
  CommandFix =
      button(QStringLiteral("Brake Switch Always Fitted on Frame B. Press to Fix"), kCommandFix);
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
  CopyReadout = new QAction(QStringLiteral("Copy readout"), this);
  CopyReadout->setShortcut(QKeySequence::Copy);
  CopyReadout->setEnabled(false);
  addAction(CopyReadout);
  setContextMenuPolicy(Qt::ActionsContextMenu);
  connect(CopyReadout, &QAction::triggered, this, &frmMain::CopyReadout_Triggered);
  Label9->setAccessibleDescription(QStringLiteral("Frame"));
  Label1->setAccessibleDescription(QStringLiteral("Power rating"));
  CommandFix->setAccessibleDescription(QString::fromLatin1(kFixDescription));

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
      {OptionCom1, OptionCom2}, [this] { return MSComm1_->Ports(); },
      [this] { return commandRunning_; }, remembered_.get(), this);
  connect(portButtons_, &PortButtons::searchRequested, this, &frmMain::RunSearch);
}

CodeTable frmMain::FillPowerBoards() { return Filled(PowerBoardTexts()); }
CodeTable frmMain::FillLanguages() { return Filled(LanguageTexts()); }
CodeTable frmMain::FillFrequencies() { return Filled(FrequencyTexts()); }
CodeTable frmMain::FillBrakeSwitch() { return Filled(BrakeSwitchTexts()); }

void frmMain::OpenChosenPort() {
  const int button = portButtons_->Checked();
  const PortChoice& choice = portButtons_->Choice(button);
  const std::vector<PortEntry> ports = MSComm1_->Ports();
  const std::optional<PortEntry> port = portButtons_->Update(ports);
  if (!choice.Chosen()) {
    comms_.OpenComms(choice.defaultNumber, std::string(kSettings));
    return;
  }
  // A port chosen for the button is the adapter it was, wherever it is counted now; never the
  // port that has taken its number.
  if (!port) {
    throw CommError(CommError::Kind::NoSuchPort,
                    "The port chosen for the " +
                        (button == 0 ? OptionCom1 : OptionCom2)->text().toStdString() +
                        " button is not plugged in now (" + choice.description + ").",
                    "Plug it in again, then press Refresh; or press Search for the drive.");
  }
  comms_.OpenComms(port->number, std::string(kSettings));
  // The ports are counted afresh at the opening: an adapter plugged in or pulled out in between
  // may have given the number to another.
  if (MSComm1_->DeviceKey() != choice.key) {
    throw CommError(CommError::Kind::NoSuchPort,
                    "COM" + std::to_string(port->number) +
                        " was counted afresh as it opened, and led to another adapter than the "
                        "one chosen: nothing was sent.",
                    "Press Refresh again.");
  }
}

template <typename Body>
void frmMain::RunCommand(Body body) {
  if (commandRunning_) return;
  commandRunning_ = true;
  hold_->Begin();
  CopyReadout->setEnabled(false);  // the values change under way
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const int button = portButtons_->Checked();
  std::optional<Told> told;
  try {
    OpenChosenPort();
  } catch (const std::exception& e) {
    // Nothing was read on this port: whatever the window showed came from another opening, maybe
    // of another drive.
    ClearReadout();
    told = Told{DescribeFailure(e).toStdString(), true};
  }
  if (!told) {
    try {
      told = body();
    } catch (const std::exception& e) {
      ClearReadout();
      told = Told{DescribeFailure(e).toStdString(), false};
    }
  }
  comms_.CloseComms();  // also after a failure: a command never leaves the port open
  QApplication::restoreOverrideCursor();
  CopyReadout->setEnabled(!readFrom_.empty());
  hold_->End();
  commandRunning_ = false;
  if (closeRequested_) {
    close();
  } else if (told) {
    ShowFailure(QString::fromStdString(told->text),
                told->offerSearch ? std::optional<int>(button) : std::nullopt);
  }
}

QString frmMain::DescribeFailure(const std::exception& failure) const {
  const QString text = QString::fromStdString(failure.what());
  // The port's own failures name the port; anything else gets its name put in front.
  if (dynamic_cast<const CommError*>(&failure) != nullptr) return text;
  return QStringLiteral("%1: %2").arg(QString::fromStdString(MSComm1_->PortLabel()), text);
}

void frmMain::ShowFailure(const QString& text, std::optional<int> searchFor) {
  QString shown = text;
  shown.replace(QLatin1Char('!'), QStringLiteral("!") + QChar(kWordJoiner));
  // Window-modal but not blocking: the handler returns and the window keeps repainting.
  auto* box = new QMessageBox(QMessageBox::Warning, windowTitle(), shown, QMessageBox::Ok, this);
  box->setAttribute(Qt::WA_DeleteOnClose);
  box->setObjectName(QString::fromLatin1(kFailureMessageName));
  if (searchFor) {
    // The way forward is the default: Return searches, Escape closes the message.
    QPushButton* search =
        box->addButton(QString::fromLatin1(kSearchButtonText), QMessageBox::AcceptRole);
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

void frmMain::CommandRefresh_Click() {
  if (hold_->DropsClick(CommandRefresh)) return;
  RunCommand([this] { return Refresh(); });
}

std::optional<frmMain::Told> frmMain::Refresh() {
  const ReadoutResult result = ShowProductInfo();
  std::optional<std::string> text = ReadoutMessage(MSComm1_->PortLabel(), result);
  if (!text) return std::nullopt;
  // No RQN+ drive answered here, on a line that works: it may be on another port.
  return Told{*text, !result.Shown() && result.lineFailure.empty()};
}

void frmMain::CommandFix_Click() {
  if (hold_->DropsClick(CommandFix)) return;
  RunCommand([this]() -> std::optional<Told> {
    if (std::optional<std::string> text = RunCorrection()) return Told{*text, false};
    return std::nullopt;
  });
}

namespace {

// The search's progress in its dialog: which port is being tried.
class DialogProgress final : public SearchProgress {
 public:
  DialogProgress(QProgressDialog& dialog, const bool& cancelled)
      : dialog_(dialog), cancelled_(cancelled) {}

  void Trying(const PortEntry& port, std::size_t index, std::size_t count) override {
    dialog_.setLabelText(QStringLiteral("Trying %1 (port %2 of %3)\u2026")
                             .arg(QString::fromStdString(PortMenuText(port)))
                             .arg(index + 1)
                             .arg(count));
    dialog_.setValue(static_cast<int>(index));
  }
  bool Cancelled() const override { return cancelled_; }

 private:
  QProgressDialog& dialog_;
  const bool& cancelled_;
};

}  // namespace

void frmMain::RunSearch(int button) {
  if (commandRunning_) return;
  commandRunning_ = true;
  searchCancelled_ = false;
  hold_->Begin();
  // The busy arrow, not the hourglass: the dialog's Cancel takes clicks meanwhile.
  QApplication::setOverrideCursor(Qt::BusyCursor);
  const std::vector<PortEntry> ports = MSComm1_->Ports();
  QProgressDialog dialog(this);
  dialog.setObjectName(QString::fromLatin1(kSearchProgressName));
  dialog.setWindowTitle(QStringLiteral("Search for the drive"));
  dialog.setAccessibleName(QStringLiteral("Search for the drive"));
  dialog.setWindowModality(Qt::WindowModal);
  dialog.setRange(0, static_cast<int>(ports.size()));
  dialog.setMinimumDuration(0);
  dialog.setAutoClose(false);
  dialog.setAutoReset(false);
  // Cancel, Escape, or the dialog's close box.
  const auto cancel = [this] {
    searchCancelled_ = true;
    comms_.AbortWait();
  };
  connect(&dialog, &QProgressDialog::canceled, this, cancel);
  connect(&dialog, &QDialog::rejected, this, cancel);
  dialog.show();
  DialogProgress progress(dialog, searchCancelled_);
  const SearchOutcome outcome = SearchForDrive(comms_, ports, std::string(kSettings), progress);
  dialog.hide();
  QApplication::restoreOverrideCursor();
  hold_->End();
  commandRunning_ = false;
  if (closeRequested_) {
    close();
    return;
  }
  if (outcome.cancelled) return;  // the user's own doing: nothing to tell
  const std::vector<PortEntry> drives = outcome.Drives();
  if (drives.empty()) {
    ShowFailure(QString::fromStdString(NoDriveFoundMessage(outcome)));
  } else if (drives.size() == 1) {
    portButtons_->Choose(button, drives.front());
    RunCommand([this] { return Refresh(); });
  } else {
    OfferDrives(button, drives);
  }
}

void frmMain::OfferDrives(int button, const std::vector<PortEntry>& drives) {
  QStringList items;
  // Each as the port menus name it.
  for (const PortEntry& drive : drives) items << QString::fromStdString(PortMenuText(drive));
  auto* pick = new QInputDialog(this);
  pick->setAttribute(Qt::WA_DeleteOnClose);
  pick->setObjectName(QString::fromLatin1(kDrivePickName));
  pick->setWindowTitle(QStringLiteral("Search for the drive"));
  pick->setLabelText(
      QStringLiteral("An RQN+ drive answered on each of these ports. Choose the "
                     "one to read:"));
  pick->setOption(QInputDialog::UseListViewForComboBoxItems);
  pick->setComboBoxItems(items);
  pick->setOkButtonText(QStringLiteral("Read this drive"));
  connect(pick, &QInputDialog::textValueSelected, this,
          [this, button, items, drives](const QString& text) {
            const auto at = items.indexOf(text);
            if (at < 0) return;
            portButtons_->Choose(button, drives.at(static_cast<std::size_t>(at)));
            QMetaObject::invokeMethod(
                this, [this] { RunCommand([this] { return Refresh(); }); }, Qt::QueuedConnection);
          });
  pick->open();
}

std::optional<std::string> frmMain::RunCorrection() {
  using Kind = CorrectionOutcome::Kind;
  // Asked while the device is open, and before any write: an adapter pulled out during the
  // writes leaves no name to remember it by.
  const std::string device = MSComm1_->DeviceKey();
  const CorrectionOutcome outcome =
      RunBrakeSwitchCorrection(comms_, ListPowerBoards, unconfirmedOn_.count(device) > 0);
  const std::string port = MSComm1_->PortLabel();
  switch (outcome.kind) {
    case Kind::Stopped:
      return std::nullopt;  // the window is closing
    case Kind::NotNeeded: {
      // The drive there no longer needs it: the fresh readout shows why.
      const ReadoutResult readout = ShowProductInfo();
      return CorrectionMessage(port, outcome, &readout);
    }
    case Kind::PreCheckFailed:
      ClearReadout();  // what this port now leads to could not be read
      return CorrectionMessage(port, outcome, nullptr);
    case Kind::Written:
    case Kind::CutShort:
      break;
  }
  if (outcome.LeftUnconfirmed()) {
    unconfirmedOn_.insert(device);
    // The window stays even if a close was asked for: this is the only place the user learns
    // that the drive may be left unlocked. The readout is left out, to tell it at once.
    if (closeRequested_) {
      closeRequested_ = false;
      return CorrectionMessage(port, outcome, nullptr);
    }
  } else if (outcome.AllConfirmed()) {
    unconfirmedOn_.erase(device);
  }
  if (closeRequested_ || outcome.kind == Kind::CutShort) {
    return CorrectionMessage(port, outcome, nullptr);  // nothing to read on a dead port
  }
  const ReadoutResult readout = ShowProductInfo();
  return CorrectionMessage(port, outcome, &readout);
}

ReadoutResult frmMain::ShowProductInfo() {
  ReadoutResult result;
  const auto noReadout = [&] {
    if (const std::optional<CommError>& failure = comms_.LineFailure()) {
      result.lineFailure = failure->fact();
    }
    ClearReadout();
    return result;
  };
  std::string identity;
  try {
    identity = comms_.ReadIdentity();
  } catch (const CommError&) {
    return noReadout();  // the link keeps the failure
  }
  const modComms::Answer& answer = comms_.LastAnswer();
  result.identity = ClassifyIdentityAnswer(identity, answer.received, answer.reply);
  if (result.identity != IdentityAnswer::Expected) {
    result.answered = PrintableExcerpt(answer.reply);
    return noReadout();
  }
  const auto read = [&](const char* mnemonic) {
    std::string value = comms_.ReadParameter(mnemonic);
    if (value.empty()) result.unread.emplace_back(mnemonic);
    return value;
  };

  const std::int16_t code = PowerBoardCode(read("PB"));
  const std::optional<std::string> board = ListPowerBoards.Item(code);
  Label9->setText(QString::fromStdString(FrameCaption(board)));
  Label1->setText(QString::fromStdString(RatingCaption(board, code)));

  Language->setText(QString::fromStdString(TableCaption(ListLanguages, LanguageIndex(read("DL")))));
  Frequency->setText(
      QString::fromStdString(TableCaption(ListFrequencies, LastDigitIndex(read("DF")))));
  const std::string brakeSwitch = read("DB");
  const std::optional<std::int16_t> brakeSwitchIndex = LastDigitIndex(brakeSwitch);
  result.brakeSwitch = TableCaption(ListBrakeSwitch, brakeSwitchIndex);
  result.brakeSwitchFitted = brakeSwitchIndex == kBrakeSwitchFitted;
  BrakeSwitch->setText(QString::fromStdString(result.brakeSwitch));
  if (const std::optional<CommError>& failure = comms_.LineFailure()) {
    result.lineFailure = failure->fact();
  }

  // Red says "Not Fitted where it must be fitted"; the button is offered also to finish a
  // correction that the drive did not confirm, and then says so. The device is only asked for
  // when there is something remembered.
  const bool fix = FixCondition(board, brakeSwitch);
  const bool unconfirmed =
      !unconfirmedOn_.empty() && unconfirmedOn_.count(MSComm1_->DeviceKey()) > 0;
  const bool offer = OffersCorrection(board, brakeSwitch, unconfirmed);
  const QString why =
      offer && unconfirmed
          ? QStringLiteral(
                "The drive did not confirm the last correction through %1, and may be left "
                "unlocked: press to run it again.")
                .arg(QString::fromStdString(MSComm1_->PortLabel()))
          : QString();
  CommandFix->setToolTip(why);
  CommandFix->setAccessibleDescription(why.isEmpty() ? QString::fromLatin1(kFixDescription)
                                                     : why + QLatin1Char(' ') +
                                                           QString::fromLatin1(kFixDescription));
  CommandFix->setVisible(offer);
  readFrom_ = MSComm1_->PortLabel();
  readAt_ =
      QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")).toStdString();
  QPalette palette = BrakeSwitch->palette();
  palette.setColor(QPalette::WindowText, fix ? kFixRed : palette.color(QPalette::ButtonText));
  BrakeSwitch->setPalette(palette);
  return result;
}

void frmMain::CopyReadout_Triggered() {
  if (readFrom_.empty()) return;
  const ReadoutCopy copy{RQN_VERSION,
                         readAt_,
                         readFrom_,
                         Label9->text().toStdString(),
                         Label1->text().toStdString(),
                         Language->text().toStdString(),
                         Frequency->text().toStdString(),
                         BrakeSwitch->text().toStdString()};
  QGuiApplication::clipboard()->setText(QString::fromStdString(ReadoutCopyText(copy)));
}

void frmMain::ClearReadout() {
  readFrom_.clear();
  readAt_.clear();
  CopyReadout->setEnabled(false);
  for (QLabel* value : {Label9, Label1, Language, Frequency, BrakeSwitch}) value->clear();
  CommandFix->hide();
  CommandFix->setToolTip(QString());
  CommandFix->setAccessibleDescription(QString::fromLatin1(kFixDescription));
  QPalette palette = BrakeSwitch->palette();
  palette.setColor(QPalette::WindowText, palette.color(QPalette::ButtonText));
  BrakeSwitch->setPalette(palette);
}

void frmMain::closeEvent(QCloseEvent* event) {
  if (commandRunning_) {
    // The command closes the port and then the window. A wait ends at once, except among the
    // correction's writes, which the link lets run to their end first (modComms::BeginUnit); a
    // search goes on to no further port.
    closeRequested_ = true;
    searchCancelled_ = true;
    comms_.AbortWait();
    event->ignore();
    return;
  }
  event->accept();
}

}  // namespace rqn
