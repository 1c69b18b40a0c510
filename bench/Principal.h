// The main of the benchmarks that need no window: a Qt core application, then
// every benchmark the command line selects.
#pragma once

#include <QCoreApplication>
#include <benchmark/benchmark.h>

inline int CorreBenchmarks(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
