#pragma once
// Where the window's controls stand: the layout in twips (1/1440 inch) at the screen's logical
// resolution, and the room a translated text needs. English fits as laid out and keeps the
// layout exactly; a longer caption or button grows into free space, and the window widens where a
// value or the fix button would be cut.

#include <QWidget>

class QLabel;
class QPushButton;

namespace rqn {

class frmMain;

// A control's place in twips from the top left of the client area.
struct Place {
  int left, top, width, height;
};

// The client area and every control's place.
inline constexpr int kClientWidth = 5145;
inline constexpr int kClientHeight = 3435;
inline constexpr Place kOptionCom1{240, 120, 855, 255};
inline constexpr Place kOptionCom2{240, 360, 855, 255};
inline constexpr Place kCommandRefresh{2160, 240, 975, 375};
inline constexpr Place kLabel9{240, 840, 4815, 375};
inline constexpr Place kLabel1{240, 1200, 4695, 375};
inline constexpr Place kLabel3{240, 1680, 1815, 375};
inline constexpr Place kLanguage{2160, 1680, 4695, 375};
inline constexpr Place kLabel4{240, 2040, 1815, 375};
inline constexpr Place kFrequency{2160, 2040, 4695, 375};
inline constexpr Place kLabel5{240, 2400, 1815, 375};
inline constexpr Place kBrakeSwitch{2160, 2400, 4695, 375};
inline constexpr Place kCommandFix{360, 2880, 4455, 375};

// Twips to device-independent pixels at `window`'s logical resolution.
int TwipsX(const QWidget& window, int twips);
int TwipsY(const QWidget& window, int twips);

// `w` at `p`, in pixels of `window`.
void PlaceIn(const QWidget& window, QWidget* w, const Place& p);

// Every control at its place, then grown where its text in the language on show needs more
// room, and the window sized to what it holds.
void FitTexts(frmMain& window);

// The width `label`'s or `button`'s text needs.
int TextWidth(const QLabel* label);
int TextWidth(const QPushButton* button);

}  // namespace rqn
