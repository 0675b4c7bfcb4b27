#pragma once
// Shadow matching (the renewed version): the camera stops before one wall of three framed
// shadows at a time and the quest bar offers their three pictures; each picture dropped on its
// shadow reveals it. Two rounds of two walls, the keywords dealt anew each round, then a review of
// the six pictures one by one, and the frame's outro.
#include <memory>
#include <string>
#include <vector>

#include "activities/common/ActivityBase.h"
#include "activities/rhyme_matching/shadow_match/ShadowMatchReHelper.h"
#include "activities/rhyme_matching/shadow_match/ShadowMatchReHost.h"
#include "masterdata/rhyme/RhymeContentTables.h"
#include "platform/anim/Animator.h"
#include "platform/anim/ParticleSystem.h"

class ShadowMatchReCharacter;
class ShadowMatchReQuestBar;
class ShadowMatchReReview;
class ShadowMatchReStage;

inline constexpr const char* kShadowMatchScene = "Exercise_ShadowMatch";

class ShadowMatchReGameManager : public Activities::ActivityManager<ShadowMatchReGameManager>,
                                 public ShadowMatchReHost {
 public:
  using Row = Orvane::MasterInfoRhymeShadowMatching;
  static constexpr const char* soundPath = "Sounds_rhyme_shadow_matching";

  ShadowMatchReGameManager() : ActivityManager(soundPath, "ShadowMatchRe") {}

  // Set in the scene.
  Engine::Ref<ShadowMatchReCharacter> character;
  Engine::Ref<Engine::Animator> backgroundAnim;
  std::vector<Engine::Ref<ShadowMatchReStage>> stages;
  Engine::Ref<ShadowMatchReQuestBar> questBar;
  std::vector<std::shared_ptr<Engine::Sprite>> frames, frameEffects;
  Engine::Ref<ShadowMatchReReview> review;
  std::vector<Engine::Ref<Engine::GameObject>> rounds;
  Engine::Ref<Engine::ParticleSystem> successEffect;

  std::string assetPath = "ShadowMatch";
  std::vector<ShadowMatchReHelper::AnswerInfo> answerInfo;
  int currentCameraIndex = 0, currentAnswerCount = 0, roundCount = 0, stageCount = 0;

  const Row* MasterTable() const { return masterTable_.get(); }
  ShadowMatchReStage* CurrentStage() const override;
  std::vector<std::string> CurrentRandomInfo() const;
  // The three answers of wall `stage` of the current deal.
  std::vector<ShadowMatchReHelper::AnswerInfo> AnswersOf(int stage) const;

  void PlaySound(SoundType type, int channel) override;
  void PlaySoundBySprite(const std::string& pictureName) override;
  void PlaySoundBySpriteLater(float wait, const std::string& pictureName) override {
    StartRoutine(PlaySoundBySprite(wait, pictureName));
  }
  void PlaySoundByText(const std::string& text) override;
  Engine::Routine PlaySoundBySprite(float wait, std::string spriteName);
  void PlayInstruction(int channel) override;
  void ShowCorrectEffect(Engine::Vector3 position) override;
  void AddAnswerCount() override;
  void ShadowMatchDataCollection(const std::string& word, float x, float y,
                                 const std::string& matched) override;
  void ShadowMatchDataCollectionReview(const std::string& word) override;
  void GameStart();

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void OnLeaving() override;

 private:
  bool LoadData();
  void SetStage();
  void InitRound();
  void SetCamera(int index);
  Engine::Routine StartStage();
  Engine::Routine NextStage();
  Engine::Routine ShowRound();
  void Review();

  std::shared_ptr<const Row> masterTable_;
  bool firstStage_ = true;
};
