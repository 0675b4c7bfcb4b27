#pragma once
// The ten friends game: friends come to a slide one after another; each is dragged onto the drop
// place, climbs up, slides down and is counted as it leaves. After the tenth a white cover fades in,
// all ten stand together, the cover fades out, the tenth count is spoken and the outro follows.
#include <optional>
#include <string>

#include "activities/common/ActivityBase.h"
#include "activities/counting/ten_friends/NumbersFriendHost.h"
#include "masterdata/zentri/counting/CountingTables.h"
#include "platform/ui/Image.h"
#include "records/detail/CountDataCollection.h"

namespace ZentriExerciseNumbersFriend {

class NumbersFriendCharacterController;
class NumbersFriendTutorial;

class NumbersFriendGameManager : public Activities::ActivityManager<NumbersFriendGameManager>,
                                 public NumbersFriendHost {
 public:
  struct AnswerData {
    bool isCorrect = false;
    VESK_RECORD(AnswerData, isCorrect)
  };

  std::string numberFriendsSoundPath = "Sounds_zentri_counting";
  std::optional<Orvane::MasterInfoZentriCounting> gameInfo;
  Engine::Ref<NumbersFriendCharacterController> character;
  Engine::Ref<NumbersFriendTutorial> tutorial;
  Engine::Ref<::CountDataCollection> countDataCollection;
  int gameCount = 10;
  int currentCount = 0;

  NumbersFriendGameManager();

  NumbersFriendCharacterController* Character() const { return character.Get(); }
  NumbersFriendTutorial* Tutorial() const override { return tutorial.Get(); }
  const std::optional<Orvane::MasterInfoZentriCounting>& GameInfo() const override { return gameInfo; }
  Engine::GameObject* GameRoot() const override { return gameObject(); }
  int GameCount() const override { return gameCount; }
  int CurrentCount() const override { return currentCount; }
  bool UseTuto() const override { return useTuto_; }
  void SetUseTuto(bool on) override;
  bool CanTouch() const override { return canTouch_; }
  void SetCanTouch(bool on) override { canTouch_ = on; }
  void AddCurrentCount() override { ++currentCount; }
  void TutorialOff() override;
  void CountDataCollection(bool start, bool onAnswer) override;
  void StartEnding() override { StartRoutine(Ending()); }
  void AnswerDataCollection(bool isCorrect) const;
  void GameStart();
  Engine::Routine Ending();
  // The loading overlay was up and the row was read (or the scene left).
  bool loaded() const { return loaded_; }

 protected:
  void Awake() override;
  void Start() override;
  void OnLeaving() override;

 private:
  void Load();
  bool CheckRow(const Orvane::MasterInfoZentriCounting& row);
  Engine::Routine FadeCover(Engine::Image* cover, float to);

  bool useTuto_ = false;
  bool canTouch_ = false;
  bool loaded_ = false;
};

}  // namespace ZentriExerciseNumbersFriend
