#include "QtLinkTrace.h"

#include <QString>

namespace rqn {

// Debug is below the category's threshold, so the trace is off by default.
Q_LOGGING_CATEGORY(lcLink, "rqn.link", QtInfoMsg)

bool QtLinkTrace::Enabled() const { return lcLink().isDebugEnabled(); }

void QtLinkTrace::Line(const std::string& line) {
  qCDebug(lcLink).noquote() << QString::fromStdString(line);
}

}  // namespace rqn
