#include <benchmark/benchmark.h>

#include <string_view>

#include "memory_run.h"

// The benchmarks, or with the one argument that the memory benchmark gives, its run on its own.
int main(int argc, char** argv) {
  if (argc == 2 && std::string_view(argv[1]) == featherfield::kMemoryRunArgument) {
    return featherfield::MemoryRun();
  }
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
