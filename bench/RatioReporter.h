#pragma once

// A console reporter that, once every benchmark ran, prints how each measure
// compares with its floor measured in the same run: the machine is shared and
// noisy, so a ratio says more than a time.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <utility>
#include <vector>

class RatioReporter : public benchmark::ConsoleReporter {
 public:
  struct Ratio {
    std::string measure;  // benchmark names as reported
    std::string floor;
    double goal;  // the ratio the measure must not exceed; 0 for a ratio given as information
  };

  explicit RatioReporter(std::vector<Ratio> ratios) : m_ratios(std::move(ratios)) {}

  // A measure repeated counts by its fastest repetition: what the code costs
  // when the shared machine lets it run.
  void ReportRuns(const std::vector<Run> &runs) override {
    for (const Run &run : runs) {
      if (run.run_type != Run::RT_Iteration || run.error_occurred) continue;
      const auto [known, added] = m_times.try_emplace(run.benchmark_name(), run.GetAdjustedRealTime());
      if (!added) known->second = std::min(known->second, run.GetAdjustedRealTime());
    }
    ConsoleReporter::ReportRuns(runs);
  }

  void Finalize() override {
    ConsoleReporter::Finalize();
    for (const Ratio &ratio : m_ratios) {
      const auto measure = m_times.find(ratio.measure);
      const auto floor = m_times.find(ratio.floor);
      if (measure == m_times.end() || floor == m_times.end() || floor->second <= 0) continue;
      const double value = measure->second / floor->second;
      if (ratio.goal <= 0) {
        std::printf("ratio %s / %s = %.2f (information)\n", ratio.measure.c_str(), ratio.floor.c_str(),
                    value);
        continue;
      }
      std::printf("ratio %s / %s = %.2f (goal <= %.2f) %s\n", ratio.measure.c_str(), ratio.floor.c_str(),
                  value, ratio.goal, value <= ratio.goal ? "ok" : "OVER");
    }
  }

 private:
  std::vector<Ratio> m_ratios;
  std::map<std::string, double> m_times;
};

// main() for a benchmark program with ratios.
inline int runWithRatios(int argc, char **argv, std::vector<RatioReporter::Ratio> ratios) {
  benchmark::Initialize(&argc, argv);
  RatioReporter reporter(std::move(ratios));
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
