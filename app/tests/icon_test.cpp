// The icon a desktop shows for the program is the window's own picture.
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QImageReader>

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

// Windows' icon holds the same picture at 32 x 32, and each pixel doubled at 64 x 64.
TEST(DesktopIcon, TheIcoHoldsTheWindowsOwnPicture) {
  QImageReader reader(QStringLiteral(RQN_APP_DIR "/icons/rqn-product-info.ico"), "ico");
  ASSERT_TRUE(reader.canRead()) << reader.errorString().toStdString()
                                << " (Qt's ico image plugin is needed)";
  const QImage window =
      rqn::AppIcon().pixmap(32, 32).toImage().convertToFormat(QImage::Format_ARGB32);
  std::vector<QSize> sizes;
  do {
    const QImage image = reader.read().convertToFormat(QImage::Format_ARGB32);
    ASSERT_FALSE(image.isNull()) << reader.errorString().toStdString();
    sizes.push_back(image.size());
    EXPECT_EQ(image.scaled(32, 32), window) << image.width() << " x " << image.height();
  } while (reader.jumpToNextImage());
  EXPECT_EQ(sizes, (std::vector<QSize>{{32, 32}, {64, 64}, {256, 256}}));
}

}  // namespace
