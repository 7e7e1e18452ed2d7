// The main of every bench program: the application object that the link expects,
// then the benchmarks.
#pragma once

#include <QCoreApplication>
#include <benchmark/benchmark.h>

namespace cuebench::bench {

inline int run(int argc, char** argv) {
  int qt_argc = 1;
  char name[] = "bench";
  char* qt_argv[] = {name, nullptr};
  QCoreApplication app(qt_argc, qt_argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

} // namespace cuebench::bench
