#pragma once
// What the window shows of a readout, as one value to compare: the five value labels, the fix
// button and the brake switch's colour. For the window's tests, the end-to-end tests and the
// Windows ones alike.

#include <QColor>
#include <QLabel>
#include <QPushButton>
#include <QString>
#include <ostream>

#include "frmMain.h"

namespace rqn::testsupport {

struct Display {
  QString frame, rating, language, frequency, brakeSwitch;
  bool fixShown = false;
  QColor brakeSwitchColour;
  bool operator==(const Display&) const = default;
};

inline void PrintTo(const Display& d, std::ostream* os) {
  *os << '"' << d.frame.toStdString() << "\" \"" << d.rating.toStdString() << "\" \""
      << d.language.toStdString() << "\" \"" << d.frequency.toStdString() << "\" \""
      << d.brakeSwitch.toStdString() << "\" in " << d.brakeSwitchColour.name().toStdString()
      << (d.fixShown ? ", fix offered" : ", no fix");
}

inline Display Shown(const frmMain& window) {
  return {window.Label9->text(),
          window.Label1->text(),
          window.Language->text(),
          window.Frequency->text(),
          window.BrakeSwitch->text(),
          !window.CommandFix->isHidden(),
          window.BrakeSwitch->palette().color(QPalette::WindowText)};
}

// No drive on show: every value label empty, the fix not offered.
inline bool NothingShown(const frmMain& window) {
  const Display d = Shown(window);
  return d.frame.isEmpty() && d.rating.isEmpty() && d.language.isEmpty() && d.frequency.isEmpty() &&
         d.brakeSwitch.isEmpty() && !d.fixShown;
}

// The readout of the simulated drive as it starts: a frame-B board whose brake switch reads
// Not Fitted, in red, with the fix offered.
inline Display SimulatedDriveReadout() {
  return {QStringLiteral("RQN+ Frame B"),
          QStringLiteral(" 4.0kW 400V"),
          QStringLiteral("English"),
          QStringLiteral("50Hz"),
          QStringLiteral("Not Fitted"),
          true,
          QColor(255, 0, 0)};
}

}  // namespace rqn::testsupport
