/*
 * Turns one table row into the data the activity plays from. LoadExerciseData fetches the row,
 * lets the caller's check refuse it, and only then fills the sequence texts and the question list,
 * both of which read the row without testing it again. Missing texts and sounds become empty
 * strings, so readers need no null checks.
 */
#include "activities/phonics/consonant_short_vowel/ConsonantsAndShortVowelData.h"

#include <algorithm>

#include "activities/common/Shuffles.h"
#include "engine/debug/Debug.h"
#include "engine/extensions/CommonExtension.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Random.h"

namespace {
// The static string gives the returned reference something lasting to point to when there is no
// text.
const std::string& Txt(const std::optional<std::string>& text) {
  static const std::string none;
  return text ? *text : none;
}
}  // namespace

// The letters decide the length: a letter without a sound gets an empty one, and surplus sounds
// are dropped.
std::vector<ConsonantsAndShortVowelData::Letter> ConsonantsAndShortVowelData::Letters(
    const std::vector<std::string>& letters, const std::vector<std::string>& sounds) {
  std::vector<Letter> list;
  for (size_t i = 0; i < letters.size(); ++i)
    list.push_back(
        std::make_shared<letterData>(letterData{letters[i], i < sounds.size() ? sounds[i] : std::string()}));
  return list;
}

bool ConsonantsAndShortVowelData::LoadExerciseData(int exerciseId,
                                                   const std::function<bool(const Row&)>& check) {
  exerciseID = exerciseId;
  row = Orvane::MasterTableZentriPaCnvSounds::GetInfo(exerciseId);
  if (!row) {
    Debug::Log(Engine::Format("MasterTableZentriPaCnvSounds.GetInfo is null - exercise id {0}", exerciseId));
    return false;
  }
  // After a refusal, row and exerciseID are already set but no questions have been built.
  if (check && !check(*row)) return false;
  InitSequenceData();
  InitExerciseData();
  return true;
}

void ConsonantsAndShortVowelData::InitSequenceData() {
  sequenceData.characterIndex = 0;
  sequenceData.introText = Txt(row->IntroSentence);
  sequenceData.outroTexts = row->OutroSentence;
  sequenceData.introSoundPath = Txt(row->IntroSentenceAudio);
  sequenceData.outroSound = row->OutroSentenceAudio;
}

void ConsonantsAndShortVowelData::InitExerciseData() {
  const Row& r = *row;
  mid = r.ZentriPaCnvSoundsMid;
  questionLetter = Letters(r.QuestionLetterDC, r.QuestionLetterSound);
  defaultQuestionLetter = Letters(r.DefaultQuestionLetterDC, r.DefaultQuestionLetterSound);
  wrongLetter = Letters(r.WrongLetterDC, r.WrongLetterSound);

  std::vector<Letter> list;
  // A first default letter spelled "null" marks the row as having no defaults. The empty test
  // comes first to keep index 0 valid.
  if (defaultQuestionLetter.empty() || defaultQuestionLetter[0]->letter != "null")
    list.insert(list.end(), defaultQuestionLetter.begin(), defaultQuestionLetter.end());
  int count = static_cast<int>(questionLetter.size());
  auto has = [&](const Letter& entry) { return std::find(list.begin(), list.end(), entry) != list.end(); };
  // Ten or more separate entries against a list of fewer than ten always leave one free, so the
  // redraw ends. It has to include the last entry: with exactly ten letters and no defaults, that
  // may be the only one left.
  if (count >= kQuestionCount) {
    while (static_cast<int>(list.size()) < kQuestionCount) {
      // The first draw never takes the last letter; a redraw may.
      Letter drawn = questionLetter[Engine::Random::Range(0, count - 1)];
      while (has(drawn)) drawn = questionLetter[Engine::Random::Range(0, count)];
      list.push_back(drawn);
    }
  } else if (count > 0) {
    // With one default and three question letters, i runs from 0 to 8 and each letter is added
    // three times.
    for (int i = 0; static_cast<int>(list.size()) < kQuestionCount; ++i)
      list.push_back(questionLetter[i % count]);
  }
  Activities::Shuffle(list);
  letterQuestions.insert(letterQuestions.end(), list.begin(), list.end());

  bgm = Txt(r.SoundBgm);
  effectAudio = r.EffectAudio;
  instructionSentence = Txt(r.InstructionSentence);
  instructionSentenceAudio = Txt(r.InstructionSentenceAudio);
  affordanceSentence = Txt(r.AffordanceSentence);
  affordanceSentenceAudio = Txt(r.AffordanceSentenceAudio);
  outroScore = r.OutroScore;

  std::string letters;
  for (auto& q : letterQuestions) letters += q->letter + " ";
  Debug::Log(Engine::Format("letterlist : {0}", letters));
  Debug::Log(Engine::Format("letterlist.count : {0}", letterQuestions.size()));
}

// Effects are known by their position in the row; a short list yields an empty name instead of
// reading past its end.
const std::string& ConsonantsAndShortVowelData::Effect(size_t n) const {
  static const std::string none;
  return n < effectAudio.size() ? effectAudio[n] : none;
}
