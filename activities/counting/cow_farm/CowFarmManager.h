#pragma once
// The cow farm: a word step (tap the cow, hear the word) then a play step (three cows into the
// cowshed, each counted), then the outro. The manager reads the row and loads every sound; run
// without the app it loads the master data itself and plays row `exerciseID`.
#include <memory>
#include <string>
#include <vector>

#include "activities/common/ActivityBase.h"
#include "masterdata/zentri/counting/CountingTables.h"
#include "platform/assets/AudioClip.h"

namespace CowFarmCounting {

class CowFarmWordStudy;
class CowFarmPlayManager;

class CowFarmManager : public Activities::ActivityManager<CowFarmManager> {
 public:
  Engine::Ref<CowFarmWordStudy> wordStudy;
  Engine::Ref<CowFarmPlayManager> playManager;
  bool isTutorial = true;
  int cowMaxCount = 3;
  std::vector<std::shared_ptr<Engine::AudioClip>> cowCountAudio;
  std::vector<std::string> cowCountAudioString;
  std::shared_ptr<Engine::AudioClip> objectAudio;
  std::string objectAudioString;
  std::shared_ptr<Engine::AudioClip> correctSound, wrongSound, startAudio;
  std::vector<std::shared_ptr<Engine::AudioClip>> effectAudio;
  std::shared_ptr<Engine::AudioClip> tapNarr, countNarr;

  CowFarmManager();
  CowFarmWordStudy* WordStudy() const { return wordStudy.Get(); }
  CowFarmPlayManager* PM() const { return playManager.Get(); }
  int MaxCowCount() const { return cowMaxCount; }

  void StartWordStudy();
  void StartPlay();
  void Outtro();
  void playMooSound();

 protected:
  void Awake() override;
  void Start() override;

 private:
  std::shared_ptr<Engine::AudioClip> Clip(const std::string& name) const;
};

}  // namespace CowFarmCounting
