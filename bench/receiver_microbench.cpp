// The receiver's hot path as numbers: the pure state machine fed a whole reply, and the block
// check, for a realistic reply and for one at the length limit.
#include <benchmark/benchmark.h>

#include <string>

#include "DriveModel.h"
#include "Frames.h"
#include "ReplyAssembler.h"

namespace {

std::string ReplyOfLength(std::size_t total) {
  // STX, mnemonic, data, ETX, block check: `total` characters in all.
  return rqn::sim::DataReply("PB", std::string(total - 5, '7'));
}

void BM_AssembleReply(benchmark::State& state) {
  const std::string line = ReplyOfLength(static_cast<std::size_t>(state.range(0)));
  for (auto _ : state) {
    rqn::ReplyAssembler a;
    for (char c : line) a.Feed(c);
    benchmark::DoNotOptimize(a.ReplyText().data());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                          static_cast<std::int64_t>(line.size()));
}
// 17 characters: the PB reply; 1024: the longest reply the receiver accepts.
BENCHMARK(BM_AssembleReply)->Arg(17)->Arg(static_cast<long>(rqn::ReplyAssembler::kMaxReplyLength));

void BM_CalcBcc(benchmark::State& state) {
  std::string text = ReplyOfLength(static_cast<std::size_t>(state.range(0)));
  text.pop_back();
  for (auto _ : state) benchmark::DoNotOptimize(rqn::CalcBcc(text));
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                          static_cast<std::int64_t>(text.size()));
}
BENCHMARK(BM_CalcBcc)->Arg(17)->Arg(static_cast<long>(rqn::ReplyAssembler::kMaxReplyLength));

}  // namespace

BENCHMARK_MAIN();
