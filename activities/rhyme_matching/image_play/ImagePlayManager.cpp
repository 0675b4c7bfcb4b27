/*
 * Runs the play from its table row to the outro. Awake looks up and checks the row, Start fills
 * the parts from it and plays the intro, and GameStart opens the tutorial or the game. A correct
 * drop arrives at ApplyClearIndex, which marks the slot in clears_ and starts an EndCheck; once
 * all slots are marked the state turns to Review. state_ and the drag and click gates decide what
 * the pictures accept, and affordanceTime_ measures the idle time behind hints and tutorial
 * prompts.
 */
#include "activities/rhyme_matching/image_play/ImagePlayManager.h"

#include <algorithm>

#include "activities/rhyme_matching/image_play/ImagePlayAnswer.h"
#include "activities/rhyme_matching/image_play/ImagePlayQuestion.h"
#include "activities/rhyme_matching/image_play/ImagePlayUI.h"
#include "engine/debug/Debug.h"
#include "engine/extensions/EngineExtension.h"
#include "engine/resources/Resources.h"
#include "engine/sound/SoundManager.h"
#include "platform/anim/Tween.h"
#include "platform/assets/FontAsset.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Random.h"
#include "platform/scene/Runtime.h"
#include "records/collection/CommonDataCollectionManager.h"

using Lessons::SequenceManager;

namespace ImagePlay {

// Runs in Awake and again when Start swaps the question, since the new question and its pictures
// were not there the first time.
void ImagePlayManager::HandHost() {
  if (question) {
    question->host = this;
    for (auto& item : question->items)
      if (item) item->host = this;
  }
  if (answer) {
    answer->host = this;
    for (auto& item : answer->items)
      if (item) item->host = this;
  }
}

void ImagePlayManager::HideTutorial() {
  if (ui) ui->HideTutorial();
}

void ImagePlayManager::Awake() {
  RegisterInstance();
  TakeExercise();
  HandHost();
  info_ = Orvane::MasterTableRhymePlay::GetInfo(exerciseID);
  if (!info_) {
    // The scene stays without intro and game; only back works.
    Debug::LogError(Engine::Format("MasterInfoRhymePlay is null : {0}", exerciseID));
  } else {
    const Row& r = *info_;
    // The keywords and pictures are read by slot: fewer than the slots would be read past the list.
    RowChecks need;
    need(static_cast<int>(r.KeywordDC.size()) >= Total, "a keyword per slot");
    need(static_cast<int>(r.ImageKeyword.size()) >= Total, "a picture per slot");
    Accept(need);
  }
  BindBack();
}

void ImagePlayManager::Start() {
  if (refused() || !info_) return;
  const Row& r = *info_;
  keywords_ = r.KeywordDC;
  std::string path = Engine::Format("ImagePlay_{0}/ImagePlayQ_{0}", exerciseID);
  if (auto prefab = ::Resources::Load<Engine::TemplateAsset>(path); prefab && questionRoot) {
    auto* copy = prefab->Instantiate(questionRoot.Get());
    copy->transform()->SetLocalPosition({0, 0, 0});
    copy->transform()->SetLocalRotation(Engine::Quaternion::identity());
    copy->transform()->SetLocalScale({1, 1, 1});
    if (auto* q = copy->GetComponentInChildren<ImagePlayQuestion>(true)) {
      if (question) question->gameObject()->SetActive(false);
      question = q;
      HandHost();
    }
  } else {
    // The scene's own question stays in use.
    Debug::LogError(Engine::Format("error LoadPrefab : {0}", path));
  }
  bgm_ = r.SoundBgm;
  // The count must match exactly, unlike that of the keywords: five or seven sounds leave voices_
  // and voiceTexts_ empty, and the play goes on without voices. Filling both together lets
  // PlayVoice check one size for the two.
  if (static_cast<int>(r.SoundKeyword.size()) == Total) {
    voices_ = r.SoundKeyword;
    voiceTexts_ = r.KeywordDC;
  } else {
    Debug::LogError(Engine::Format("soundkeyword is null or count error: {0}", r.RhymePlayMid));
  }
  // Path i belongs to slot i and keyword i. ShufflePos later moves places, not indices, so this
  // numbering holds.
  std::vector<std::string> paths;
  for (int i = 0; i < Total; ++i)
    paths.push_back(Engine::Format("ImagePlay_{0}/{1}", exerciseID, r.ImageKeyword[static_cast<size_t>(i)]));
  if (ui) ui->Init();
  if (question) question->Init();
  if (answer) {
    answer->Init(paths);
    answer->ShufflePos();
  }
  // A slot drawn without a picture of its own shows its keyword's picture once filled.
  if (question)
    for (size_t i = 0; i < question->items.size() && i < paths.size(); ++i) {
      auto* item = question->items[i].Get();
      auto* filled = item && item->on ? item->on->GetComponent<Engine::Image>() : nullptr;
      if (!filled || filled->sprite()) continue;
      if (auto sprite = Resources::Load<Engine::Sprite>(paths[i])) {
        filled->SetSprite(sprite);
        filled->preserveAspect = true;
        filled->SetColor(Engine::Color::white());
      }
    }
  // Set before the sequence starts, so that the state GameStart sets from the callback is not
  // overwritten. Until then the pictures refuse drags.
  state_ = ImagePlayState::Sequence;
  Engine::Ref<ImagePlayManager> self = this;
  StartSequence(SequenceManager::CharacterIndex::kivo, r.IntroSentence, r.OutroSentence, r.IntroSentenceAudio,
                r.OutroSentenceAudio, [self] {
                  if (self) self->GameStart();
                });
}

void ImagePlayManager::GameStart() {
  Debug::Log("game start.");
  if (launch().tutorial) {
    StartRoutine(BlockDrag(DelayDragDuration));
    affordanceTime_ = 0;
    state_ = ImagePlayState::Tutorial;
  } else {
    state_ = ImagePlayState::Game;
  }
  EngineExtension::PlaySound(bgm_, Sound, true, 1);
  clears_.clear();
  // Until these entries exist clears_ is empty, so Update finds no picture to hint and EndCheck
  // cannot finish the game.
  for (int i = 0; i < Total; ++i) clears_[i] = false;
}

void ImagePlayManager::Update() {
  // The idle time grows in every state but a drag; only the game and the tutorial act on it.
  if (isDrag_) return;
  affordanceTime_ += Engine::Time::deltaTime();
  if (state_ == ImagePlayState::Game && affordanceTime_ > AffordanceDuration) {
    affordanceTime_ = 0;
    // Unfilled slots are the candidates: with 1 and 4 open, one of those two pictures hints. The
    // default hint lasts about 2 s, so it ends before the next one is due at 5 s.
    std::vector<int> open;
    for (auto& [index, filled] : clears_)
      if (!filled) open.push_back(index);
    if (!open.empty() && answer) {
      int pick = open[static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(open.size())))];
      if (pick < static_cast<int>(answer->items.size()) && answer->items[static_cast<size_t>(pick)])
        answer->items[static_cast<size_t>(pick)]->Affordance();
    }
  } else if (state_ == ImagePlayState::Tutorial && affordanceTime_ > TutorialHoldDuration) {
    // Restarting the timer brings the prompt back after another 10 s, until a drag moves the state
    // to Game.
    affordanceTime_ = 0;
    if (ui && answer && question) ui->ShowTutorial(answer->FindPos(0), question->FindPos(0));
  }
}

