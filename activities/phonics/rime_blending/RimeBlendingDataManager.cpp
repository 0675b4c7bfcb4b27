/*
 * Copies one table row into members that the blocks, the keyword and the picture read through
 * getters. Loading comes first, because those readers index the lists with at(), which throws on
 * an empty list.
 */
#include "activities/phonics/rime_blending/RimeBlendingDataManager.h"

#include <utility>

#include "engine/extensions/EngineExtension.h"
#include "engine/sound/SoundManager.h"

void RimeBlendingDataManager::LoadExerciseData(int exerciseId) {
  exerciseID = exerciseId;
  masterData = Orvane::MasterTableRhymeOnRimeBlending::GetInfo(exerciseId);
  // exerciseID has already changed here, while the lists and texts keep what they held.
  if (!masterData) return;
  const Row& r = *masterData;
  // Filled by position, so this order must follow the fields of sequenceInfo; swapping the two
  // single strings would still compile.
  sequenceData = {0, r.IntroText, r.OutroSentence, r.IntroAudio, r.OutroSentenceAudio};
  keyword_txt = r.KeywordTxt;
  keyword_audio = r.KeywordAudio;
  keyword_img = r.KeywordImg;
  onset_correct = r.OnsetCorrect;
  onset_audio = r.OnsetAudio;
  rime_correct = r.RimeCorrect;
  rime_audio = r.RimeAudio;
  onset_wrong = r.OnsetWrong;
  o_wrong_audio = r.OWrongAudio;
  rime_wrong = r.RimeWrong;
  r_wrong_audio = r.RWrongAudio;
  sound_bgm = r.SoundBgm;
  sfx_audio = r.SfxAudio;
  intro_text = r.IntroText;
  intro_audio = r.IntroAudio;
  instruction_text = r.InstructionText;
  instruction_audio = r.InstructionAudio;
  affordance_text = r.AffordanceText;
  affordance_audio = r.AffordanceAudio;
  outro_sentence = r.OutroSentence;
  outro_sentence_audio = r.OutroSentenceAudio;
}

const std::string& RimeBlendingDataManager::Sfx(size_t i) const {
  // Static because a reference is returned: with two effects in the row, Sfx(2) refers to this
  // string.
  static const std::string none;
  return i < sfx_audio.size() ? sfx_audio[i] : none;
}

void RimeBlendingDataManager::PlayOnFreeChannel(const std::string& sound, const std::string& folder,
                                                std::function<void()> onComplete) {
  EngineExtension::PlayOneShotSound(sound, folder, SoundManager::FindIndex(), std::move(onComplete));
}
