#pragma once
// The link's trace as the Qt logging category "rqn.link". Its debug messages are off unless the
// logging rules turn them on:
//   QT_LOGGING_RULES="rqn.link.debug=true" rqn-product-info
// and they go where Qt's messages go (standard error); nothing is written to a file.

#include <QLoggingCategory>

#include "LinkTrace.h"

namespace rqn {

Q_DECLARE_LOGGING_CATEGORY(lcLink)

class QtLinkTrace final : public LinkTrace {
 public:
  // Makes the category while the application's logging rules are there to set it.
  QtLinkTrace();
  bool Enabled() const override;
  void Line(const std::string& line) override;
};

}  // namespace rqn
