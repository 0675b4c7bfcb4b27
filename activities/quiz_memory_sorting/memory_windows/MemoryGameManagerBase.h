#pragma once
// What the read and sound memory games share: the exercise's row (refused when missing or when the
// game's CheckRow refuses it), the intro with the game as its end, two windows opened at a time and
// their record, the tutorial hand, the guidance and effect sounds, the idle prompt and the outro.
// The game (`Derived`) holds its windows (`Window`) and gives InitializeData, CheckRow, SetLock,
// IsClear, PromptWindows (the idle prompt on the shut windows), GameTask, SuccessTask and FailTask.
#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "activities/common/ActivityBase.h"
#include "engine/debug/Debug.h"
#include "engine/extensions/EngineExtension.h"
#include "engine/sound/SoundManager.h"
#include "lessons/state/ExerciseType.h"
#include "masterdata/common/CommonContentTables.h"
#include "platform/anim/Animator.h"
#include "platform/input/Input.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Runtime.h"
#include "records/collection/CommonDataCollectionManager.h"

namespace Exercise_MemoryGame {

// The text of an optional column; empty when the row leaves it out.
inline const std::string& Txt(const std::optional<std::string>& text) {
  static const std::string none;
  return text ? *text : none;
}

template <class Derived, class Window>
class MemoryGameManagerBase : public Activities::ActivityManager<Derived> {
 public:
  using Row = Orvane::MasterInfoCommonMemoryGame;
  static constexpr const char* soundBundleName = "Sounds_memory_game";

  // Set in the scene.
  Engine::Ref<Engine::Animator> handAnimator;
  int guideVoiceCount = 3;
  float indicatorDelayTime = 10;

  bool isTutorial = true;
  std::shared_ptr<const Row> memoryGameInfo;
  std::vector<Window*> selectItems;

  bool IsLock() const { return isLock_; }
  bool IsSuccess() const {
    return selectItems.size() == 2 && selectItems[0]->Keyword() == selectItems[1]->Keyword();
  }
  bool finished() const { return finished_; }

  // A shut window opens and is chosen; the second one chosen is recorded and judged once the
  // opening sound ends.
  void OnClickWindowItem(Window* item) {
    if (!item || item->IsOpen() || isLock_ || selectItems.size() >= 2) return;
    item->OpenWindow();
    selectItems.push_back(item);
    isLock_ = true;
    item->SetSelect(true);
    Engine::Ref<Derived> self = &game();
    PlayOpenWindowSound([self] {
      if (!self) return;
      self->isLock_ = false;
      if (self->selectItems.size() != 2) return;
      self->SendDataCollectionData();
      self->StartRoutine(self->IsSuccess() ? self->SuccessTask() : self->FailTask());
    });
  }

 protected:
  explicit MemoryGameManagerBase(const char* sceneName)
      : Activities::ActivityManager<Derived>(soundBundleName, sceneName) {}

  void Start() override {
    game().InitializeData();
    if (this->refused() || !memoryGameInfo) return;
    const Row& r = *memoryGameInfo;
    this->StartSequence(Lessons::SequenceManager::CharacterIndex::tamsin, Txt(r.IntroSentence),
                        r.OutroSentence, Txt(r.IntroSentenceAudio), r.OutroSentenceAudio,
                        [this] { this->StartRoutine(game().GameTask()); });
  }

  // Takes the exercise and its row; false when the row is missing or refused.
  bool LoadRow() {
    this->TakeExercise();
    Debug::Assert(
        this->launch().exercise.exerciseType == static_cast<int>(Lessons::ExerciseType::common_memory_game),
        "not common_memory_game");
    memoryGameInfo = Orvane::MasterTableCommonMemoryGame::GetInfo(this->exerciseID);
    if (!memoryGameInfo) {
      Debug::LogErrorFormat("not found MasterTableSoundMemoryGame : [{0}]", this->exerciseID);
      this->Require(false, "row exists");
      return false;
    }
    return game().CheckRow();
  }

