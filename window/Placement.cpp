#include "Placement.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <algorithm>
#include <utility>

#include "frmMain.h"

namespace rqn {

namespace {

// 1440 twips to the inch.
constexpr double kTwipsPerInch = 1440.0;

// The room kept between a caption and its value, and after a value at the window's edge, where a
// translation needs more than the layout gives.
constexpr int kCaptionGap = 105;
// A pixel for the last glyph's overhang beyond its advance.
constexpr int kLabelSlack = 1;

}  // namespace

int TwipsX(const QWidget& window, int twips) {
  return qRound(twips * window.logicalDpiX() / kTwipsPerInch);
}
int TwipsY(const QWidget& window, int twips) {
  return qRound(twips * window.logicalDpiY() / kTwipsPerInch);
}

void PlaceIn(const QWidget& window, QWidget* w, const Place& p) {
  w->setGeometry(TwipsX(window, p.left), TwipsY(window, p.top), TwipsX(window, p.width),
                 TwipsY(window, p.height));
}

int TextWidth(const QLabel* label) {
  // A label's text with the margins QLabel keeps around it.
  return label->fontMetrics().horizontalAdvance(label->text()) + 2 * label->margin() +
         2 * label->frameWidth() + kLabelSlack;
}

int TextWidth(const QPushButton* button) {
  // The caption with the style's margin and frame at each side (the style's minimum width for a
  // button does not count: a short caption fits its box as laid out).
  const QStyle* style = button->style();
  return button->fontMetrics().horizontalAdvance(button->text()) +
         2 * (style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button) +
              style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, button));
}

void FitTexts(frmMain& window) {
  const frmMain& w = window;
  for (const auto& [control, p] : {std::pair<QWidget*, Place>{w.CommandRefresh, kCommandRefresh},
                                   {w.Label3, kLabel3},
                                   {w.Language, kLanguage},
                                   {w.Label4, kLabel4},
                                   {w.Frequency, kFrequency},
                                   {w.Label5, kLabel5},
                                   {w.BrakeSwitch, kBrakeSwitch},
                                   {w.CommandFix, kCommandFix},
                                   {w.Label9, kLabel9},
                                   {w.Label1, kLabel1}}) {
    PlaceIn(window, control, p);
  }
  const int gap = TwipsX(window, kCaptionGap);
  int right = TwipsX(window, kClientWidth);
  auto widen = [](QWidget* control, int width) {
    if (width > control->width()) control->resize(width, control->height());
  };
  // Refresh grows to the right, into free space.
  widen(w.CommandRefresh, TextWidth(w.CommandRefresh));
  // The captions grow to the right; where one needs more than there is before the values, the
  // values move right with it.
  int captionWidth = w.Label3->width();
  for (QLabel* caption : {w.Label3, w.Label4, w.Label5}) {
    captionWidth = std::max(captionWidth, TextWidth(caption));
  }
  if (captionWidth > w.Label3->width()) {
    const int valueLeft = std::max(w.Language->x(), w.Label3->x() + captionWidth + gap);
    for (QLabel* caption : {w.Label3, w.Label4, w.Label5}) widen(caption, captionWidth);
    for (QLabel* value : {w.Language, w.Frequency, w.BrakeSwitch}) {
      value->move(valueLeft, value->y());
    }
  }
  // The values are boxes wider than the window; the window grows where a value would be cut.
  for (QLabel* value : {w.Label9, w.Label1, w.Language, w.Frequency, w.BrakeSwitch}) {
    right = std::max(right, value->x() + TextWidth(value) + gap);
  }
  // The fix button stays centred, and may take the whole width but a margin at each side.
  const int margin = TwipsX(window, kOptionCom1.left);
  // A long caption keeps a character's width at each side, so that it never runs to the edges.
  const int fixWidth = std::max(w.CommandFix->width(),
                                TextWidth(w.CommandFix) +
                                    2 * w.CommandFix->fontMetrics().averageCharWidth());
  right = std::max({right, fixWidth + 2 * margin, w.CommandRefresh->geometry().right() + margin});
  if (fixWidth > w.CommandFix->width()) {
    w.CommandFix->setGeometry((right - fixWidth) / 2, w.CommandFix->y(), fixWidth,
                              w.CommandFix->height());
  }
  // A correction the drive did not confirm is said in words between the brake switch and the fix
  // button, across the window: the button and the window's foot move down to make room.
  int height = TwipsY(window, kClientHeight);
  if (!w.UnconfirmedNote->isHidden()) {
    const int noteWidth = right - 2 * margin;
    const int noteHeight = w.UnconfirmedNote->heightForWidth(noteWidth);
    const int below = TwipsY(window, kCommandFix.top - (kBrakeSwitch.top + kBrakeSwitch.height));
    w.UnconfirmedNote->setGeometry(margin, w.CommandFix->y(), noteWidth, noteHeight);
    w.CommandFix->move(w.CommandFix->x(), w.CommandFix->y() + noteHeight + below);
    height += noteHeight + below;
  }
  window.setFixedSize(right, height);
}

}  // namespace rqn
