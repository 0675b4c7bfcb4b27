#pragma once
// The content of one rime-blending play: the row's lists and texts taken over as they are, the
// frame's intro and outro, the resource folders, and the three effect sounds by position.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "masterdata/rhyme/RhymeContentTables.h"

// The frame's intro and outro of a play.
struct sequenceInfo {
  int characterIndex = 0;
  std::string introText;
  std::vector<std::string> outroTexts;
  std::string introSoundPath;
  std::vector<std::string> outroSound;
};

class RimeBlendingDataManager {
 public:
  using Row = Orvane::MasterInfoRhymeOnRimeBlending;
  using Texts = std::vector<std::string>;

  const std::string soundFileBundleName = "Sounds_rhyme_on_rime_blending";
  const std::string commonSoundFileBundleName = "Sounds_common";
  const std::string ImageKeywordBundleName = "ry01_onset_rime_blending_keyword";
  const std::string ImageExamplesBundleName = "ry01_onset_rime_blending_examples";

  std::shared_ptr<const Row> masterData;
  int exerciseID = 0;
  sequenceInfo sequenceData;

  // The row of `exerciseId`; without one the lists and texts stay empty.
  void LoadExerciseData(int exerciseId);

  const Texts& Keyword_Txt() const { return keyword_txt; }
  const Texts& Keyword_Audio() const { return keyword_audio; }
  const Texts& Keyword_Img() const { return keyword_img; }
  const Texts& Onset_Correct() const { return onset_correct; }
  const Texts& Onset_Audio() const { return onset_audio; }
  const Texts& Rime_Correct() const { return rime_correct; }
  const Texts& Rime_Audio() const { return rime_audio; }
  const Texts& Onset_Wrong() const { return onset_wrong; }
  const Texts& O_Wrong_Audio() const { return o_wrong_audio; }
  const Texts& Rime_Wrong() const { return rime_wrong; }
  const Texts& R_Wrong_Audio() const { return r_wrong_audio; }
  const std::string& BGM() const { return sound_bgm; }
  const Texts& Sfx_Audio() const { return sfx_audio; }
  const std::string& Intro_Text() const { return intro_text; }
  const std::string& Intro_Audio() const { return intro_audio; }
  const Texts& Instruction_Text() const { return instruction_text; }
  const Texts& Instruction_Audio() const { return instruction_audio; }
  const std::string& Affordance_Text() const { return affordance_text; }
  const std::string& Affordance_Audio() const { return affordance_audio; }
  const Texts& Outro_Sentence() const { return outro_sentence; }
  const Texts& Outro_Sentence_Audio() const { return outro_sentence_audio; }
  int exerciseMid() const { return exerciseID; }
  // Effects by position (empty when the row has none there).
  const std::string& Sfx_Correct_Audio() const { return Sfx(0); }
  const std::string& Sfx_Wrong_Audio() const { return Sfx(1); }
  const std::string& Sfx_Affordance_Audio() const { return Sfx(2); }

  // One sound of the activity once on a free channel; `onComplete` after it (at once when missing).
  static void PlayOnFreeChannel(const std::string& sound, const std::string& folder,
                                std::function<void()> onComplete = {});

 private:
  const std::string& Sfx(size_t i) const;

  Texts keyword_txt, keyword_audio, keyword_img, onset_correct, onset_audio, rime_correct, rime_audio;
  Texts onset_wrong, o_wrong_audio, rime_wrong, r_wrong_audio;
  std::string sound_bgm;
  Texts sfx_audio;
  std::string intro_text, intro_audio;
  Texts instruction_text, instruction_audio;
  std::string affordance_text, affordance_audio;
  Texts outro_sentence, outro_sentence_audio;
};
