/*
 * Turns a master-table row into the lists the activity plays from, and checks a row against a
 * scene. Both ways of loading end in Take, which keeps the row and rebuilds everything derived
 * from it. The named sound accessors index their lists without bounds checks, so they depend on
 * the minimum sizes in CheckSoundWritingRow; loading does not run those checks itself.
 */
#include "activities/reading_writing/sound_writing/SoundWritingContent.h"

#include "activities/reading_writing/sound_writing/SoundWritingJudge.h"
#include "platform/runtime/PerWorld.h"

namespace SoundWriting {

SoundWritingData MakeSoundWritingData(const Orvane::MasterInfoSoundWritingActivity& row, int exerciseID) {
  SoundWritingData data;
  data.exerciseID = exerciseID;
  data.bgm = row.SoundBg;
  data.wrongSound = row.SoundWrong;
  data.effectSoundList = row.SoundEffect;
  data.guidance_audio = row.GuidanceAudio;
  data.keywordValue = row.Keyword;
  data.keywordAudios = row.KeywordAudio;
  data.keywordChars = row.KeywordPhonics;
  data.keywordCharsAudios = row.KeywordPhonicsAudio;
  // Exercise 12 with entry cat gives sound_writing_12/cat.
  const std::string folder = "sound_writing_" + std::to_string(exerciseID) + "/";
  for (const auto& entry : row.KeywordImage1) data.keywordImg.push_back(folder + entry);
  for (const auto& entry : row.KeywordImage2) data.keywordBoxImg.push_back(folder + entry);
  // Each entry holds one keyword's key pictures, so the result stays one string per keyword and
  // its index still matches keywordChars. Parts c and at become
  // s_wa_keyboard_res/c,s_wa_keyboard_res/at.
  for (const auto& entry : row.KeywordPhonicsImage) {
    std::string joined;
    for (const auto& part : SplitUnits(entry)) {
      if (!joined.empty()) joined += ',';
      joined += "s_wa_keyboard_res/" + part;
    }
    data.keywordCharsImg.push_back(std::move(joined));
  }
  return data;
}

SoundWritingDataManager& SoundWritingDataManager::Instance() {
  static Engine::PerWorld<SoundWritingDataManager> instance;
  return *instance;
}

bool SoundWritingDataManager::LoadSoundWritingData(int exerciseId) {
  auto row = Orvane::MasterTableSoundWritingActivity::GetInfo(exerciseId);
  if (!row) return false;
  Take(std::move(row), exerciseId);
  return true;
}

void SoundWritingDataManager::OnInitialize(const Row& row) {
  // The row is copied, so the caller's object need not outlive the call.
  Take(std::make_shared<const Row>(row), row.SoundWritingActivityMid);
}

void SoundWritingDataManager::Take(std::shared_ptr<const Row> row, int exerciseId) {
  // row is empty after the move, so the lines below must read through soundWritingData.
  soundWritingData = std::move(row);
  sequenceData =
      SoundWritingSequence{2, soundWritingData->IntroSentence, soundWritingData->OutroSentence,
                           soundWritingData->IntroSentenceAudio, soundWritingData->OutroSentenceAudio};
  // Only the base part is assigned, which replaces every content list at once and leaves the
  // stored row and sequenceData alone.
  static_cast<SoundWritingData&>(*this) = MakeSoundWritingData(*soundWritingData, exerciseId);
}

void CheckSoundWritingRow(Activities::RowChecks& need, const Orvane::MasterInfoSoundWritingActivity& row,
                          const SceneCapacity& scene) {
  const size_t n = scene.islands;
  // With zero islands the comparisons with n below would hold trivially, so this case needs its
  // own check.
  need(n > 0, "the scene's islands");
  need(row.Keyword.size() >= n, "a keyword for every island");
  const bool lists = row.KeywordImage1.size() >= n && row.KeywordImage2.size() >= n &&
                     row.KeywordAudio.size() >= n && row.KeywordPhonics.size() >= n &&
                     row.KeywordPhonicsImage.size() >= n && row.KeywordPhonicsAudio.size() >= n;
  need(lists, "pictures, sound and units for every island's keyword");
  need(scene.jumpSets >= n, "a jump set for every island");
  need(scene.heightMarkers >= n, "a height marker for every island");
  need(row.SoundEffect.size() >= 7, "seven effect sounds");
  need(row.GuidanceAudio.size() >= 4, "four narrations");
  need.FrameColumns(row.IntroSentence, row.IntroSentenceAudio, row.OutroSentence, row.OutroSentenceAudio);
  // The loop indexes these lists up to n, so it may run only when they are long enough.
  if (!lists || row.Keyword.size() < n) return;
  for (size_t i = 0; i < n; ++i) {
    const auto units = SplitUnits(row.KeywordPhonics[i]);
    std::string letters;
    bool emptyUnit = units.empty();
    for (const auto& u : units) {
      // Slots are counted by letters and keys by units: c and at need three slots but two keys.
      letters += u;
      emptyUnit = emptyUnit || u.empty();
    }
    const std::string& word = row.Keyword[i];
    need(!emptyUnit, "units of keyword " + word);
    need(SplitUnits(row.KeywordPhonicsImage[i]).size() == units.size(), "a key picture per unit of " + word);
    need(SplitUnits(row.KeywordPhonicsAudio[i]).size() == units.size(), "a unit sound per unit of " + word);
    need(letters.size() <= scene.letterSlots, "letters of " + word + " within the letter slots");
    need(units.size() <= scene.keys, "units of " + word + " within the keys");
  }
}

}  // namespace SoundWriting
