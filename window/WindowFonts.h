#pragma once
// The font families the window asks for, in the order it takes them: what it names first, then
// what stands in where that is missing. A file for each platform, chosen by the build:
// WindowFonts_unix.cpp and WindowFonts_win.cpp.

#include <QStringList>

namespace rqn {

// For the values: "Courier New".
QStringList ValueFontFamilies();

// For the captions and the controls: "MS Sans Serif".
QStringList SansSerifFontFamilies();

}  // namespace rqn
