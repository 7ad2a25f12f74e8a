// The icon a desktop shows for the program is the window's own picture.
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>

#include "AppIcon.h"

namespace {

TEST(DesktopIcon, ThePngIsTheWindowsOwn32By32SixteenColourPicture) {
  const QImage installed(QStringLiteral(RQN_APP_DIR "/icons/rqn-product-info.png"));
  ASSERT_FALSE(installed.isNull());
  EXPECT_EQ(installed.size(), QSize(32, 32));
  EXPECT_LE(installed.colorCount(), 16);
  const QImage window = rqn::AppIcon().pixmap(32, 32).toImage();
  EXPECT_EQ(installed.convertToFormat(QImage::Format_ARGB32),
            window.convertToFormat(QImage::Format_ARGB32));
}

}  // namespace
