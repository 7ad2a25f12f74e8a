#include "QtLinkTrace.h"

#include <QString>

namespace rqn {

// Debug is below the category's threshold, so the trace is off by default. Never destroyed: a
// command's thread left behind by an opening that hangs may still trace while the program ends.
const QLoggingCategory& lcLink() {
  static const auto* category = new QLoggingCategory("rqn.link", QtInfoMsg);
  return *category;
}

QtLinkTrace::QtLinkTrace() { lcLink(); }

bool QtLinkTrace::Enabled() const { return lcLink().isDebugEnabled(); }

void QtLinkTrace::Line(const std::string& line) {
  qCDebug(lcLink).noquote() << QString::fromStdString(line);
}

}  // namespace rqn
