#include "ToolTips.h"

#include <QFontMetrics>
#include <QHelpEvent>
#include <QToolTip>
#include <QWidget>

namespace rqn {

namespace {
// About sixty characters a line, as a paragraph reads well.
constexpr int kToolTipChars = 60;
}  // namespace

QString WrappedToolTip(const QString& text) {
  const QFontMetrics metrics(QToolTip::font());
  const int width = metrics.averageCharWidth() * kToolTipChars;
  bool wide = false;
  for (const QString& line : text.split(QLatin1Char('\n'))) {
    wide = wide || metrics.horizontalAdvance(line) > width;
  }
  // A short tooltip shows as it is.
  if (!wide) return text;
  QString html = text.toHtmlEscaped();
  html.replace(QLatin1Char('\n'), QStringLiteral("<br>"));
  return QStringLiteral("<table width=\"%1\"><tr><td>%2</td></tr></table>")
      .arg(QString::number(width), html);
}

void ShowWrappedToolTip(const QPoint& globalPos, const QString& text, QWidget* widget) {
  QToolTip::showText(globalPos, WrappedToolTip(text), widget);
}

void ToolTipWrapper::Watch(QWidget* widget) { widget->installEventFilter(this); }

bool ToolTipWrapper::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::ToolTip) return QObject::eventFilter(watched, event);
  auto* widget = qobject_cast<QWidget*>(watched);
  if (widget == nullptr || widget->toolTip().isEmpty()) return QObject::eventFilter(watched, event);
  ShowWrappedToolTip(static_cast<QHelpEvent*>(event)->globalPos(), widget->toolTip(), widget);
  return true;
}

}  // namespace rqn
