/*
 * Loads the exercise row, checks that it can fill a whole game and hands play to the controller.
 * Start shows the loading overlay whose callback runs Load, and Load starts a sequence that leads
 * to GameStart. During play the controller calls back here to switch the tutorial off and to
 * record drags. Ending builds the line-up behind a cover and finishes with the outro.
 */
#include "activities/counting/ten_friends/NumbersFriendGameManager.h"

#include <algorithm>

#include "activities/counting/ten_friends/NumbersFriendCharacterController.h"
#include "activities/counting/ten_friends/NumbersFriendTutorial.h"
#include "appbase/scenes/SceneLevel.h"
#include "engine/extensions/EngineExtension.h"
#include "engine/popups/LoadingPopup.h"
#include "engine/sound/SoundManager.h"
#include "lessons/state/LessonRoot.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/Transform.h"

using Lessons::LessonRoot;
using Lessons::SequenceManager;

namespace ZentriExerciseNumbersFriend {

namespace {
std::string TextOf(const std::optional<std::string>& column) { return column.value_or(""); }
}  // namespace

NumbersFriendGameManager::NumbersFriendGameManager()
    : ActivityManager("Sounds_zentri_counting", "NumbersFriendGameManager") {}

// The parts get their host here because the controller's Start already asks it for GameCount().
void NumbersFriendGameManager::Awake() {
  RegisterInstance();
  if (character) character->host = this;
  if (tutorial) tutorial->host = this;
  TakeExercise();
  BindBack(BackRule{SceneLevel::Zentri_Exercise_Numbers_TenFriends});
}

void NumbersFriendGameManager::OnLeaving() { SoundManager::AllStop(); }

// Keeps the flag and the tutorial component in step, so change the flag through this method.
void NumbersFriendGameManager::SetUseTuto(bool on) {
  useTuto_ = on;
  if (tutorial) tutorial->SetEnabled(on);
}

void NumbersFriendGameManager::Start() {
  Engine::Ref<NumbersFriendGameManager> self = this;
  LoadingPopup::Show([self] {
    // loaded_ makes a repeated callback harmless: the row is read and the sequence started once.
    if (self && !self->loaded_) self->Load();
  });
}

// Checks the list sizes up front, since a short list would later just leave a friend silent or
// missing.
bool NumbersFriendGameManager::CheckRow(const Orvane::MasterInfoZentriCounting& row) {
  RowChecks need;
  // A negative count becomes 0 before the cast; -1 cast directly would turn into a huge size that
  // no list could meet.
  auto count = static_cast<size_t>(std::max(gameCount, 0));
  need(row.CompleteAudio.size() >= count, "ten CompleteAudio");
  need(row.EffectsAudio.size() >= count, "ten EffectsAudio");
  need(!row.GuidanceAudio.empty() && !row.GuidanceSentence.empty(), "one guidance entry");
  need(!row.CorrectAnswerAudio.empty(), "one CorrectAnswerAudio");
  auto* c = character.Get();
  need(c && c->characters.size() >= count && c->aniControllers.size() >= count, "a friend per count");
  return Accept(need);
}

void NumbersFriendGameManager::Load() {
  loaded_ = true;
  std::optional<Orvane::MasterInfoZentriCounting> row;
  if (exerciseID != 0) {
    if (auto found = ReadRow<Orvane::MasterTableZentriCounting>()) row = *found;
  } else {
    Require(false, "row exists");
  }
  SetUseTuto(launch().tutorial);
  if (!row || !CheckRow(*row)) {
    // Nothing to play: the overlay goes and the scene is left for the previous one.
    LoadingPopup::Hide();
    LessonRoot::BeforeSceneChange();
    return;
  }
  // Must be set before the sequence starts, because GameStart reads gameInfo without checking it.
  gameInfo = row;
  Engine::Ref<NumbersFriendGameManager> self = this;
  StartSequence(SequenceManager::CharacterIndex::tamsin, TextOf(row->IntroSentence), row->CloseSentence,
                TextOf(row->IntroSentenceAudio), row->CloseSentenceAudio, [self] {
                  if (self) self->GameStart();
                });
  LoadingPopup::Hide();
  // The leading :: names the class; inside this scope the plain name means the method
  // CountDataCollection.
  if (!countDataCollection) countDataCollection = GetComponent<::CountDataCollection>();
}

void NumbersFriendGameManager::GameStart() {
  std::string bgm = TextOf(gameInfo->Bgm);
  if (!bgm.empty()) EngineExtension::PlaySound(bgm, numberFriendsSoundPath, 1.0f, true, 1);
  if (character) character->CreateNewCharacter();
}

// Switches off the whole object, which also stops ClickTutorial from starting its hint again.
void NumbersFriendGameManager::TutorialOff() {
  if (tutorial && tutorial->gameObject()->activeSelf()) tutorial->gameObject()->SetActive(false);
}

// onAnswer matters when stopping: it says whether the drag ended on the drop place. A start
// ignores it.
void NumbersFriendGameManager::CountDataCollection(bool start, bool onAnswer) {
  if (!countDataCollection) return;
  if (start)
    countDataCollection->StartDataCollection();
  else
    countDataCollection->StopDataCollection(onAnswer);
}

void NumbersFriendGameManager::AnswerDataCollection(bool isCorrect) const {
  AnswerData data;
  data.isCorrect = isCorrect;
  LogRecord(data);
}

// Changes alpha by 0.5 a second, so a full fade from 0 to 1 takes two seconds. A missing cover
// ends the routine at once, and the ending goes on without a fade.
Engine::Routine NumbersFriendGameManager::FadeCover(Engine::Image* cover, float to) {
  if (!cover) co_return;
  cover->gameObject()->SetActive(true);
  float alpha = cover->color().a;
  for (;;) {
    // min and max stop exactly at the target, which is what makes the equality test below a sure
    // way out of the loop.
    alpha = to > alpha ? std::min(to, alpha + Engine::Time::deltaTime() * 0.5f)
                       : std::max(to, alpha - Engine::Time::deltaTime() * 0.5f);
    cover->SetColor(Engine::Color(1, 1, 1, alpha));
    if (alpha == to) break;
    co_await Engine::NextFrame();
  }
}

// The order matters: the line-up is built while the cover is opaque, so the change of scene is not
// seen.
Engine::Routine NumbersFriendGameManager::Ending() {
  Engine::Image* cover = nullptr;
  if (tutorial && tutorial->transform()->parent())
    if (auto* found = tutorial->transform()->parent()->Find("Cover"))
      cover = found->GetComponent<Engine::Image>();
  co_await FadeCover(cover, 1);
  if (character) character->CreateAllEndingCharacter();
  co_await FadeCover(cover, 0);
  if (character)
    co_await character->PlaySoundAtThisTime(NumbersFriendCharacterController::SoundType::GoEnd, 0);
  co_await Engine::WaitForSeconds(2);
  FinishWithOutro();
}

}  // namespace ZentriExerciseNumbersFriend
