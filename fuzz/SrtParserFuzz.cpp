// The SubRip subtitle parser on arbitrary text, then block lookups at times taken from the input.
#include <cstddef>
#include <cstdint>
#include <string>

#include "content/video/SubtitleSrtParser.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string text(reinterpret_cast<const char*>(data), size);
  VeskMedia::SubtitleSrtParser parser{std::optional<std::string>(text)};
  double time = 0;
  for (std::size_t i = 0; i < size && i < 64; ++i) {
    time += static_cast<double>(static_cast<int8_t>(data[i])) / 4.0;
    parser.GetForTime(time);
    parser.FindSubtitleByTime(time);
  }
  VeskMedia::SubtitleSrtParser::ParseTimeSpan(text);
  return 0;
}
