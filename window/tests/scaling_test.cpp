// At every usual scale the window grows as a whole and no caption is cut. Each scale runs the
// window in a process of its own (window_scaling_probe), since Qt reads it once at start-up.
#include <gtest/gtest.h>

#include <QProcess>
#include <QProcessEnvironment>
#include <cmath>

namespace {

struct ScaleCase {
  const char* name;
  const char* variable;  // QT_SCALE_FACTOR or QT_FONT_DPI
  const char* value;
  double factor;  // how much larger the window is than at 96 dpi and scale 1
};

void PrintTo(const ScaleCase& c, std::ostream* os) { *os << c.name; }

class Scaling : public ::testing::TestWithParam<ScaleCase> {};

TEST_P(Scaling, TheWindowGrowsAsAWholeAndNoCaptionIsCut) {
  const ScaleCase& c = GetParam();
  QProcess probe;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  env.remove(QStringLiteral("QT_SCALE_FACTOR"));
  env.remove(QStringLiteral("QT_FONT_DPI"));
  env.insert(QString::fromLatin1(c.variable), QString::fromLatin1(c.value));
  probe.setProcessEnvironment(env);
  probe.start(QStringLiteral(RQN_SCALING_PROBE), {});
  ASSERT_TRUE(probe.waitForFinished(30000));
  ASSERT_EQ(probe.exitCode(), 0) << probe.readAllStandardError().toStdString();

  int captions = 0;
  for (const QByteArray& line : probe.readAllStandardOutput().split('\n')) {
    const QList<QByteArray> f = line.split(' ');
    if (f.value(0) == "window") {
      // 343 x 229 pixels at scale 1: the client area of 5145 x 3435 twips.
      EXPECT_NEAR(f.value(1).toInt(), 343 * c.factor, 1.0);
      EXPECT_NEAR(f.value(2).toInt(), 229 * c.factor, 1.0);
    } else if (f.value(0) == "caption") {
      ++captions;
      EXPECT_LE(f.value(2).toInt(), f.value(3).toInt())
          << f.value(1).toStdString() << " needs " << f.value(2).toInt() << " px, has "
          << f.value(3).toInt();
    }
  }
  EXPECT_EQ(captions, 7) << "two port buttons, two push buttons, three caption labels";
}

INSTANTIATE_TEST_SUITE_P(Window, Scaling,
                         ::testing::Values(ScaleCase{"Scale1", "QT_SCALE_FACTOR", "1", 1.0},
                                           ScaleCase{"Scale1_25", "QT_SCALE_FACTOR", "1.25", 1.25},
                                           ScaleCase{"Scale1_5", "QT_SCALE_FACTOR", "1.5", 1.5},
                                           ScaleCase{"Scale2", "QT_SCALE_FACTOR", "2", 2.0},
                                           ScaleCase{"FontDpi120", "QT_FONT_DPI", "120", 1.25},
                                           ScaleCase{"FontDpi144", "QT_FONT_DPI", "144", 1.5}),
                         [](const auto& row) { return std::string(row.param.name); });

}  // namespace
