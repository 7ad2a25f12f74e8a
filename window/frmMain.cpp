#include "frmMain.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>

#include "AppIcon.h"
#include "BrakeSwitchCorrection.h"
#include "BuiltInTables.h"
#include "CommError.h"
#include "CorrectionReport.h"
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
                 std::unique_ptr<Clock> clock, std::unique_ptr<LinkTrace> trace, QWidget* parent)
    : QWidget(parent),
      MSComm1_(std::move(port)),
      events_(std::move(events)),
      clock_(std::move(clock)),
      trace_(std::move(trace)),
      comms_(*MSComm1_, *events_, *clock_, trace_ ? *trace_ : NoTrace()) {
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
    o->installEventFilter(this);  // its tooltip is read when it is about to show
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
}

CodeTable frmMain::FillPowerBoards() { return Filled(PowerBoardTexts()); }
CodeTable frmMain::FillLanguages() { return Filled(LanguageTexts()); }
CodeTable frmMain::FillFrequencies() { return Filled(FrequencyTexts()); }
CodeTable frmMain::FillBrakeSwitch() { return Filled(BrakeSwitchTexts()); }

std::int16_t frmMain::PortChoice() const { return OptionCom1->isChecked() ? 1 : 2; }

template <typename Body>
void frmMain::RunCommand(Body body) {
  if (commandRunning_) return;
  commandRunning_ = true;
  hold_->Begin();
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const std::int16_t port = PortChoice();
  std::optional<QString> told;
  try {
    comms_.OpenComms(port, std::string(kSettings));
    if (std::optional<std::string> text = body()) told = QString::fromStdString(*text);
  } catch (const std::exception& e) {
    // Nothing was read on this port: whatever the window showed came from another opening, maybe
    // of another drive.
    ClearReadout();
    told = DescribeFailure(port, e);
  }
  comms_.CloseComms();  // also after a failure: a command never leaves the port open
  QApplication::restoreOverrideCursor();
  hold_->End();
  commandRunning_ = false;
  if (closeRequested_) {
    close();
  } else if (told) {
    ShowFailure(*told);
  }
}

QString frmMain::DescribeFailure(std::int16_t port, const std::exception& failure) {
  const QString text = QString::fromStdString(failure.what());
  // The port's own failures name the port; anything else gets its name put in front.
  if (dynamic_cast<const CommError*>(&failure) != nullptr) return text;
  return QStringLiteral("COM%1: %2").arg(port).arg(text);
}

void frmMain::ShowFailure(const QString& text) {
  QString shown = text;
  shown.replace(QLatin1Char('!'), QStringLiteral("!") + QChar(kWordJoiner));
  // Window-modal but not blocking: the handler returns and the window keeps repainting.
  auto* box = new QMessageBox(QMessageBox::Warning, windowTitle(), shown, QMessageBox::Ok, this);
  box->setAttribute(Qt::WA_DeleteOnClose);
  box->setObjectName(QString::fromLatin1(kFailureMessageName));
  box->open();
}

void frmMain::CommandRefresh_Click() {
  if (hold_->DropsClick(CommandRefresh)) return;
  RunCommand([this] { return ReadoutMessage(MSComm1_->PortLabel(), ShowProductInfo()); });
}

void frmMain::CommandFix_Click() {
  if (hold_->DropsClick(CommandFix)) return;
  RunCommand([this] { return RunCorrection(); });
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
  QPalette palette = BrakeSwitch->palette();
  palette.setColor(QPalette::WindowText, fix ? kFixRed : palette.color(QPalette::ButtonText));
  BrakeSwitch->setPalette(palette);
  return result;
}

void frmMain::ClearReadout() {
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
    // correction's writes, which the link lets run to their end first (modComms::BeginUnit).
    closeRequested_ = true;
    comms_.AbortWait();
    event->ignore();
    return;
  }
  event->accept();
}

bool frmMain::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::ToolTip && (watched == OptionCom1 || watched == OptionCom2)) {
    // Which device the button means now, read when the tooltip is about to show: an adapter may
    // have been plugged in since the last time. Qt then shows it as usual.
    const std::int16_t n = watched == OptionCom1 ? 1 : 2;
    static_cast<QWidget*>(watched)->setToolTip(QString::fromStdString(MSComm1_->DescribePort(n)));
  }
  return QWidget::eventFilter(watched, event);
}

}  // namespace rqn
