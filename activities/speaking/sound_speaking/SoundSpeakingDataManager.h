#pragma once
// The row of a sound-speaking exercise and what the steps read of it: the frame's texts and sounds,
// the keywords with their phonemes (each row entry split at ","), the exception parts (the entries
// that are not "null"), the sentence of the last step and the named sound slots.
#include <memory>
#include <string>
#include <vector>

#include "activities/common/RowChecks.h"
#include "masterdata/sound/SoundContentTables.h"

namespace SoundSpeaking {

using Row = Orvane::MasterInfoSoundSpeakActivity;

class SoundSpeakingDataManager {
 public:
  static constexpr const char* soundFileBundleName = "Sounds_sound_Speak_activity";
  static constexpr const char* commonSoundFileBundleName = "Sounds_common";

  // The frame's intro and outro.
  struct sequenceInfo {
    int characterIndex = 0;
    std::string introText;
    std::vector<std::string> outroTexts;
    std::string introSoundPath;
    std::vector<std::string> outroSound;
  };

  // Fetches the row of `id` and derives its lists; false without a row.
  bool LoadExerciseData(int id);
  // Derives the lists from `row` (read once: the split lists are appended to).
  void ParseData(std::shared_ptr<const Row> row);
  // What the activity needs of the row: one to three keywords with their sounds and phonemes, the
  // sound slots and the frame's columns.
  Activities::RowChecks Checks() const;

  int exerciseID = 0;
  const Row* soundSpeakingData() const { return row_.get(); }
  const sequenceInfo& sequenceData() const { return sequence_; }

  const std::vector<std::string>& Keyword_text_dc() const { return row_->KeywordTextDc; }
  const std::vector<std::string>& Keyword_audio() const { return row_->KeywordAudio; }
  const std::vector<std::string>& Question_audio() const { return row_->QuestionAudio; }
  const std::vector<std::vector<std::string>>& Phoneme_text() const { return phonemeText_; }
  const std::vector<std::vector<std::string>>& Phoneme_audio() const { return phonemeAudio_; }
  const std::vector<std::string>& Exception() const { return exception_; }
  const std::vector<std::string>& Block_image() const { return row_->BlockImage; }
  const std::vector<std::string>& Connection_image() const { return row_->ConnectionImage; }
  const std::string& BGM() const { return row_->Bgm; }
  const std::string& Affordance_sfx() const { return row_->AffordanceSfx; }

  // Entries of the sound lists by name; empty when the list is short.
  const std::string& AllBlockAppearSfx() const { return Activity(0); }
  const std::string& BlankBlockAppearSfx() const { return Activity(1); }
  const std::string& BlockAppearSfx() const { return Activity(2); }
  const std::string& CorrectSfx1() const { return Activity(3); }
  const std::string& CorrectSfx2() const { return Activity(4); }
  const std::string& WrongSfx() const { return Activity(5); }
  const std::string& SceneChangeSfx() const { return Activity(6); }
  const std::string& ActivityCompleteSfx() const { return Activity(7); }
  const std::string& AppearToySfx() const { return Activity(8); }
  const std::string& AssessmentAppearSfx() const { return At(row_->AssessmentSfx, 0); }
  const std::string& AssessmentAwesomeSfx() const { return At(row_->AssessmentSfx, 1); }
  const std::string& AssessmentGoodSfx() const { return At(row_->AssessmentSfx, 2); }
  const std::string& AssessmentTryAgainSfx() const { return At(row_->AssessmentSfx, 3); }
  const std::string& Step_2_1_instruction_audio() const { return At(row_->Step2InstructionAudio, 0); }
  const std::string& Step_2_1_instruction_audio_dc() const { return At(row_->Step2InstructionAudioDc, 0); }
  const std::string& Step_2_2_instruction_audio() const { return At(row_->Step2InstructionAudio, 1); }
  const std::string& Step_2_2_instruction_audio_dc() const { return At(row_->Step2InstructionAudioDc, 1); }
  const std::string& Step_3_2_instruction_audio() const { return At(row_->Step3InstructionAudio, 1); }
  const std::string& Step_3_2_instruction_audio_dc() const { return At(row_->Step3InstructionAudioDc, 1); }

  // A row entry split at "," as it stands: pieces untrimmed, empty pieces kept.
  static std::vector<std::string> SplitEntry(const std::string& entry);

 private:
  static const std::string& At(const std::vector<std::string>& list, size_t i);
  const std::string& Activity(size_t i) const { return At(row_->ActivitySfx, i); }

  std::shared_ptr<const Row> row_;
  sequenceInfo sequence_;
  std::vector<std::vector<std::string>> phonemeText_, phonemeAudio_;
  std::vector<std::string> exception_;
};

}  // namespace SoundSpeaking
