#pragma once
// The voice-recording scenes, one per content series, built in code. Each holds "GameManager"
// (the manager of its project type) and, on "Canvas": the keyword button "KeywordButton" with its
// picture "Keyword" and playing mark "Playing", the record button "RecordButton" with its time
// indicator "Indicator" and voice particles "Voice", "PlayButton", "SaveButton", "NextButton",
// "DoneButton", the counter "NumberCounter", the stamp "Result", the hand "Hand" and "BackButton".
#include "platform/scene/Scene.h"

namespace Common::VoiceRecording {

// Registers the seven scenes (once) and the three content tables with the launcher.
void RegisterScene();

}  // namespace Common::VoiceRecording
