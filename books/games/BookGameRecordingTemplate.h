#pragma once
// The read-aloud game's template built in code: the record button (idle, recording and
// narrating faces over a round time indicator) under the page, the effect panel with its toggles
// at the right edge, the three-second countdown in the middle, the tutorial hand on the button,
// the voice particles and the recorder with its diagnostic text. Positions are in book units.
#include <memory>

#include "platform/assets/AudioClip.h"
#include "platform/audio/AudioMixer.h"
#include "platform/scene/GameObject.h"

namespace VeskBook2::Game {

struct RecordingTemplateClips {
  // LetsRecord, YourTurn, PlayYourVoiceAndChangeIt.
  std::shared_ptr<Engine::AudioClip> narration[3];
  std::shared_ptr<Engine::AudioClip> affordance;
  std::shared_ptr<Engine::AudioClip> count;
};

inline constexpr Engine::Vector2 RecordButtonPosition{0, -330};
inline constexpr Engine::Vector2 EffectPanelPosition{780, 0};
// The toggles' places in the panel, top down: Default, Chipmunk, Monster, Vibration.
inline constexpr float EffectToggleSpacing = 200;

// The mixer of the replays: the group "Master/Voice" and one snapshot per effect, named after it.
std::shared_ptr<Engine::AudioMixer> MakeVoiceMixer();
// The template, built inactive under `parent`.
Engine::GameObject* BuildRecordingTemplate(Engine::Transform* parent, const RecordingTemplateClips& clips,
                                           std::shared_ptr<Engine::AudioMixer> mixer);

}  // namespace VeskBook2::Game
