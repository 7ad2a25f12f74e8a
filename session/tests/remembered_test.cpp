// What the tool remembers from one run to the next: one schema, read afresh at each change, and
// written under a lock, so that two instances on one settings file lose and revive nothing of
// each other's; a change that cannot be written says why and where.
#include "Remembered.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

namespace rqn {
namespace {

class RememberedSettings : public ::testing::Test {
 protected:
  QString File() const { return dir.filePath(QStringLiteral("RQN+/Product Info.conf")); }
  QTemporaryDir dir;
};

TEST_F(RememberedSettings, WhatOneStartKeepsTheNextFinds) {
  {
    Remembered first(File());
    EXPECT_FALSE(first.RememberPort(1, {2, "/dev/serial/by-id/usb-FTDI-A1", "COM3: /dev/ttyUSB0"}));
    EXPECT_FALSE(first.RememberLanguage(QStringLiteral("pl")));
    EXPECT_FALSE(first.Begin("/dev/serial/by-id/usb-FTDI-A1", "COM3 (/dev/ttyUSB0)"));
    EXPECT_FALSE(first.Begin("COM7", "COM7"));
    first.Confirmed("COM7");
  }
  const Remembered next(File());
  const Remembered::Recalled recalled = next.Recall();
  EXPECT_FALSE(recalled.buttons.awaited[0]);
  ASSERT_TRUE(recalled.buttons.awaited[1]);
  EXPECT_EQ(recalled.buttons.awaited[1]->key, "/dev/serial/by-id/usb-FTDI-A1");
  EXPECT_EQ(recalled.buttons.awaited[1]->defaultNumber, 2);
  EXPECT_EQ(recalled.language, QStringLiteral("pl"));
  ASSERT_TRUE(next.Find("/dev/serial/by-id/usb-FTDI-A1"));
  EXPECT_EQ(next.Find("/dev/serial/by-id/usb-FTDI-A1")->through, "COM3 (/dev/ttyUSB0)");
  EXPECT_FALSE(next.Find("COM7")) << "confirmed: forgotten";
}

// Two instances on one file, each changing its own records one change at a time, side by side:
// at the end each finds exactly what it left, and the other's too.
TEST_F(RememberedSettings, TwoInstancesAtOnceLoseAndReviveNothingOfEachOthers) {
  constexpr int kEach = 120;
  QProcess a;
  QProcess b;
  for (auto [process, name] : {std::pair{&a, "a"}, std::pair{&b, "b"}}) {
    process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process->start(QStringLiteral(RQN_REMEMBERED_WRITER),
                   {File(), QString::fromLatin1(name), QString::number(kEach)});
  }
  for (QProcess* process : {&a, &b}) {
    ASSERT_TRUE(process->waitForFinished(120000));
    EXPECT_EQ(process->exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(process->exitCode(), 0);
  }
  const Remembered after(File());
  for (const char* name : {"a", "b"}) {
    for (int i = 0; i < kEach; ++i) {
      const std::string device = std::string(name) + "-" + std::to_string(i);
      const std::optional<UnconfirmedCorrection> kept = after.Find(device);
      if (i % 2 == 0) {
        EXPECT_FALSE(kept) << device << " was confirmed, and came back";
      } else {
        ASSERT_TRUE(kept) << device << " was lost";
        EXPECT_EQ(kept->through, std::string("through ") + name);
      }
    }
  }
}

// A folder that cannot be made or written: nothing is kept, and the reason names the folder.
TEST_F(RememberedSettings, AChangeThatCannotBeWrittenSaysWhyAndWhere) {
  QFile blocker(dir.filePath(QStringLiteral("RQN+")));
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));  // a file where the folder would be
  blocker.close();
  Remembered remembered(File());
  const std::optional<std::string> notKept = remembered.Begin("COM3", "COM3");
  ASSERT_TRUE(notKept);
  EXPECT_NE(
      notKept->find(QDir::toNativeSeparators(dir.filePath(QStringLiteral("RQN+"))).toStdString()),
      std::string::npos)
      << *notKept;
  EXPECT_FALSE(remembered.Find("COM3"));
  EXPECT_TRUE(remembered.RememberLanguage(QStringLiteral("de")));
}

// A settings file damaged by hand or by a crash reads with a format error, yet can be written:
// a correction is not refused for it, and what it records is kept.
TEST_F(RememberedSettings, AMalformedFileIsNoReasonToRefuseAChange) {
  ASSERT_TRUE(QDir().mkpath(QFileInfo(File()).absolutePath()));
  QFile damaged(File());
  ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
  damaged.write("[Ports\nkey=\"unterminated\n[");
  damaged.close();
  Remembered remembered(File());
  EXPECT_EQ(remembered.Begin("COM3", "COM3 (/dev/ttyS2)"), std::nullopt);
  ASSERT_TRUE(Remembered(File()).Find("COM3"));
}

TEST(RememberedInMemory, KeepsCorrectionsForTheRunAlone) {
  Remembered remembered;
  EXPECT_FALSE(remembered.Begin("COM3", "COM3"));
  ASSERT_TRUE(remembered.Find("COM3"));
  remembered.PutBack("COM3", std::nullopt);
  EXPECT_FALSE(remembered.Find("COM3"));
  EXPECT_TRUE(remembered.Where().isEmpty());
}

}  // namespace
}  // namespace rqn
