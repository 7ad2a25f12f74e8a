#pragma once
// A benchmark's runs summed up: the median, and the fastest and slowest run.

#include <algorithm>
#include <vector>

namespace rqn::bench {

struct Stats {
  double median, low, high;
};

inline Stats Summarise(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  if (v.empty()) return {0, 0, 0};
  return {v[v.size() / 2], v.front(), v.back()};
}

}  // namespace rqn::bench
