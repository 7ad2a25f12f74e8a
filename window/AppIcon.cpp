#include "AppIcon.h"

#include <QPixmap>

#include "rqn-product-info.xpm"

namespace rqn {

QIcon AppIcon() { return QIcon(QPixmap(app_icon_xpm)); }

}  // namespace rqn
