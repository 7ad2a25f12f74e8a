#pragma once
// Tooltips wrapped to a readable width. A widget keeps its tooltip as plain text (what a screen
// reader and the tests read); it is shown as rich text, which Qt wraps, where a plain tooltip
// would run as one line across the screen.

#include <QObject>
#include <QPoint>
#include <QString>

class QWidget;

namespace rqn {

// `text` as a tooltip shows it: wrapped, its line breaks kept.
QString WrappedToolTip(const QString& text);

// Shows `widget`'s tooltip `text` at `globalPos`, wrapped.
void ShowWrappedToolTip(const QPoint& globalPos, const QString& text, QWidget* widget);

// Shows the tooltip of every widget it watches wrapped; watches those it is installed on.
class ToolTipWrapper final : public QObject {
 public:
  using QObject::QObject;
  // Watches `widget`.
  void Watch(QWidget* widget);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace rqn
