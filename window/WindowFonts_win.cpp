// Windows has Courier New. Its "MS Sans Serif" is a bitmap font made for 100 %: at 125 to 200 %
// its captions would be blown-up pixels, so Microsoft Sans Serif, its scalable successor with the
// same metrics, comes first. The Liberation fonts stand in where neither is installed (Wine).
#include "WindowFonts.h"

namespace rqn {

QStringList ValueFontFamilies() {
  return {QStringLiteral("Courier New"), QStringLiteral("Liberation Mono")};
}

QStringList SansSerifFontFamilies() {
  return {QStringLiteral("Microsoft Sans Serif"), QStringLiteral("MS Sans Serif"),
          QStringLiteral("Liberation Sans")};
}

}  // namespace rqn
