#pragma once
// Sound speaking: per keyword, step 1 builds it from letter blocks and step 2 has the child say it;
// after the last keyword step 3 shows all keywords, step 4 has the child say the row's sentence,
// and the finale shows the keywords again before the frame's outro.
#include <string>
#include <vector>

#include "activities/common/ActivityBase.h"
#include "activities/speaking/sound_speaking/SoundSpeakingDataManager.h"
#include "activities/speaking/sound_speaking/SoundSpeakingHost.h"
#include "platform/anim/Animator.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/ui/Text.h"

namespace SoundSpeaking {

class SoundSpeakStep1;
class SoundSpeakStep2;
class SoundSpeakStep4;

// The keyword display: two slots for one or two keywords, three for three.
class SoundSpeakStep3 : public Engine::MonoBehaviour {
 public:
  std::vector<Engine::Ref<Engine::GameObject>> Objects_2, Objects_3;
  std::vector<Engine::Ref<Engine::Animator>> Objects_2_Anim, Objects_3_Anim;
  std::vector<Engine::Ref<Engine::Text>> Objects_2_Text, Objects_3_Text;
  Engine::Ref<Engine::ParticleSystem> completeParticle;
  std::function<void()> onComplete;
  const SoundSpeakingDataManager* dataManager = nullptr;
  bool withParticle = false;
  float completeWaitDuration = 0;

  void Open(const SoundSpeakingDataManager* data, bool particle, float wait, std::function<void()> done);
  void GameStart();
  void deactiveObj();

 private:
  Engine::Routine Run();
};

class SoundSpeakingManager : public Activities::ActivityManager<SoundSpeakingManager>,
                             public SoundSpeakingHost {
 public:
  static constexpr int ExerciseType = 106;
  static constexpr int MusicChannel = 10;

  SoundSpeakingManager();

  Engine::Ref<SoundSpeakStep1> soundSpeakStep_1;
  Engine::Ref<SoundSpeakStep2> soundSpeakStep_2;
  Engine::Ref<SoundSpeakStep3> soundSpeakStep_3;
  Engine::Ref<SoundSpeakStep4> soundSpeakStep_4;

  SoundSpeakingDataManager& dataManager() { return data_; }
  // The scene's slots and blocks, for the row checks.
  int blankSlots = 0;
  int blockSlots = 0;
  int lettersPerBlock = 0;

  void OnGamePlayStart();
  void OnGameStep2();
  void OnGameStep1Next();
  void OnGameStep3Open();
  void OnGameStep3Start();
  void OnGameStep4();
  void OnFinalyStep();
  void OnPlayBGM();

  const Lessons::ExerciseLaunch& launch() const override { return ActivityBase::launch(); }
  Engine::MonoBehaviour* Routines() const override;
  // The process's one store of step 1's records.
  SoundSpeakDataCollection& Records() override { return SoundSpeakDataCollection::Instance(); }

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDisable() override;

 private:
  bool ReadRow();
  // Each step, and step 1's blocks, take this game as their host.
  void HandHost();
  SoundSpeakingDataManager data_;
};

}  // namespace SoundSpeaking
