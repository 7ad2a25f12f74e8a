#include <cstdio>

#include "CommandLineOutput.h"

namespace rqn {

void ShowCommandLineAnswer(const QString& text) {
  std::fputs(text.toLocal8Bit().constData(), stdout);
  std::fflush(stdout);
}

void ShowCommandLineMistake(const QString& text, const QString& /*hint*/) {
  std::fprintf(stderr, "rqn-product-info: %s\n", text.toLocal8Bit().constData());
}

namespace {

void Say(std::FILE* stream, const QString& text) {
  if (text.isEmpty()) return;
  QByteArray bytes = text.toUtf8();
  if (!bytes.endsWith('\n')) bytes += '\n';
  std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), stream);
  std::fflush(stream);
}

}  // namespace

void SayOnStandardOutput(const QString& text) { Say(stdout, text); }
void SayOnStandardError(const QString& text) { Say(stderr, text); }

}  // namespace rqn
