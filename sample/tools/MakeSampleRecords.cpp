// Makes the learning records and the writing photos of the sample dashboard data folder, ending at
// the time it runs.
#include <chrono>
#include <cstdio>
#include <exception>
#include <string>

#include "sample/tools/SamplePortfolio.h"
#include "sample/tools/SampleRecords.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s <data folder> <resources folder>\n", argv[0]);
    return 2;
  }
  const auto now = std::chrono::duration_cast<std::chrono::milliseconds>(
                       std::chrono::system_clock::now().time_since_epoch())
                       .count();
  try {
    SampleRecords::Make(argv[1], argv[2], static_cast<int64_t>(now));
    SamplePortfolio::Make(argv[1], static_cast<int64_t>(now));
  } catch (const std::exception& e) {
    std::fprintf(stderr, "the sample dashboard folder was not made: %s\n", e.what());
    return 1;
  }
  return 0;
}
