// Shows the window at whatever scale the environment sets (QT_SCALE_FACTOR, QT_FONT_DPI) and
// prints, for each caption, the width its text needs and the width the control gives it, and
// the window's size in device pixels. Run by the scaling test, once per scale, because Qt reads
// the scale once, when the application starts.
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <cstdio>
#include <memory>

#include "LinkRun.h"
#include "ScriptedParts.h"
#include "TextRoom.h"
#include "frmMain.h"

namespace {

void Print(const char* name, QWidget* w, const QString& text, int room) {
  std::printf("caption %s %d %d\n", name, w->fontMetrics().horizontalAdvance(text), room);
}

}  // namespace

int main(int argc, char** argv) {
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  rqn::testsupport::ScriptedLine line;
  rqn::LinkSetup link;
  link.make = [&line] { return rqn::testsupport::PartsOn(line); };
  rqn::frmMain window(std::make_unique<rqn::Session>(std::move(link), nullptr, nullptr));
  // The session counts its ports on a thread of the link's as it starts.
  while (rqn::LinkRun::Running() > 0) QCoreApplication::processEvents();
  window.CommandFix->show();
  window.show();

  const qreal ratio = window.devicePixelRatioF();
  std::printf("window %d %d\n", qRound(window.width() * ratio), qRound(window.height() * ratio));
  std::printf("dpi %d\n", window.logicalDpiX());
  for (auto [name, b] :
       {std::pair{"OptionCom1", static_cast<QAbstractButton*>(window.OptionCom1)},
        std::pair{"OptionCom2", static_cast<QAbstractButton*>(window.OptionCom2)}}) {
    Print(name, b, b->text(), rqn::testsupport::TextRoom(b));
  }
  for (auto [name, b] : {std::pair{"CommandRefresh", window.CommandRefresh},
                         std::pair{"CommandFix", window.CommandFix}}) {
    Print(name, b, b->text(), rqn::testsupport::TextRoom(b));
  }
  for (auto [name, l] : {std::pair{"Label3", window.Label3}, std::pair{"Label4", window.Label4},
                         std::pair{"Label5", window.Label5}}) {
    Print(name, l, l->text(), l->contentsRect().width());
  }
  return 0;
}
