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

// The picture's average colour, weighted by alpha, and its coverage: what any faithful
// resampling keeps.
struct Mean {
  double r = 0, g = 0, b = 0, a = 0;
};
Mean MeanOf(const QImage& image) {
  Mean m;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const QRgb p = image.pixel(x, y);
      const double a = qAlpha(p) / 255.0;
      m.r += qRed(p) * a;
      m.g += qGreen(p) * a;
      m.b += qBlue(p) * a;
      m.a += a;
    }
  }
  return {m.r / m.a, m.g / m.a, m.b / m.a, m.a / (image.width() * image.height())};
}

// Windows' icon holds the picture at every size Windows asks for, at 32-bit colour with alpha:
// exactly the window's at 32 px and at the multiples of it, averaged from it at the others.
TEST(DesktopIcon, TheIcoHoldsTheWindowsOwnPictureAtEverySizeWindowsUses) {
  QImageReader reader(QStringLiteral(RQN_APP_DIR "/icons/rqn-product-info.ico"), "ico");
  ASSERT_TRUE(reader.canRead()) << reader.errorString().toStdString()
                                << " (Qt's ico image plugin is needed)";
  const QImage window =
      rqn::AppIcon().pixmap(32, 32).toImage().convertToFormat(QImage::Format_ARGB32);
  const Mean windowMean = MeanOf(window);
  std::vector<int> sizes;
  do {
    const QImage read = reader.read();
    ASSERT_FALSE(read.isNull()) << reader.errorString().toStdString();
    EXPECT_TRUE(read.hasAlphaChannel()) << read.width();
    const QImage image = read.convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(image.width(), image.height());
    sizes.push_back(image.width());
    if (image.width() % 32 == 0) {
      EXPECT_EQ(image, window.scaled(image.size())) << image.width() << " px";
    }
    const Mean m = MeanOf(image);
    EXPECT_NEAR(m.r, windowMean.r, 2.0) << image.width() << " px";
    EXPECT_NEAR(m.g, windowMean.g, 2.0) << image.width() << " px";
    EXPECT_NEAR(m.b, windowMean.b, 2.0) << image.width() << " px";
    EXPECT_NEAR(m.a, windowMean.a, 0.01) << image.width() << " px";
  } while (reader.jumpToNextImage());
  EXPECT_EQ(sizes, (std::vector<int>{16, 24, 32, 48, 64, 256}));
}

}  // namespace
