#pragma once
// Sound writing's fixed names, enumerations and small records, in one holder.
#include <string>
#include <utility>

#include "platform/runtime/Enum.h"
#include "platform/scene/Transform.h"

namespace SoundWriting {

struct SoundWritingDataInfo {
  // The folder of every sound of the activity, and the shared one.
  static constexpr const char* soundFileBundleName = "Sounds_sound_writing_activity";
  static constexpr const char* commonSoundFileBundleName = "Sounds_common";

  VESK_ENUM_IN_CLASS(SoundWritingPhase, int, NONE = -1, PHASE1 = 0, PHASE2 = 1, PHASE3 = 2, Jumping = 3,
                     MoveUp = 4, ENDING = 5, FINISH = 6)
  // The letter slot's animator "state"; numbered from 1.
  VESK_ENUM_IN_CLASS(AlphabetAni, int, NONE = 1, TYPING = 2, ANSWERED = 3, CORRECT_COMPLETE = 4)
  VESK_ENUM_IN_CLASS(CharacterAni, int, IDLE = 0, HI = 1, JUMP_START = 2, JUMP_END = 3, WONDER = 4, HAPPY = 5)

  struct AnswerInfo {
    std::string answer;
    std::string answerAudio;
    bool isCorrect = false;
    AnswerInfo(std::string answer_, std::string answerAudio_, bool isCorrect_)
        : answer(std::move(answer_)), answerAudio(std::move(answerAudio_)), isCorrect(isCorrect_) {}
  };

  // Take-off, apex and landing of one jump.
  struct JumpSet {
    Engine::Ref<Engine::Transform> jumpStartPos, jumpHighPos, jumpEndPos;
  };
};

using SoundWritingPhase = SoundWritingDataInfo::SoundWritingPhase;
using AlphabetAni = SoundWritingDataInfo::AlphabetAni;
using CharacterAni = SoundWritingDataInfo::CharacterAni;
using JumpSet = SoundWritingDataInfo::JumpSet;

}  // namespace SoundWriting
