// The window as it first shows: layout, captions, initial state, focus order.
#include <QApplication>
#include <QFontInfo>
#include <QHelpEvent>

#include "WindowFixture.h"

namespace rqn {
namespace {

class Startup : public testsupport::WindowFixture {
 protected:
  void SetUp() override {
    ASSERT_EQ(window->logicalDpiX(), 96) << "the pixel figures below are for 96 dots per inch";
    window->show();
  }
};

TEST_F(Startup, TitleAndFixedClientArea) {
  EXPECT_EQ(window->windowTitle(), QStringLiteral("RQN+ Product Info (v1.1)"));
  // 5145 x 3435 twips at 15 twips to a pixel.
  EXPECT_EQ(window->size(), QSize(343, 229));
  EXPECT_EQ(window->minimumSize(), window->maximumSize());
  EXPECT_FALSE(window->windowIcon().isNull());
  EXPECT_EQ(window->windowIcon().availableSizes().value(0), QSize(32, 32));
}

struct PlaceCase {
  const char* control;
  QRect pixels;  // twips / 15
  QString caption;
};

TEST_F(Startup, EveryControlAtItsPlaceWithItsCaption) {
  const std::vector<std::pair<QWidget*, PlaceCase>> cases = {
      {window->OptionCom1, {"OptionCom1", QRect(16, 8, 57, 17), "COM1"}},
      {window->OptionCom2, {"OptionCom2", QRect(16, 24, 57, 17), "COM2"}},
      {window->CommandRefresh, {"CommandRefresh", QRect(144, 16, 65, 25), "Refresh"}},
      {window->Label9, {"Label9", QRect(16, 56, 321, 25), ""}},
      {window->Label1, {"Label1", QRect(16, 80, 313, 25), ""}},
      {window->Label3, {"Label3", QRect(16, 112, 121, 25), "Default Language:"}},
      {window->Language, {"Language", QRect(144, 112, 313, 25), ""}},
      {window->Label4, {"Label4", QRect(16, 136, 121, 25), "Default Frequency:"}},
      {window->Frequency, {"Frequency", QRect(144, 136, 313, 25), ""}},
      {window->Label5, {"Label5", QRect(16, 160, 121, 25), "Brake Switch:"}},
      {window->BrakeSwitch, {"BrakeSwitch", QRect(144, 160, 313, 25), ""}},
      {window->CommandFix,
       {"CommandFix", QRect(24, 192, 297, 25),
        "Brake Switch Always Fitted on Frame B. Press to Fix"}},
  };
  for (const auto& [widget, c] : cases) {
    EXPECT_EQ(widget->geometry(), c.pixels) << c.control;
    QString caption;
    if (auto* l = qobject_cast<QLabel*>(widget)) caption = l->text();
    if (auto* b = qobject_cast<QAbstractButton*>(widget)) caption = b->text();
    EXPECT_EQ(caption, c.caption) << c.control;
  }
  // The value labels reach past the right edge (144 + 313 > 343) and are cut off there.
  EXPECT_GT(window->Language->geometry().right(), window->rect().right());
}

TEST_F(Startup, InitialState) {
  EXPECT_TRUE(window->OptionCom1->isChecked());
  EXPECT_FALSE(window->OptionCom2->isChecked());
  EXPECT_TRUE(window->CommandFix->isHidden());
  EXPECT_FALSE(port->PortOpen());
  EXPECT_TRUE(port->log.empty()) << "nothing goes over the link at start-up";
}

TEST_F(Startup, LabelsAreOpaqueInTheButtonTextColourWithTheirFonts) {
  for (QLabel* l :
       {window->Label9, window->Label1, window->Language, window->Frequency, window->BrakeSwitch}) {
    EXPECT_TRUE(l->autoFillBackground());
    EXPECT_EQ(l->palette().color(QPalette::WindowText), ButtonText());
    EXPECT_EQ(l->font().families().value(0), QStringLiteral("Courier New"));
    EXPECT_DOUBLE_EQ(l->font().pointSizeF(), 15.75);
    EXPECT_TRUE(QFontInfo(l->font()).fixedPitch())
        << "substitute for Courier New is fixed-pitch, not "
        << QFontInfo(l->font()).family().toStdString();
  }
  for (QLabel* l : {window->Label3, window->Label4, window->Label5}) {
    // The captions ask for "MS Sans Serif"; on Windows for its scalable successor first, so that
    // they stay sharp at 125 to 200 %.
    const QStringList families = l->font().families();
#ifdef Q_OS_WIN
    EXPECT_EQ(families.mid(0, 2), (QStringList{QStringLiteral("Microsoft Sans Serif"),
                                               QStringLiteral("MS Sans Serif")}));
#else
    EXPECT_EQ(families.value(0), QStringLiteral("MS Sans Serif"));
#endif
    EXPECT_DOUBLE_EQ(l->font().pointSizeF(), 9.75);
  }
}

TEST_F(Startup, FocusMovesAmongTheControlsInOrder) {
  std::vector<QWidget*> order;
  QWidget* w = window->OptionCom1;
  do {
    if (w->focusPolicy() & Qt::TabFocus) order.push_back(w);
    w = w->nextInFocusChain();
  } while (w != window->OptionCom1);
  const std::vector<QWidget*> expected = {window->OptionCom1, window->OptionCom2,
                                          window->CommandRefresh, window->CommandFix};
  EXPECT_EQ(order, expected);
  EXPECT_EQ(window->focusWidget(), window->OptionCom1);
}

TEST_F(Startup, EachPortButtonsTooltipNamesItsDeviceAsItIsNow) {
  const QRect before = window->OptionCom1->geometry();
  auto hover = [](QWidget* w) {
    QHelpEvent help(QEvent::ToolTip, QPoint(2, 2), w->mapToGlobal(QPoint(2, 2)));
    QApplication::sendEvent(w, &help);
    return w->toolTip();
  };
  EXPECT_EQ(hover(window->OptionCom1), QStringLiteral("COM1: /dev/ttyS0"));
  EXPECT_EQ(hover(window->OptionCom2), QStringLiteral("COM2: /dev/ttyS1"));
  ASSERT_TRUE(testsupport::WaitForLink());  // the counts the tooltips asked for
  // An adapter plugged in since: the tooltip asks for a count of the ports, on the link's thread,
  // and says so once it is back.
  port->deviceOf = [](std::int16_t n) {
    return n == 1 ? std::string("/dev/ttyUSB0, FT232R USB UART, serial A10K3Z9") : "/dev/ttyS1";
  };
  hover(window->OptionCom1);
  ASSERT_TRUE(testsupport::WaitForLink());
  EXPECT_EQ(window->OptionCom1->toolTip(),
            QStringLiteral("COM1: /dev/ttyUSB0, FT232R USB UART, serial A10K3Z9"));
  EXPECT_EQ(window->OptionCom1->geometry(), before);
  EXPECT_FALSE(port->PortOpen()) << "a tooltip opens no port";
}

}  // namespace
}  // namespace rqn
