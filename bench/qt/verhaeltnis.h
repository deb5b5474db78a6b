#pragma once

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <utility>
#include <vector>

// Prints Google Benchmark's table, then every benchmark's time (the median where repeated)
// beside the baseline it is compared with and their ratio.
class verhaeltnis_bericht : public benchmark::ConsoleReporter {
 public:
  // Pairs of (benchmark, its baseline), in the order the summary lists them.
  explicit verhaeltnis_bericht(std::vector<std::pair<std::string, std::string>> paare)
      : paare_(std::move(paare)) {}

  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      const bool einzeln = run.run_type == Run::RT_Iteration && run.repetitions <= 1;
      if (einzeln || run.aggregate_name == "median") {
        zeiten_[run.run_name.function_name] = run.GetAdjustedRealTime();
        einheit_[run.run_name.function_name] = benchmark::GetTimeUnitString(run.time_unit);
      }
    }
  }

  void Finalize() override {
    ConsoleReporter::Finalize();
    std::printf("\n%-34s %14s   %-34s %14s   %s\n", "benchmark", "median", "baseline", "median",
                "ratio");
    for (const auto& [name, basis] : paare_) {
      if (zeiten_.count(name) == 0 || zeiten_.count(basis) == 0) {
        continue;
      }
      std::printf("%-34s %11.1f %-2s   %-34s %11.1f %-2s   %.2f\n", name.c_str(), zeiten_[name],
                  einheit_[name], basis.c_str(), zeiten_[basis], einheit_[basis],
                  zeiten_[name] / zeiten_[basis]);
    }
  }

 private:
  std::vector<std::pair<std::string, std::string>> paare_;
  std::map<std::string, double> zeiten_;
  std::map<std::string, const char*> einheit_;
};

// main() for a benchmark binary whose figures are reported as ratios to their baselines.
inline int mit_verhaeltnissen(int argc, char** argv,
                              std::vector<std::pair<std::string, std::string>> paare) {
  benchmark::Initialize(&argc, argv);
  verhaeltnis_bericht bericht(std::move(paare));
  benchmark::RunSpecifiedBenchmarks(&bericht);
  benchmark::Shutdown();
  return 0;
}
