#pragma once
// The needs of one content row, checked in one pass: each failed need is kept in the order it was
// checked, with the text that names it. The frame's own columns (intro text and sound, outro texts
// and sounds) are checked by one call; an activity adds only its own needs.
//
//   RowChecks need;
//   need(r.EffectAudio.size() >= 7, "seven effect sounds");
//   need.FrameColumns(r.IntroSentence, r.IntroSentenceAudio, r.OutroSentence, r.OutroSentenceAudio);
//   return Accept(need);  // ActivityBase: each failure logged with the key, the run refused
#include <string>
#include <string_view>
#include <vector>

namespace Activities {

class RowChecks {
 public:
  // One need; false when it does not hold.
  bool operator()(bool holds, std::string_view check);
  // The frame's columns: an intro text and sound, and as many outro texts as outro sounds.
  void FrameColumns(std::string_view introText, std::string_view introSound, size_t outroTexts,
                    size_t outroSounds);
  template <class Texts, class Sounds>
  void FrameColumns(std::string_view introText, std::string_view introSound, const Texts& outroTexts,
                    const Sounds& outroSounds) {
    FrameColumns(introText, introSound, outroTexts.size(), outroSounds.size());
  }

  bool ok() const { return failed_.empty(); }
  const std::vector<std::string>& failed() const { return failed_; }

 private:
  std::vector<std::string> failed_;
};

}  // namespace Activities
