// Linux has neither font the window names: it takes their metric-compatible stand-ins, Liberation
// Mono for Courier New and Liberation Sans, narrow like MS Sans Serif, so that the fixed-size
// captions fit; then what the system has.
#include <QFontDatabase>

#include "WindowFonts.h"

namespace rqn {

QStringList ValueFontFamilies() {
  return {QStringLiteral("Courier New"), QStringLiteral("Liberation Mono"),
          QStringLiteral("DejaVu Sans Mono")};
}

QStringList SansSerifFontFamilies() {
  return {QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"),
          QFontDatabase::systemFont(QFontDatabase::GeneralFont).family()};
}

}  // namespace rqn
