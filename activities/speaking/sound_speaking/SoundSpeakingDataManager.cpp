/*
 * Derives the phoneme lists, exceptions and frame data from an exercise's row and reports what the
 * row lacks. LoadExerciseData fetches the row and hands it to ParseData; accessors that read the
 * row directly dereference it, so they need one of these to have succeeded first. Checks weighs
 * the split lists against the raw columns.
 */
#include "activities/speaking/sound_speaking/SoundSpeakingDataManager.h"

#include "platform/runtime/Text.h"

namespace SoundSpeaking {

const std::string& SoundSpeakingDataManager::At(const std::vector<std::string>& list, size_t i) {
  // Static because the function returns a reference, which must outlive the call.
  static const std::string none;
  return i < list.size() ? list[i] : none;
}

std::vector<std::string> SoundSpeakingDataManager::SplitEntry(const std::string& entry) {
  std::vector<std::string> pieces;
  size_t start = 0;
  for (size_t comma = entry.find(','); comma != std::string::npos; comma = entry.find(',', start)) {
    pieces.push_back(entry.substr(start, comma - start));
    start = comma + 1;
  }
  // The rest after the last comma is a piece too, so "c," gives "c" and "", and an empty entry
  // gives one empty piece.
  pieces.push_back(entry.substr(start));
  return pieces;
}

bool SoundSpeakingDataManager::LoadExerciseData(int id) {
  // Set even when no row is found.
  exerciseID = id;
  auto row = Orvane::MasterTableSoundSpeakActivity::GetInfo(id);
  if (!row) return false;
  ParseData(std::move(row));
  return true;
}

void SoundSpeakingDataManager::ParseData(std::shared_ptr<const Row> row) {
  row_ = std::move(row);
  const Row& r = *row_;
  // The order follows the fields of sequenceInfo. Intro text and intro sound are both strings, so
  // swapping them would still compile.
  sequence_ = {0, r.IntroSentence, r.OutroSentence, r.IntroSentenceAudio, r.OutroSentenceAudio};
  for (const auto& entry : r.PhonemeText) phonemeText_.push_back(SplitEntry(entry));
  for (const auto& entry : r.PhonemeAudio) phonemeAudio_.push_back(SplitEntry(entry));
  // Trimming serves the comparison only: a kept entry retains its spaces, and "NULL" is kept
  // because case counts.
  for (const auto& entry : r.Exception)
    if (Engine::Strings::Trim(entry) != "null") exception_.push_back(entry);
}

Activities::RowChecks SoundSpeakingDataManager::Checks() const {
  Activities::RowChecks need;
  // The later checks read the row, so a missing one ends here; the others run on to collect
  // further failures.
  if (!need(row_ != nullptr, "row exists")) return need;
  const Row& r = *row_;
  size_t keywords = r.KeywordTextDc.size();
  need(keywords >= 1 && keywords <= 3, "one to three keywords");
  need(r.KeywordAudio.size() >= keywords && r.QuestionAudio.size() >= keywords &&
           phonemeText_.size() >= keywords && phonemeAudio_.size() >= keywords,
       "a sound and phonemes for every keyword");
  bool paired = true;
  // Bounded by all three sizes because a failed count above doesn't stop the function. Extra
  // sounds are accepted; "sh,i,p" needs at least three.
  for (size_t k = 0; k < keywords && k < phonemeText_.size() && k < phonemeAudio_.size(); ++k)
    paired = paired && phonemeAudio_[k].size() >= phonemeText_[k].size();
  need(paired, "a sound for every phoneme");
  need(r.ActivitySfx.size() >= 9, "nine activity sounds");
  need(r.AssessmentSfx.size() >= 4, "four stamp sounds");
  need(r.Step2InstructionAudio.size() >= 2 && r.Step2InstructionAudioDc.size() >= 2 &&
           r.Step3InstructionAudio.size() >= 2 && r.Step3InstructionAudioDc.size() >= 2,
       "two instructions of steps 2 and 3");
  need.FrameColumns(r.IntroSentence, r.IntroSentenceAudio, r.OutroSentence, r.OutroSentenceAudio);
  return need;
}

}  // namespace SoundSpeaking