  // The row's needs that both games have.
  void CheckSharedColumns(Activities::RowChecks& need) const {
    const Row& r = *memoryGameInfo;
    need(r.Img.size() == r.Keyword.size() && r.KeywordAudio.size() == r.Keyword.size(),
         "keyword lists of equal length");
    need(!Txt(r.GuidanceAudio).empty(), "an instruction");
    need.FrameColumns(Txt(r.IntroSentence), Txt(r.IntroSentenceAudio), r.OutroSentence, r.OutroSentenceAudio);
  }

  // The chosen windows' places and kinds, and whether they make a pair.
  template <class Data>
  void FillMatchData(Data& data) const {
    data.cardMatched.clear();
    data.matchType.clear();
    for (auto* w : selectItems) {
      data.cardMatched.push_back(w->posIndex);
      data.matchType.push_back(w->IsImageType() ? "image" : "word");
    }
    data.isCorrect = IsSuccess();
  }

  Engine::Routine FinishTask() {
    Debug::Log("FinishTask");
    finished_ = true;
    if (this->backButton) this->backButton->gameObject()->SetActive(false);
    Lessons::SequenceManager::S_Outro(std::nullopt, 1.0f);
    co_await Engine::NextFrame();
  }

  // Until every window is open: after `indicatorDelayTime` seconds without a touch while unlocked,
  // the shut windows are prompted and, `guideVoiceCount` times at most, the guidance plays.
  Engine::Routine IndicatorTask() {
    float idle = 0;
    while (!game().IsClear()) {
      // A locked game neither counts idle time nor restarts it.
      if (isLock_) {
      } else if (Touching()) {
        idle = 0;
      } else {
        idle += Engine::Time::deltaTime();
        if (idle >= indicatorDelayTime) {
          idle = 0;
          game().PromptWindows();
          if (guideVoiceCount > 0) {
            PlayGuidSound();
            --guideVoiceCount;
          }
        }
      }
      co_await Engine::NextFrame();
    }
  }

  void PlayGuidSound(std::function<void()> onComplete = {}) {
    EngineExtension::PlayOneShotSound(Txt(memoryGameInfo->GuidanceAudio), soundBundleName, 1,
                                      std::move(onComplete));
    CommonDataCollectionManager::AudioPlayed(Txt(memoryGameInfo->GuidanceSentence));
  }
  void PlayEffect(int index, std::function<void()> onComplete = {}) {
    EngineExtension::PlayOneShotSound(memoryGameInfo->SoundEffect[index], soundBundleName, 1,
                                      std::move(onComplete));
  }
  void PlayOpenWindowSound(std::function<void()> onComplete) { PlayEffect(0, std::move(onComplete)); }
  void PlayCloseWindowSound() { PlayEffect(1); }

  void ShowTutorialHand(Engine::Vector3 position) {
    if (!handAnimator) return;
    handAnimator->gameObject()->SetActive(true);
    handAnimator->transform()->SetPosition(position);
    handAnimator->SetInteger("type", 0);
    handAnimator->SetTrigger("fadein");
  }
  void HideTutorialHand() {
    if (!handAnimator) return;
    handAnimator->SetTrigger("fadeout");
    Engine::Ref<Engine::Animator> hand = handAnimator;
    EngineExtension::WaitForSeconds(this, 1.0f, [hand] {
      if (hand) hand->gameObject()->SetActive(false);
    });
  }

  // The back button stops every sound at once as it leaves.
  void OnLeaving() override { SoundManager::AllStop(); }

  static bool Touching() { return Engine::Input::touchCount() > 0 || Engine::Input::GetMouseButton(0); }

  bool isLock_ = false;
  bool finished_ = false;

 private:
  Derived& game() { return static_cast<Derived&>(*this); }
};

}  // namespace Exercise_MemoryGame
