// A Windows GUI program has no console: Qt's messages, the link's trace among them, reach the
// file that standard error was redirected to (rqn-product-info.exe 2> trace.txt).
#include <gtest/gtest.h>
#include <windows.h>

#include <QDir>

#include "StandardError.h"

namespace {

class StandardError : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_ = GetStdHandle(STD_ERROR_HANDLE);
    qunsetenv("QT_FORCE_STDERR_LOGGING");
  }
  void TearDown() override {
    SetStdHandle(STD_ERROR_HANDLE, saved_);
    qunsetenv("QT_FORCE_STDERR_LOGGING");
  }
  HANDLE saved_ = nullptr;
};

TEST_F(StandardError, RedirectedToAFileItGetsQtsMessages) {
  const std::wstring path =
      QDir::toNativeSeparators(QDir::temp().filePath(QStringLiteral("rqn-stderr-test.txt")))
          .toStdWString();
  const HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                  FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
  ASSERT_NE(file, INVALID_HANDLE_VALUE);
  SetStdHandle(STD_ERROR_HANDLE, file);
  rqn::SendMessagesToStandardError();
  EXPECT_EQ(qgetenv("QT_FORCE_STDERR_LOGGING"), QByteArray("1"));
  CloseHandle(file);
}

TEST_F(StandardError, WithoutOneQtKeepsItsOwnWay) {
  SetStdHandle(STD_ERROR_HANDLE, nullptr);
  rqn::SendMessagesToStandardError();
  EXPECT_FALSE(qEnvironmentVariableIsSet("QT_FORCE_STDERR_LOGGING"));
}

}  // namespace
