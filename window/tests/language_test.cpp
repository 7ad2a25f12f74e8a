// The window in each of its eight languages: every text fits its control at the screen's density
// (this test runs at 96 and at 144 dots per inch), no two controls overlap, the language switches
// at once from the context menu and is remembered, the messages speak the language with Qt's own
// buttons translated too, and the data (ratings, frequencies, protocol texts) stays as read.
#include <QAbstractButton>
#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QTemporaryDir>

#include "Placement.h"
#include "TextRoom.h"
#include "UiLanguage.h"
#include "WindowFixture.h"

namespace rqn {
namespace {

using testsupport::TextRoom;

class Languages : public testsupport::WindowFixture {
 public:
  // A start of the program whose remembered choice is `choice` ("" for the system's).
  void Start(const QString& choice) {
    auto remembered = std::make_shared<rqn::Remembered>(File());
    EXPECT_FALSE(remembered->RememberLanguage(choice));
    Build(std::nullopt, std::move(remembered));
  }
  QString File() const { return dir.filePath(QStringLiteral("settings.ini")); }
  // Whether a later start finds `choice` remembered; it is written off the window's thread.
  bool Remembers(const QString& choice) const {
    return testsupport::WaitUntil(
        [&] { return rqn::Remembered(File()).Recall().language == choice; });
  }
  // Chooses `name` from the context menu's Language submenu, as the user would.
  void Choose(const QString& name) {
    QAction* submenu = window->findChild<QAction*>(QString::fromLatin1(kLanguageMenuName));
    ASSERT_NE(submenu, nullptr);
    ASSERT_TRUE(window->actions().contains(submenu)) << "not in the window's context menu";
    for (QAction* entry : submenu->menu()->actions()) {
      if (entry->text() == name) {
        entry->trigger();
        QCoreApplication::processEvents();  // the LanguageChange events
        return;
      }
    }
    FAIL() << "no entry " << name.toStdString();
  }
  QTemporaryDir dir;
};

// Every control shows its whole text in the window, and no two texts or buttons overlap. (The
// layout's boxes are drawn a pixel into each other, as laid out; what a control shows is
// measured.)
void ExpectEveryTextFits(const frmMain& w, const std::string& where) {
  const QRect client = w.rect();
  std::vector<std::pair<const QWidget*, QRect>> shown;
  for (const QPushButton* b : {w.CommandRefresh, w.CommandFix}) {
    if (b->isHidden()) continue;
    EXPECT_LE(b->fontMetrics().horizontalAdvance(b->text()), TextRoom(b))
        << where << ": " << b->text().toStdString();
    EXPECT_TRUE(client.contains(b->geometry())) << where << ": " << b->text().toStdString();
    shown.emplace_back(b, b->geometry());
  }
  // The port buttons keep their port names in every language, and one above the other.
  for (const QRadioButton* b : {w.OptionCom1, w.OptionCom2}) {
    EXPECT_LE(b->fontMetrics().horizontalAdvance(b->text()), TextRoom(b)) << where;
  }
  const QRect ports = w.OptionCom1->geometry().united(w.OptionCom2->geometry());
  shown.emplace_back(w.OptionCom1, ports.intersected(client));
  for (const QLabel* l :
       {w.Label9, w.Label1, w.Label3, w.Language, w.Label4, w.Frequency, w.Label5, w.BrakeSwitch}) {
    // The value labels are boxes wider than the window: what counts is what the window shows.
    const QRect visible = l->geometry().intersected(client);
    const QFontMetrics metrics = l->fontMetrics();
    EXPECT_LE(metrics.horizontalAdvance(l->text()), visible.width())
        << where << ": " << l->text().toStdString();
    EXPECT_LE(metrics.height(), visible.height()) << where;
    if (l->text().isEmpty()) continue;
    // Its ink: the line boxes of the values meet at 144 dpi, as laid out.
    const QRect ink = metrics.boundingRect(l->text());
    shown.emplace_back(l, ink.translated(l->pos() + QPoint(0, metrics.ascent())));
  }
  for (std::size_t i = 0; i < shown.size(); ++i) {
    for (std::size_t j = i + 1; j < shown.size(); ++j) {
      const QRect& a = shown[i].second;
      const QRect& b = shown[j].second;
      EXPECT_FALSE(a.intersects(b))
          << where << ": " << a.x() << "," << a.y() << " " << a.width() << "x" << a.height()
          << " overlaps " << b.x() << "," << b.y() << " " << b.width() << "x" << b.height();
    }
  }
}

class EachLanguage : public Languages, public ::testing::WithParamInterface<LanguageOffered> {};

TEST_P(EachLanguage, EveryTextFitsItsControlAndNoneOverlap) {
  const LanguageOffered language = GetParam();
  Start(QString::fromLatin1(language.code));
  window->show();
  if (const int dpi = qEnvironmentVariableIntValue("QT_FONT_DPI"); dpi != 0) {
    ASSERT_EQ(window->logicalDpiX(), dpi) << "measured in that density's own pixels";
  }
  const std::string at =
      std::string(language.code) + " at " + std::to_string(window->logicalDpiX()) + " dpi";
  // Every language a drive can report, on a frame-B drive whose brake switch reads Not Fitted
  // (the fix button on show), then Fitted.
  for (int index = 0; index <= 10; ++index) {
    drive.values().language = index;
    Refresh();
    ASSERT_FALSE(window->CommandFix->isHidden());
    ExpectEveryTextFits(*window, at + ", drive language " + std::to_string(index));
  }
  drive.values().brakeSwitch = 0;
  drive.values().powerBoardCode = 33;  // "  11kW 230V D"
  Refresh();
  ExpectEveryTextFits(*window, at + ", Fitted");
  // An unknown board, and nothing read at all.
  drive.values().powerBoardCode = 99;
  Refresh();
  ExpectEveryTextFits(*window, at + ", unknown board");
}

INSTANTIATE_TEST_SUITE_P(Window, EachLanguage, ::testing::ValuesIn(kLanguagesOffered),
                         [](const auto& row) { return std::string(row.param.code); });

// English keeps the layout as drawn, in twips, at any density: every control at its place.
void ExpectTheEnglishLayout(const frmMain& w) {
  const auto at = [&w](int left, int top, int width, int height) {
    return QRect(TwipsX(w, left), TwipsY(w, top), TwipsX(w, width), TwipsY(w, height));
  };
  const std::pair<const QWidget*, QRect> places[] = {
      {w.OptionCom1, at(240, 120, 855, 255)},      {w.OptionCom2, at(240, 360, 855, 255)},
      {w.CommandRefresh, at(2160, 240, 975, 375)}, {w.Label9, at(240, 840, 4815, 375)},
      {w.Label1, at(240, 1200, 4695, 375)},        {w.Label3, at(240, 1680, 1815, 375)},
      {w.Language, at(2160, 1680, 4695, 375)},     {w.Label4, at(240, 2040, 1815, 375)},
      {w.Frequency, at(2160, 2040, 4695, 375)},    {w.Label5, at(240, 2400, 1815, 375)},
      {w.BrakeSwitch, at(2160, 2400, 4695, 375)},  {w.CommandFix, at(360, 2880, 4455, 375)}};
  for (const auto& [widget, place] : places) {
    EXPECT_EQ(widget->geometry(), place)
        << "at " << w.logicalDpiX() << " dpi: " << widget->objectName().toStdString();
  }
  EXPECT_EQ(w.size(), QSize(TwipsX(w, 5145), TwipsY(w, 3435)));
}

TEST_F(Languages, EnglishIsTheSystemLanguageHereAndKeepsItsLayout) {
  // The tests run with the C locale: "System language" is English, as on any system whose
  // language is not one of the eight.
  Start(QString());
  EXPECT_EQ(SystemLanguage(), QStringLiteral("en"));
  EXPECT_EQ(window->CommandRefresh->text(), QStringLiteral("Refresh"));
  EXPECT_EQ(window->Label4->text(), QStringLiteral("Default Frequency:"));
  EXPECT_EQ(window->CommandFix->text(),
            QStringLiteral("Brake Switch Always Fitted on Frame B. Press to Fix"));
  ExpectTheEnglishLayout(*window);
  Refresh();  // the values and the fix button on show
  ASSERT_FALSE(window->CommandFix->isHidden());
  ExpectTheEnglishLayout(*window);
}

// A value the drive did not give is "Unknown" in the language on show, the power rating too.
TEST_F(Languages, AValueNotReadIsUnknownInTheLanguageOnShow) {
  Start(QStringLiteral("de"));
  scriptedAnswer = [](const sim::Frame& f) -> std::optional<std::string> {
    if (f.kind == sim::Frame::Kind::Poll && f.mnemonic == "PB") return std::string();
    return std::nullopt;
  };
  Refresh();
  EXPECT_EQ(window->Label9->text(), QStringLiteral("RQN+ Baugröße ?"));
  EXPECT_EQ(window->Label1->text(), QStringLiteral("Unbekannt"));
  EXPECT_EQ(window->BrakeSwitch->text(), QStringLiteral("Nicht eingebaut"));
}

// A correction's record is told in the language of the copy, whatever the language it ran in.
TEST_F(Languages, CopyReadoutTellsACorrectionInTheLanguageOfTheCopy) {
  Start(QStringLiteral("de"));
  Refresh();
  Fix();
  DismissMessages();
  Choose(QStringLiteral("English"));
  window->CopyReadout->trigger();
  const QString copied = QGuiApplication::clipboard()->text();
  EXPECT_TRUE(copied.contains(QStringLiteral("Not Fitted \u2192 Fitted, confirmed by the drive")))
      << copied.toStdString();
  EXPECT_FALSE(copied.contains(QStringLiteral("eingebaut"))) << copied.toStdString();
}

TEST_F(Languages, SwitchingChangesEveryTextAtOnceAndIsRemembered) {
  Start(QString());
  Refresh();
  const auto texts = [this] {
    return std::vector<QString>{window->CommandRefresh->text(),
                                window->Label3->text(),
                                window->Label4->text(),
                                window->Label5->text(),
                                window->CommandFix->text(),
                                window->Label9->text(),
                                window->Language->text(),
                                window->BrakeSwitch->text(),
                                window->CommandFix->accessibleDescription(),
                                window->Label9->accessibleDescription(),
                                window->Label1->accessibleDescription(),
                                window->OptionCom1->accessibleDescription(),
                                window->actions().first()->text()};
  };
  const std::vector<QString> english = texts();
  EXPECT_EQ(english[7], QStringLiteral("Not Fitted"));

  Choose(QStringLiteral("Deutsch"));
  const std::vector<QString> german = texts();
  for (std::size_t i = 0; i < english.size(); ++i) {
    EXPECT_NE(german[i], english[i]) << "text " << i << " stayed " << english[i].toStdString();
  }
  EXPECT_EQ(window->Label9->text(), QStringLiteral("RQN+ Baugröße B"));
  EXPECT_EQ(window->BrakeSwitch->text(), QStringLiteral("Nicht eingebaut"));
  EXPECT_EQ(window->Language->text(), QStringLiteral("Englisch"));
  EXPECT_EQ(window->Label1->text(), QStringLiteral(" 4.0kW 400V")) << "data is never translated";
  EXPECT_EQ(window->Frequency->text(), QStringLiteral("50Hz"));
  EXPECT_EQ(window->OptionCom1->text(), QStringLiteral("COM1"));
  EXPECT_EQ(window->windowTitle(), QStringLiteral("RQN+ Product Info (v1.1)"));
  EXPECT_TRUE(Remembers(QStringLiteral("de")));
  EXPECT_EQ(window->BrakeSwitch->palette().color(QPalette::WindowText), QColor(255, 0, 0));

  // The next start speaks German from the first text on.
  Start(QStringLiteral("de"));
  EXPECT_EQ(window->CommandRefresh->text(), german[0]);

  Choose(QStringLiteral("English"));
  Refresh();
  EXPECT_EQ(texts(), english);
  EXPECT_TRUE(Remembers(QStringLiteral("en")));
  ExpectTheEnglishLayout(*window);
}

// A readout that a refresh reading nothing has cleared does not come back in another language.
TEST_F(Languages, AReadoutClearedStaysClearedInAnotherLanguage) {
  Start(QString());
  Refresh();
  ASSERT_FALSE(testsupport::NothingShown(*window));
  driveConnected = false;
  Refresh();
  DismissMessages();
  ASSERT_TRUE(testsupport::NothingShown(*window));
  Choose(QStringLiteral("Deutsch"));
  EXPECT_TRUE(testsupport::NothingShown(*window));
}

TEST_F(Languages, TheMenuNamesEachLanguageInItselfWhateverTheLanguageOnShow) {
  Start(QStringLiteral("pl"));
  QAction* submenu = window->findChild<QAction*>(QString::fromLatin1(kLanguageMenuName));
  ASSERT_NE(submenu, nullptr);
  QStringList names;
  for (QAction* entry : submenu->menu()->actions()) {
    if (!entry->isSeparator()) names << entry->text();
  }
  EXPECT_EQ(names, (QStringList{QStringLiteral("Język systemu"), QStringLiteral("English"),
                                QStringLiteral("Deutsch"), QStringLiteral("Français"),
                                QStringLiteral("Español"), QStringLiteral("Italiano"),
                                QStringLiteral("Svenska"), QStringLiteral("Polski"),
                                QStringLiteral("Português")}));
  EXPECT_EQ(submenu->text(), QStringLiteral("Język"));
}

// A message in German: its own words, the data and protocol texts as they are, and Qt's buttons
// in German too.
TEST_F(Languages, AMessageSpeaksTheLanguageWithQtsOwnButtonsTranslated) {
  Start(QStringLiteral("de"));
  driveConnected = false;
  Refresh();
  ASSERT_NE(Message(), nullptr);
  const QString text = QString::fromStdString(MessageText());
  EXPECT_TRUE(text.startsWith(QStringLiteral("An COM1"))) << text.toStdString();
  EXPECT_TRUE(text.contains(QStringLiteral("„Aktualisieren“"))) << text.toStdString();
  QStringList buttons;
  for (QAbstractButton* b : Message()->buttons()) buttons << b->text();
  EXPECT_TRUE(buttons.contains(QStringLiteral("Umrichter suchen")))
      << buttons.join(u'|').toStdString();
  DismissMessages();

  // The correction refused: the step names and what to do in German, the writes as sent.
  driveConnected = true;
  Refresh();
  scriptedAnswer = [](const sim::Frame& f) -> std::optional<std::string> {
    if (f.kind == sim::Frame::Kind::Write && f.writeText == "!1>1111") return std::string("\x15");
    return std::nullopt;
  };
  Fix();
  ASSERT_NE(Message(), nullptr);
  EXPECT_FALSE(QString::fromStdString(MessageText()).contains(QStringLiteral("drive")))
      << MessageText();
  EXPECT_NE(MessageDetails().find("!1>1111"), std::string::npos) << MessageDetails();
  QStringList all;
  for (QAbstractButton* b : Message()->buttons()) all << b->text();
  EXPECT_TRUE(all.contains(QStringLiteral("Details einblenden...")))
      << all.join(u'|').toStdString();
}

// Qt's own words in the dialogs the tool shows, for every language: none is left in English.
TEST_F(Languages, QtsOwnWordsAreTranslatedInEveryLanguage) {
  for (const LanguageOffered& language : kLanguagesOffered) {
    if (std::string_view(language.code) == "en") continue;
    Start(QString::fromLatin1(language.code));
    for (const auto& [context, source] : std::initializer_list<std::pair<const char*, const char*>>{
             {"QPlatformTheme", "Cancel"},
             {"QProgressDialog", "Cancel"},
             {"QMessageBox", "Show Details..."},
             {"QMessageBox", "Hide Details..."},
             {"QWidgetTextControl", "&Copy"},
             {"QWidgetTextControl", "Select All"}}) {
      EXPECT_NE(QCoreApplication::translate(context, source), QString::fromLatin1(source))
          << language.code << ": " << context << " " << source;
    }
  }
}

}  // namespace
}  // namespace rqn
