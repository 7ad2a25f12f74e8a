#pragma once

#include <QIcon>

namespace rqn {

// The tool's own 32 x 32, 16-colour icon: a drive with its display and serial connector.
QIcon AppIcon();

}  // namespace rqn
