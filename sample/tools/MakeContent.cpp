// Build tool: makes the pictures, voices and videos of the sample content (see ContentMaker.h).
//   lumeno_make_content --database <db> --clips <csv> --pictures <csv> --emoji <csv>
//     --graphemes <csv> --keywords-ipa <csv> --committed <resources> --espeak <program>
//     --emoji-font <ttf> --text-font <ttf> --out <folder> [--videos <csv> --ffmpeg <program>]
//     [--stamp <file>] [--jobs <n>]
#include <cstdio>
#include <fstream>
#include <map>
#include <string>
#include <thread>

#include "sample/tools/ContentMaker.h"

int main(int argc, char** argv) {
  std::map<std::string, std::string> options;
  for (int i = 1; i + 1 < argc; i += 2) options[argv[i]] = argv[i + 1];
  auto get = [&](const char* name) {
    auto it = options.find(name);
    return it == options.end() ? std::string() : it->second;
  };
  ContentMaker::Sources sources{get("--database"),  get("--clips"),     get("--pictures"),
                                get("--emoji"),     get("--graphemes"), get("--keywords-ipa"),
                                get("--committed"), get("--espeak"),    get("--emoji-font"),
                                get("--text-font"), get("--videos"),    get("--ffmpeg")};
  std::string out = get("--out");
  if (out.empty()) {
    std::fprintf(stderr, "usage: %s --out <folder> --database <db> ... (see MakeContent.cpp)\n", argv[0]);
    return 2;
  }
  int jobs = get("--jobs").empty() ? static_cast<int>(std::thread::hardware_concurrency())
                                   : std::stoi(get("--jobs"));
  try {
    auto plan = ContentMaker::Plan(sources);
    auto made = ContentMaker::Make(sources, plan, out, jobs);
    std::printf("content: %zu files: %d written, %d kept, %d removed\n", plan.size(), made.written, made.kept,
                made.removed);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "content: %s\n", e.what());
    return 1;
  }
  if (std::string stamp = get("--stamp"); !stamp.empty()) std::ofstream(stamp) << "made\n";
  return 0;
}
