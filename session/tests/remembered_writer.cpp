// One instance of the tool as far as its settings go, for the test of two at once: notes a
// correction for each of COUNT devices of its own (NAME-0, NAME-1, ...), then confirms every other
// one, each a change of its own under the settings' lock. Exits 0 where every change was kept.
//
//   remembered_writer FILE NAME COUNT
#include <QCoreApplication>
#include <cstdio>
#include <string>

#include "Remembered.h"

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  if (argc != 4) {
    std::fprintf(stderr, "usage: remembered_writer FILE NAME COUNT\n");
    return 2;
  }
  rqn::Remembered remembered(QString::fromLocal8Bit(argv[1]));
  const std::string name = argv[2];
  const int count = std::stoi(argv[3]);
  for (int i = 0; i < count; ++i) {
    if (std::optional<std::string> notKept =
            remembered.Begin(name + "-" + std::to_string(i), "through " + name)) {
      std::fprintf(stderr, "not kept: %s\n", notKept->c_str());
      return 1;
    }
  }
  for (int i = 0; i < count; i += 2) remembered.Confirmed(name + "-" + std::to_string(i));
  return 0;
}
