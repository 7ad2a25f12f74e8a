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

}  // namespace rqn
