/*
 * Builds activity results and compares them with the best value stored for the current profile and
 * content. The Score and Timer constructors read the old best, store the new value if it is
 * better, and keep the old one for display; LimitedScore never touches the store. Points and times
 * share one key, where higher points but shorter times win.
 */
#include "lessons/frame/SequenceScore.h"

#include "appbase/state/GlobalStateData.h"
#include "lessons/state/Exercises.h"
#include "platform/device/Preferences.h"
#include "platform/runtime/Format.h"

namespace Lessons {

SequenceScore::Score::Score(int stars, int points) : starCount(stars), score(points) {
  std::string key = GlobalStateData::BestScoreKey();
  // Without a key there is nowhere to keep a best value: every play is a first one.
  if (!key.empty() && Engine::Preferences::HasKey(key)) {
    int best = Engine::Preferences::GetInt(key);
    if (best < points) Engine::Preferences::SetInt(key, points);
    bestRecord = best;
  } else {
    if (!key.empty()) Engine::Preferences::SetInt(key, points);
    isFirstTime = true;
    // The best equals the points here, so the comparison alone would find no record; isFirstTime
    // makes the first play count as one.
    bestRecord = points;
  }
}

SequenceScore::LimitedScore::LimitedScore(int stars, int points, int total)
    : starCount(stars), score(points), limitedScore(total) {}
SequenceScore::LimitedScore::LimitedScore(std::string format, int stars, int points, int total)
    : textFormat(std::move(format)), starCount(stars), score(points), limitedScore(total) {}

std::string SequenceScore::LimitedScore::GetScoreText() const {
  std::string text = textFormat;
  // Replaces each "{0}". Searching on from the same place ends, because the digits put there
  // cannot form the placeholder again.
  for (auto at = text.find("{0}"); at != std::string::npos; at = text.find("{0}", at))
    text.replace(at, 3, std::to_string(score));
  return text;
}

SequenceScore::Timer::Timer(int stars, int minutes, int seconds) : Timer(stars, minutes * 60 + seconds) {}

SequenceScore::Timer::Timer(int stars, int total) : starCount(stars) {
  // `minute` already has its default of 60 here, so 75 seconds split into 1 and 15.
  currentMin = total / minute;
  currentSec = total % minute;
  std::string key = GlobalStateData::BestScoreKey();
  // Stays the best when nothing is stored, so a first play shows its own time as the best.
  int best = total;
  if (!key.empty() && Engine::Preferences::HasKey(key)) {
    best = Engine::Preferences::GetInt(key);
    if (total < best) Engine::Preferences::SetInt(key, total);
  } else {
    if (!key.empty()) Engine::Preferences::SetInt(key, total);
    isFirstTime = true;
  }
  bestMin = best / minute;
  bestSec = best % minute;
}

bool SequenceScore::Timer::IsNewRecord() const {
  // Both times are compared as whole seconds, since minutes and seconds taken apart would misjudge
  // 1:50 against 2:05.
  return isFirstTime || currentMin * minute + currentSec < bestMin * minute + bestSec;
}

std::string SequenceScore::Timer::GetTimeText(TimeType type) const {
  switch (type) {
    case TimeType::MIN:
      return TwoDigits(currentMin);
    case TimeType::SEC:
      return TwoDigits(currentSec);
    case TimeType::BESTMIN:
      return TwoDigits(bestMin);
    case TimeType::BESTSEC:
      return TwoDigits(bestSec);
  }
  return {};
}

std::string SequenceScore::Timer::GetBestTimeText() const {
  return Engine::Format(timeFormat, bestMin, bestSec);
}

std::string SequenceScore::TwoDigits(int value) {
  return value > 9 ? std::to_string(value) : "0" + std::to_string(value);
}

int SequenceScore::StarCount(const Result& result) {
  // The generic lambda is compiled for each type in the variant, so a type added to Result needs a
  // starCount too.
  return std::visit([](const auto& r) { return r.starCount; }, result);
}

}  // namespace Lessons