void ImagePlayManager::PlayVoice(int index) {
  // Rows whose sounds do not line up with the slots have no voices at all.
  if (index < 0 || index >= static_cast<int>(voices_.size())) return;
  SoundManager::Stop(0);
  EngineExtension::PlayOneShotSound(voices_[static_cast<size_t>(index)], Sound, 0);
  DataCollectionAudioPlayed(voiceTexts_[static_cast<size_t>(index)]);
}

void ImagePlayManager::PlaySound(const std::string& name) {
  // Returning before Stop lets a sound already playing go on when the name is empty.
  if (name.empty()) return;
  SoundManager::Stop(0);
  EngineExtension::PlayOneShotSound(name, Sound, 0);
}

void ImagePlayManager::PlaySoundCorrect(int index) {
  PlaySound(soundCorrect);
  Engine::Ref<ImagePlayManager> self = this;
  // The keyword follows the chime by 0.8 s and, unlike in PlayVoice, is not reported as played
  // audio. The captured reference is tested because the manager may be gone by then.
  EngineExtension::WaitForSeconds(this, 0.8f, [self, index] {
    if (!self || index < 0 || index >= static_cast<int>(self->voices_.size())) return;
    SoundManager::Stop(0);
    EngineExtension::PlayOneShotSound(self->voices_[static_cast<size_t>(index)], Sound, 0);
  });
}

// Counts overlapping blocks so that the last to end reopens drags. With 2 s blocks begun at 0 and
// 1.5 s, the first leaves the count at 1 at 2 s and the second reopens at 3.5 s. BlockClick works
// the same way.
Engine::Routine ImagePlayManager::BlockDrag(float seconds) {
  ++dragBlocks_;
  enableDrag_ = false;
  co_await Engine::WaitForSeconds(seconds);
  if (--dragBlocks_ == 0) enableDrag_ = true;
}

Engine::Routine ImagePlayManager::BlockClick(float seconds) {
  ++clickBlocks_;
  enableClick_ = false;
  co_await Engine::WaitForSeconds(seconds);
  if (--clickBlocks_ == 0) enableClick_ = true;
}

void ImagePlayManager::Click() { StartRoutine(BlockClick(DelayClickDuration)); }

void ImagePlayManager::ApplyClearIndex(int index) {
  StartRoutine(BlockDrag(DelayDragDuration));
  clears_[index] = true;
  if (question) question->ClearIndex(index);
  if (answer) answer->ClearIndex(index);
  if (ui && question) ui->ClearFX(question->FindPos(index));
  StartRoutine(EndCheck());
}

Engine::Routine ImagePlayManager::EndCheck() {
  co_await Engine::WaitForSeconds(DelayDragDuration);
  // Two slots filled within the wait each run a check: only the first finishes the game.
  if (state_ == ImagePlayState::Review || clears_.empty() ||
      !std::all_of(clears_.begin(), clears_.end(), [](const auto& c) { return c.second; }))
    co_return;
  Debug::Log("game finished.");
  DataCollectionGoalAchieved();
  // Review also ends drags, through mayPress, and idle hints, through Update.
  state_ = ImagePlayState::Review;
  if (ui) ui->ShowFinishButton();
  if (question) question->Review();
}

void ImagePlayManager::DataCollectionAction(const ImagePlayDataCollectionInfo& record) {
  if (useDataCollection) LogRecord(record);
}

void ImagePlayManager::OnClickFinishButton() {
  if (ui) ui->HideFinishButton();
  FinishWithOutro();
}

void ImagePlayManager::DataCollectionGoalAchieved() { CommonDataCollectionManager::GoalAchieved(); }

void ImagePlayManager::DataCollectionUnitClose() {
  if (useDataCollection)
    CommonDataCollectionManager::UnitClose(CommonDataCollectionManager::ButtonType::back);
}

void ImagePlayManager::OnLeaving() {
  // ReportsUnitClose returns false in this class, and the close record is sent from here instead.
  DataCollectionUnitClose();
  SoundManager::AllStop();
}

}  // namespace ImagePlay
