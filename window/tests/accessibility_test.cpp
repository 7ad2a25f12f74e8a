// What a screen reader and a keyboard user get of the window, through Qt's accessibility
// interfaces (what the AT-SPI bridge hands to Orca) and key presses.
#include <QAccessible>
#include <QApplication>
#include <QTest>

#include "WindowFixture.h"

namespace rqn {
namespace {

class Accessibility : public testsupport::WindowFixture {
 protected:
  static QAccessibleInterface* Of(QWidget* w) { return QAccessible::queryAccessibleInterface(w); }
  static QString Name(QWidget* w) { return Of(w)->text(QAccessible::Name); }
  static QString Description(QWidget* w) { return Of(w)->text(QAccessible::Description); }
  // The widgets that label `w`.
  static std::vector<QObject*> LabelledBy(QWidget* w) {
    std::vector<QObject*> labels;
    for (const auto& [other, relation] : Of(w)->relations(QAccessible::Label)) {
      labels.push_back(other->object());
    }
    return labels;
  }
};

TEST_F(Accessibility, EachValueSaysWhatItIsAndKeepsTheValueAsItsName) {
  drive.values().language = 7;
  drive.values().frequency = 1;
  Refresh();
  EXPECT_EQ(Name(window->Language), QStringLiteral("Portugese"));
  EXPECT_EQ(Name(window->Frequency), QStringLiteral("60Hz"));
  EXPECT_EQ(Name(window->BrakeSwitch), QStringLiteral("Not Fitted"));
  EXPECT_EQ(LabelledBy(window->Language), std::vector<QObject*>{window->Label3});
  EXPECT_EQ(LabelledBy(window->Frequency), std::vector<QObject*>{window->Label4});
  EXPECT_EQ(LabelledBy(window->BrakeSwitch), std::vector<QObject*>{window->Label5});
  EXPECT_EQ(Name(window->Label9), QStringLiteral("RQN+ Frame B"));
  EXPECT_EQ(Description(window->Label9), QStringLiteral("Frame"));
  EXPECT_EQ(Name(window->Label1), QStringLiteral(" 4.0kW 400V"));
  EXPECT_EQ(Description(window->Label1), QStringLiteral("Power rating"));
  for (QWidget* w : {window->Label9, window->Label1, window->Language, window->Frequency,
                     window->BrakeSwitch, window->Label3}) {
    EXPECT_EQ(Of(w)->role(), QAccessible::StaticText) << w->objectName().toStdString();
  }
}

TEST_F(Accessibility, ButtonsSayWhatTheyDo) {
  Refresh();
  EXPECT_EQ(Of(window->CommandFix)->role(), QAccessible::Button);
  EXPECT_EQ(Name(window->CommandFix),
            QStringLiteral("Brake Switch Always Fitted on Frame B. Press to Fix"));
  EXPECT_TRUE(Description(window->CommandFix).contains(QStringLiteral("DB")));
  EXPECT_EQ(Of(window->OptionCom1)->role(), QAccessible::RadioButton);
  EXPECT_TRUE(Of(window->OptionCom1)->state().checked);
  EXPECT_EQ(Name(window->CommandRefresh), QStringLiteral("Refresh"));
}

TEST_F(Accessibility, NoCaptionGetsAnAccessKey) {
  for (QLabel* l : {window->Label3, window->Label4, window->Label5}) {
    EXPECT_FALSE(l->text().contains(QLatin1Char('&')));
    EXPECT_TRUE(Of(l)->actionInterface() == nullptr ||
                Of(l)->actionInterface()->keyBindingsForAction(QString()).isEmpty());
  }
}

TEST_F(Accessibility, KeyboardAloneReachesAndPressesEveryControlInOrder) {
  Refresh();  // the fix button is shown
  window->show();
  window->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  const auto tabFrom = [](QWidget* w, bool backwards = false) {
    w->setFocus(Qt::OtherFocusReason);
    if (backwards) {
      QTest::keyClick(w, Qt::Key_Backtab, Qt::ShiftModifier);
    } else {
      QTest::keyClick(w, Qt::Key_Tab);
    }
    return QApplication::focusWidget();
  };
  // The two port buttons are one stop, at the chosen one, as option groups are everywhere;
  // then Refresh, then the fix button, and round again.
  EXPECT_EQ(tabFrom(window->OptionCom1), window->CommandRefresh);
  EXPECT_EQ(tabFrom(window->CommandRefresh), window->CommandFix);
  EXPECT_EQ(tabFrom(window->CommandFix), window->OptionCom1);

  // The arrow keys choose within the group; Tab comes back to the one chosen.
  QTest::keyClick(window->OptionCom1, Qt::Key_Down);
  EXPECT_EQ(QApplication::focusWidget(), window->OptionCom2);
  EXPECT_TRUE(window->OptionCom2->isChecked());
  EXPECT_EQ(tabFrom(window->CommandRefresh, true), window->OptionCom2);
  QTest::keyClick(window->OptionCom2, Qt::Key_Up);
  EXPECT_TRUE(window->OptionCom1->isChecked());
  QTest::keyClick(window->OptionCom1, Qt::Key_Down);
  ASSERT_TRUE(window->OptionCom2->isChecked());

  // Space presses Refresh, which opens the port chosen: 2.
  port->log.clear();
  window->CommandRefresh->setFocus();
  QTest::keyClick(window->CommandRefresh, Qt::Key_Space);
  Settle();
  EXPECT_EQ(port->log.front(), "CommPort=2");

  // And Space on the fix button runs the correction.
  window->OptionCom1->setChecked(true);
  port->frames.clear();
  window->CommandFix->setFocus();
  QTest::keyClick(window->CommandFix, Qt::Key_Space);
  Settle();
  EXPECT_EQ(Conversation().at(3), "!1");
}

// A screen reader's actions reach the buttons without a mouse or key event: during a command
// they take no action, and a sighted user sees none taken.
TEST_F(Accessibility, DuringACommandItsActionsTakeNoAction) {
  using namespace std::chrono_literals;
  Refresh();  // the fix button is shown
  window->show();
  port->frames.clear();
  const auto act = [](QWidget* w, const QString& action) {
    Of(w)->actionInterface()->doAction(action);
  };
  bool choiceKept = false;
  bool shownUp = false;
  pump->At(1ms, [&] {
    act(window->OptionCom2, QAccessibleActionInterface::toggleAction());
    act(window->CommandRefresh, QAccessibleActionInterface::pressAction());
    act(window->CommandFix, QAccessibleActionInterface::pressAction());
    choiceKept = window->OptionCom1->isChecked() && !window->OptionCom2->isChecked();
    shownUp = !window->CommandRefresh->isDown() && !window->CommandFix->isDown();
  });
  Refresh();
  QTest::qWait(300);  // a press action clicks 100 ms after it, by then after the command
  EXPECT_TRUE(choiceKept) << "the port choice changed during the command";
  EXPECT_TRUE(shownUp) << "a button showed pressed during the command";
  EXPECT_TRUE(window->OptionCom1->isChecked());
  EXPECT_TRUE(Of(window->OptionCom1)->state().checked);
  EXPECT_EQ(Conversation(), (std::vector<std::string>{"II", "PB", "DL", "DF", "DB"}))
      << "a press during the command started another";

  // Afterwards the same actions work.
  act(window->OptionCom2, QAccessibleActionInterface::toggleAction());
  EXPECT_TRUE(window->OptionCom2->isChecked());
  port->log.clear();
  act(window->CommandRefresh, QAccessibleActionInterface::pressAction());
  QTest::qWait(300);
  ASSERT_FALSE(port->log.empty());
  EXPECT_EQ(port->log.front(), "CommPort=2");
}

}  // namespace
}  // namespace rqn
