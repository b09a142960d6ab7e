// The benchmarks' main, Google Benchmark's own but for one thing: the results reach the
// reporter together at the end of the run. The CSV reporter prints its columns once,
// from the first results it is given, and stops the run at a counter it has not seen;
// given every result at once it makes a column for every counter of the run.

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

class WholeRunReporter : public benchmark::BenchmarkReporter {
 public:
  explicit WholeRunReporter(benchmark::BenchmarkReporter* display) : display_(display) {}

  bool ReportContext(const Context& context) override {
    display_->SetOutputStream(&GetOutputStream());
    display_->SetErrorStream(&GetErrorStream());
    return display_->ReportContext(context);
  }
  void ReportRuns(const std::vector<Run>& runs) override {
    runs_.insert(runs_.end(), runs.begin(), runs.end());
  }
  void Finalize() override {
    if (!runs_.empty()) display_->ReportRuns(runs_);
    display_->Finalize();
  }

 private:
  std::unique_ptr<benchmark::BenchmarkReporter> display_;
  std::vector<Run> runs_;
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  WholeRunReporter reporter(benchmark::CreateDefaultDisplayReporter());
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
