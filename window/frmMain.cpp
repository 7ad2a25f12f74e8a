#include "frmMain.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "AboutDialog.h"
#include "AppIcon.h"
#include "InputHold.h"
#include "LanguageMenu.h"
#include "Placement.h"
#include "ToolTips.h"
#include "UiLanguage.h"
#include "WaitDialog.h"
#include "WindowFonts.h"

namespace rqn {

namespace {

constexpr double kValueFontPoints = 15.75;
constexpr double kCaptionFontPoints = 9.75;
// The window's own default font, which the buttons and option buttons use.
constexpr double kWindowFontPoints = 8.25;

const QColor kFixRed(255, 0, 0);
// The words of a correction not confirmed: a darker red, readable as small text.
const QColor kWarningRed(176, 0, 0);

// What the fix button's screen-reader description says it does.
QString FixDescription() {
  return frmMain::tr(
      "Writes the brake switch parameter DB back to Fitted on the drive, between the commands "
      "that unlock its parameters and lock them again, then reads the drive again.");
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

frmMain::frmMain(std::unique_ptr<Session> session, std::shared_ptr<ServiceLog> log,
                 QWidget* parent)
    : QWidget(parent), session_(std::move(session)), log_(std::move(log)) {
  LayOut();
  Connect();
  Retranslate();
}

frmMain::~frmMain() {
  if (session_->Busy()) QApplication::restoreOverrideCursor();
  delete logWindow_;
  // What shows the session goes before it.
  delete wait_;
  delete portButtons_;
}

void frmMain::LayOut() {
  setWindowTitle(QStringLiteral("RQN+ Product Info (v1.1)"));
  setWindowIcon(AppIcon());
  setFixedSize(TwipsX(*this, kClientWidth), TwipsY(*this, kClientHeight));
  setAutoFillBackground(true);
  setFont(SansSerifFont(kWindowFontPoints));

  auto place = [this](QWidget* w, const Place& p) { PlaceIn(*this, w, p); };
  // Labels are opaque over the window background, in the button-text colour, text at top left.
  auto label = [&](const Place& p, const QFont& font) {
    auto* l = new QLabel(this);
    l->setFont(font);
    l->setAutoFillBackground(true);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QPalette palette = l->palette();
    palette.setColor(QPalette::WindowText, palette.color(QPalette::ButtonText));
    l->setPalette(palette);
    place(l, p);
    return l;
  };
  auto button = [&](const Place& p) {
    auto* b = new QPushButton(this);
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
  CommandRefresh = button(kCommandRefresh);
  Label9 = label(kLabel9, ValueFont());
  Label1 = label(kLabel1, ValueFont());
  Label3 = label(kLabel3, SansSerifFont(kCaptionFontPoints));
  Language = label(kLanguage, ValueFont());
  Label4 = label(kLabel4, SansSerifFont(kCaptionFontPoints));
  Frequency = label(kFrequency, ValueFont());
  Label5 = label(kLabel5, SansSerifFont(kCaptionFontPoints));
  BrakeSwitch = label(kBrakeSwitch, ValueFont());
  CommandFix = button(kCommandFix);
  CommandFix->hide();
  UnconfirmedNote = new QLabel(this);
  UnconfirmedNote->setObjectName(QStringLiteral("UnconfirmedNote"));
  UnconfirmedNote->setFont(SansSerifFont(kCaptionFontPoints));
  UnconfirmedNote->setWordWrap(true);
  UnconfirmedNote->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  UnconfirmedNote->setTextInteractionFlags(Qt::TextSelectableByMouse);
  UnconfirmedNote->setFocusPolicy(Qt::NoFocus);
  {
    QPalette palette = UnconfirmedNote->palette();
    palette.setColor(QPalette::WindowText, kWarningRed);
    UnconfirmedNote->setPalette(palette);
  }
  UnconfirmedNote->hide();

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
  ShowServiceLog = new QAction(this);
  ShowServiceLog->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_L));
  ShowServiceLog->setEnabled(log_ != nullptr);
  addAction(ShowServiceLog);
  ShowAbout = new QAction(this);
  ShowAbout->setShortcut(QKeySequence::HelpContents);
  addAction(ShowAbout);
  setContextMenuPolicy(Qt::ActionsContextMenu);
  languageMenu_ = new LanguageMenu(this, *session_);

  // Before the port buttons' own filter, which writes their tooltips first (filters installed
  // later see an event first).
  toolTips_ = new ToolTipWrapper(this);
  for (QWidget* w : std::initializer_list<QWidget*>{OptionCom1, OptionCom2, CommandFix}) {
    toolTips_->Watch(w);
  }

  setTabOrder(OptionCom1, OptionCom2);
  setTabOrder(OptionCom2, CommandRefresh);
  setTabOrder(CommandRefresh, CommandFix);
  // The first control in the tab order takes the focus at first show, and with it the choice.
  OptionCom1->setChecked(true);
  OptionCom1->setFocus();
}

void frmMain::Connect() {
  connect(CommandRefresh, &QPushButton::clicked, this, &frmMain::CommandRefresh_Click);
  connect(CommandFix, &QPushButton::clicked, this, &frmMain::CommandFix_Click);
  connect(CopyReadout, &QAction::triggered, this, &frmMain::CopyReadout_Triggered);
  connect(ShowServiceLog, &QAction::triggered, this, &frmMain::ShowServiceLog_Triggered);
  connect(ShowAbout, &QAction::triggered, this, &frmMain::ShowAbout_Triggered);
  if (log_) {
    // Said once for each kind of problem, and the commands go on without their record.
    connect(log_.get(), &ServiceLog::problem, this,
            [this](const QString& words) { Tell(Told{{words.toStdString(), {}}, false, 0}); });
  }
  hold_ = new InputHold({OptionCom1, OptionCom2}, {CommandRefresh, CommandFix}, this);
  // After the hold, so that its event filter sees the buttons' keys first.
  portButtons_ = new PortButtons({OptionCom1, OptionCom2}, *session_, this);
  wait_ = new WaitDialog(this, *session_);
  connect(session_.get(), &Session::busyChanged, this, &frmMain::BusyChanged);
  connect(session_.get(), &Session::shownChanged, this, &frmMain::ShowWhatIsOnShow);
  connect(session_.get(), &Session::told, this, &frmMain::Tell);
  connect(session_.get(), &Session::drivesFound, this,
          [this](int button, const std::vector<PortEntry>& drives) {
            OfferDrives(this, drives, [this, button](const PortEntry& drive) {
              session_->ReadDriveOn(button, drive);
            });
          });
  // A close asked for while a command ran goes on once it has ended.
  connect(session_.get(), &Session::closeReady, this, &QWidget::close);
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
  ShowServiceLog->setText(tr("Service log\u2026"));
  ShowAbout->setText(tr("About RQN+ Product Info\u2026"));
  Label9->setAccessibleDescription(tr("Frame"));
  Label1->setAccessibleDescription(tr("Power rating"));
  languageMenu_->Retranslate();
  portButtons_->Retranslate();
  wait_->Retranslate();
  ShowWhatIsOnShow();
}

void frmMain::CommandRefresh_Click() {
  if (hold_->DropsClick(CommandRefresh)) return;
  session_->Refresh(portButtons_->Checked());
}

void frmMain::CommandFix_Click() {
  if (hold_->DropsClick(CommandFix)) return;
  session_->Correct(portButtons_->Checked());
}

void frmMain::BusyChanged(bool busy) {
  if (busy) {
    hold_->Begin();
    // The busy arrow for the search, whose progress takes clicks meanwhile; else the hourglass.
    QApplication::setOverrideCursor(session_->What() == Session::Running::Search ? Qt::BusyCursor
                                                                                 : Qt::WaitCursor);
  } else {
    QApplication::restoreOverrideCursor();
    hold_->End();
  }
  // The values change under way.
  CopyReadout->setEnabled(!busy && session_->Shown().Copyable());
}

void frmMain::ShowWhatIsOnShow() {
  const OnShow& shown = session_->Shown();
  // The words in the language on show; the data (ratings, frequencies, letters) as read.
  const ShownValues values = ValuesOnShow(shown);
  Label9->setText(QString::fromStdString(values.frame));
  Label1->setText(QString::fromStdString(values.rating));
  Language->setText(QString::fromStdString(values.language));
  Frequency->setText(QString::fromStdString(values.frequency));
  BrakeSwitch->setText(QString::fromStdString(values.brakeSwitch));
  // Red says "Not Fitted where it must be fitted"; the button is offered also to finish a
  // correction that the drive did not confirm, and then says so, with when and where.
  CommandFix->setVisible(shown.FixOffered());
  QPalette palette = BrakeSwitch->palette();
  palette.setColor(QPalette::WindowText,
                   shown.BrakeSwitchRed() ? kFixRed : palette.color(QPalette::ButtonText));
  BrakeSwitch->setPalette(palette);
  const QString why = QString::fromStdString(FixReason(shown));
  // Said on the window while it stands, not only in a tooltip; the button's caption stays.
  UnconfirmedNote->setText(why);
  UnconfirmedNote->setVisible(!why.isEmpty());
  CommandFix->setToolTip(why);
  CommandFix->setAccessibleDescription(why.isEmpty() ? FixDescription()
                                                     : why + QLatin1Char(' ') + FixDescription());
  CopyReadout->setEnabled(!session_->Busy() && shown.Copyable());
  FitTexts(*this);  // a window grown for a value goes back once it has gone
}

void frmMain::Tell(const Told& told) {
  const int button = told.button;
  ShowMessage(
      this, told, [this, button] { session_->Search(button); },
      [this, button] { portButtons_->ShowMenu(button); });
}

void frmMain::CopyReadout_Triggered() {
  const std::string text = session_->CopyText();
  if (!text.empty()) QGuiApplication::clipboard()->setText(QString::fromStdString(text));
}

void frmMain::ShowServiceLog_Triggered() {
  if (!log_) return;
  if (logWindow_ == nullptr) {
    logWindow_ = new LogWindow(log_);
    // A window of its own beside this one, but the program ends when this one closes.
    logWindow_->setAttribute(Qt::WA_QuitOnClose, false);
  }
  logWindow_->show();
  logWindow_->raise();
  logWindow_->activateWindow();
}

void frmMain::ShowAbout_Triggered() {
  auto* about = new AboutDialog(session_->SettingsWhere(), log_ ? log_->Path() : QString(),
                                LanguageFor(session_->LanguageChoice()), this);
  about->open();
  PlaceBeside(this, about);
}

void frmMain::closeEvent(QCloseEvent* event) {
  // A wait ends at once and the command closes its port, then the window closes; an opening
  // that hangs is left behind. A correction whose writes have begun runs them to their end
  // first, and where the drive did not confirm them all the window stays, to say so.
  if (session_->AskClose()) {
    event->accept();
  } else {
    event->ignore();
  }
}

}  // namespace rqn
