// The trace as the logging category rqn.link: silent unless the logging rules turn it on.
#include <gtest/gtest.h>

#include <QLoggingCategory>
#include <QStringList>

#include "QtLinkTrace.h"

namespace rqn {
namespace {

QStringList messages;

void Collect(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  messages << QStringLiteral("%1 %2 %3")
                  .arg(type == QtDebugMsg ? QStringLiteral("debug") : QStringLiteral("other"),
                       QString::fromLatin1(context.category), text);
}

class QtLinkTraceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    messages.clear();
    previous = qInstallMessageHandler(Collect);
  }
  void TearDown() override {
    qInstallMessageHandler(previous);
    QLoggingCategory::setFilterRules(QString());
  }
  QtMessageHandler previous = nullptr;
};

TEST_F(QtLinkTraceTest, OffByDefault) {
  QtLinkTrace trace;
  EXPECT_FALSE(trace.Enabled());
  trace.Line("     0.0 ms  sent     <EOT>0000II<ENQ>");
  EXPECT_TRUE(messages.isEmpty());
}

TEST_F(QtLinkTraceTest, TheLoggingRulesTurnItOn) {
  QLoggingCategory::setFilterRules(QStringLiteral("rqn.link.debug=true"));
  QtLinkTrace trace;
  EXPECT_TRUE(trace.Enabled());
  trace.Line("     0.0 ms  sent     <EOT>0000II<ENQ>");
  EXPECT_EQ(messages, QStringList{"debug rqn.link      0.0 ms  sent     <EOT>0000II<ENQ>"});
}

}  // namespace
}  // namespace rqn
