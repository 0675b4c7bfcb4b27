#pragma once
// SubRip (SRT) subtitles: numbered blocks of a time line "hh:mm:ss,fff --> hh:mm:ss,fff" and text
// lines, ended by a blank line or the end of the file. Malformed index or time lines are skipped
// and the rest still loads. `GetForTime` hands out a block only at the moment playback enters it.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/Enum.h"

namespace VeskMedia {

VESK_ENUM(eLanguage, int, NONE = 0, US = 1, KR = 2, JP = 3, CN = 4, ES = 5)
VESK_ENUM(eReadState, int, Index = 0, Time = 1, Text = 2)

struct SubtitleBlock {
  int Index = 0;
  double From = 0;
  double To = 0;
  double Length = 0;
  std::string Text;
  static const std::shared_ptr<const SubtitleBlock>& Blank();
};

class SubtitleSrtParser {
 public:
  using Block = std::shared_ptr<const SubtitleBlock>;
  static constexpr const char* commonSubtitlePath = "Subtitles";

  // The text asset "<clip>/<clip>_<code>", else "Subtitles/<clip>_<code>", through the resources.
  SubtitleSrtParser(const std::string& clipName, eLanguage language);
  explicit SubtitleSrtParser(std::optional<std::string> text);

  void Load(std::optional<std::string> text);
  Block GetForTime(double time);
  Block FindSubtitleByTime(double time);

  // None when no text was given.
  const std::optional<std::vector<Block>>& Subtitles() const { return subtitles; }
  // A time span "[d.]hh:mm[:ss[.fffffff]]" (blanks around allowed) in seconds.
  static std::optional<double> ParseTimeSpan(std::string_view text);
  // The subtitle text of a clip and language, or none.
  static std::optional<std::string> FindText(const std::string& clipName, eLanguage language);
  // The language's code in file names ("us", "kr", ...; "none" for NONE).
  static std::string Code(eLanguage language);

 private:
  std::optional<std::vector<Block>> subtitles;
  Block buffSubtitle;
  int subtitleCouter = 0;
};

}  // namespace VeskMedia
