/*
 * Runs the letter-catch game from the exercise row to the star score. Awake loads and checks the
 * row, and Start begins the intro sequence, whose callback builds the letters and opens the first
 * round. A round draws a target, plays its prompt and drops the letters. The falling objects then
 * report contacts to LetterOnTrigger, which plays an effect and either recycles the object or
 * leads through SuccessComplete and AfterCount to the next round. Sounds, effects and routines
 * drive the steps through callbacks, so gameClear, set in GameEnd, is what stops those still
 * pending when the clock ends.
 */
#include "activities/talk_keyword/letter_catch/LetterCatchManager.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "engine/components/SelfDeactivator.h"
#include "engine/debug/Debug.h"
#include "engine/extensions/EngineExtension.h"
#include "engine/sound/SoundManager.h"
#include "lessons/state/LessonRoot.h"
#include "lessons/widgets/ExerciseTutorial.h"
#include "platform/assets/FontAsset.h"
#include "platform/assets/Resources.h"
#include "platform/physics/Rigidbody.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/JsonUtility.h"
#include "platform/runtime/Random.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Runtime.h"

using Lessons::ExerciseTutorial;
using Lessons::LessonRoot;
using Lessons::SequenceManager;
using Lessons::SequenceScore;

namespace LetterCatch {

namespace {
// Turns an absent cell into empty text, so the checks treat missing and blank cells alike.
std::string Text(const std::optional<std::string>& cell) { return cell.value_or(""); }

bool Shown(const Engine::Ref<Letter_Controller>& object) {
  return object && object->gameObject()->activeSelf();
}
}  // namespace

// Exercise 3 with letter "b" gives "LetterCatch3/LetterPrefabs/b". CheckRow and LoadLetter both
// build the path here, so the templates checked are the ones later instantiated.
std::string LetterCatchManager::LetterTemplatePath(int exerciseId, const std::string& letter) {
  return Engine::Format("LetterCatch{0}/LetterPrefabs/{1}", exerciseId, letter);
}

// InitializeGameData looks up the row by exerciseID, so it has to come after TakeExercise.
void LetterCatchManager::Awake() {
  RegisterInstance();
  TakeExercise();
  BindBack();
  InitializeGameData();
}

// Without a row this returns before CheckRow, which dereferences masterDataInfo unconditionally.
void LetterCatchManager::InitializeGameData() {
  playLetter.clear();
  letterPosIdx.clear();
  masterDataInfo = Orvane::MasterTableZentriLettercatch::GetInfo(exerciseID);
  if (!masterDataInfo) {
    Debug::LogError(Engine::Format("not found MasterInfoZentriCounting id : {0}", exerciseID));
    Require(false, "row exists");
    return;
  }
  // A blank background sound is only logged; it does not stop the row check that follows.
  if (Text(masterDataInfo->BgAudio).empty()) Debug::LogError("###### dataInfo.SoundBG is null #####");
  CheckRow();
}

// Collects the conditions the rest of the class relies on when it indexes row columns and anchors
// without bounds checks.
bool LetterCatchManager::CheckRow() {
  const auto& d = *masterDataInfo;
  RowChecks need;
  // Three letters plus the obstacle make four objects, one for each of the four columns
  // SetLetterPos draws from.
  need(!d.Letter.empty() && d.Letter.size() <= 3, "one to three letters");
  size_t n = d.Letter.size();
  // These columns run parallel to Letter: letterTableIdx picks the same entry in all of them, so a
  // shorter one would be read past its end.
  need(d.LetterQuiz.size() == n && d.LetterAudio.size() == n && d.QuizAudio.size() == n,
       "a prompt text, a letter sound and a prompt sound for each letter");
  bool templates = true;
  // The loop goes on after a failure, so the log names every missing template and not just the
  // first.
  for (const auto& letter : d.Letter)
    if (!Engine::Resources::Load(LetterTemplatePath(exerciseID, letter), Engine::AssetType::Template)) {
      Debug::LogError(Engine::Format("not load Resources : {0}", LetterTemplatePath(exerciseID, letter)));
      templates = false;
    }
  need(templates, "a template for each letter");
  // PlayEffect uses entry 0 for a catch and entry 1 for a miss.
  need(d.EffectAudio.size() >= 2, "two effect sounds");
  // Entry 0 opens the game; entries 1 and 2 are played one after the other by HowToPlay.
  need(d.GuidanceSentenceAudio.size() >= 3, "three guidance sounds");
  need(countUI && rusk && object3D && grumble && letterPointX.size() >= 4 && letterPointY.size() >= 2,
       "the clock, Rusk, the obstacle and the anchors");
  need.FrameColumns(Text(d.IntroSentence), Text(d.IntroSentenceAudio), d.OutroSentence, d.OutroSentenceAudio);
  return Accept(need);
}

// The obstacle is hidden before the refused check, so it stays out of sight even when the row is
// turned down and no sequence starts.
void LetterCatchManager::Start() {
  if (countUI) {
    countUI->SetEndTime(gameTime);
    Engine::Ref<LetterCatchManager> self = this;
    countUI->onFinish = [self] {
      if (!self) return;
      self->countUI->onFinish = nullptr;
      self->GameEnd();
    };
  }
  if (grumble) grumble->gameObject()->SetActive(false);
  if (refused()) return;
  const auto& d = *masterDataInfo;
  // The callback loads the letters before GameReady, because the first round walks letterList and
  // uses the contact callback that LoadLetter gives the obstacle.
  StartSequence(SequenceManager::CharacterIndex::rusk, Text(d.IntroSentence), d.OutroSentence,
                Text(d.IntroSentenceAudio), d.OutroSentenceAudio, [this] {
                  EngineExtension::PlaySound(Text(masterDataInfo->BgAudio), SoundBundleName, true, 1);
                  LoadLetter();
                  GameReady();
                });
}

void LetterCatchManager::PlayOnChannel(const std::string& sound, int channel,
                                       std::function<void()> onComplete) const {
  EngineExtension::PlayOneShotSound(sound, SoundBundleName, channel, std::move(onComplete));
}

void LetterCatchManager::PlayEffect(int entry) const { PlayOnChannel(masterDataInfo->EffectAudio[entry], 0); }

// Makes one inactive copy per letter and keeps it for the whole game; rounds only reposition, show
// and hide these copies.
void LetterCatchManager::LoadLetter() {
  Engine::Ref<LetterCatchManager> self = this;
  auto onTrigger = [self](Letter_Controller* object, LETTER_STATE state) {
    if (self) self->LetterOnTrigger(object, state);
  };
  float height = letterPointY[1]->position().y;
  for (const auto& letter : masterDataInfo->Letter) {
    auto asset = Engine::Resources::Load<Engine::TemplateAsset>(LetterTemplatePath(exerciseID, letter));
    // A skipped letter leaves letterList shorter than the Letter column, so the two must not share
    // an index. LetterOpen finds the answer by its text instead.
    if (!asset) continue;
    auto* copy = asset->Instantiate(object3D.Get());
    copy->transform()->SetLocalPosition({0, height, letterPosZ});
    auto* controller = copy->GetComponent<Letter_Controller>();
    if (!controller) controller = copy->AddComponent<Letter_Controller>();
    controller->SetLetter(onTrigger, letter);
    // Gravity stays off until ShowLetter turns it on, so a fresh copy does not start to fall.
    if (auto* body = copy->GetComponent<Engine::Rigidbody>()) body->useGravity = false;
    copy->SetActive(false);
    letterList.emplace_back(controller);
  }
  // The obstacle shares the letters' callback but carries GrumbleName, by which OnTriggerEnter
  // tells it from a letter. It is not put in letterList, so loops over that list leave it out.
  grumble->SetLetter(onTrigger, Letter_Controller::GrumbleName);
}

// The catcher switches itself off in its own Start, so it is switched on here. The first round and
// the idle timer wait for the opening guidance sound to call back.
void LetterCatchManager::GameReady() {
  rusk->gameObject()->SetActive(true);
  Engine::Ref<LetterCatchManager> self = this;
  PlayOnChannel(masterDataInfo->GuidanceSentenceAudio[0], 1, [self] {
    if (!self || self->gameClear) return;
    self->CreateIdleTimer(
        [self] {
          if (!self) return;
          self->howToPlay->SetActive(true);
          self->StartRoutine(self->HowToPlay());
          self->GamePause();
        },
        [self] {
          if (self && self->rusk) self->rusk->AffordanceStart(true);
        });
    self->GamePlay();
    self->rusk->GameStart();
  });
}

// Plays guidance entries 1 and 2 in sequence, the second being started by the first one's
// callback. The shared flag outlives this frame, so a late sound callback still has something
// valid to write to.
Engine::Routine LetterCatchManager::HowToPlay() {
  co_await Engine::WaitForSeconds(0.5f);
  auto done = std::make_shared<bool>(false);
  Engine::Ref<LetterCatchManager> self = this;
  PlayOnChannel(masterDataInfo->GuidanceSentenceAudio[1], 1, [self, done] {
    if (!self) return;
    self->PlayOnChannel(self->masterDataInfo->GuidanceSentenceAudio[2], 1, [done] { *done = true; });
  });
  Engine::WaitUntil ended([done] { return *done; });
  co_await ended;
}

// Changes only the active state: the columns in letterPosIdx and the isAnswer marks stay as they
// were, so the same round can go on after a pause.
void LetterCatchManager::SwitchLetters(bool on) {
  for (auto& letter : letterList)
    if (letter) letter->gameObject()->SetActive(on);
  if (grumble) grumble->gameObject()->SetActive(on);
}

// Counterpart of GameResume. While the catcher's object is inactive, PlaceLetters and
// SetLetterReSetPosition read that as a pause and keep the letters they place hidden.
void LetterCatchManager::GamePause() {
  countUI->PauseTimer();
  ExerciseTutorial::ResetTimer();
  rusk->isPlaying = false;
  rusk->gameObject()->SetActive(false);
  SwitchLetters(false);
}

void LetterCatchManager::GameResume() {
  countUI->PlayTimer();
  ExerciseTutorial::ResetTimer();
  if (howToPlay) howToPlay->SetActive(false);
  rusk->isPlaying = true;
  rusk->gameObject()->SetActive(true);
  SwitchLetters(true);
}

// Opens a round. The clock is started before the prompt, so it does not wait for the letters to
// drop. The raw this in the callback relies on LetterOpen, which checks that the manager still
// exists before calling it.
void LetterCatchManager::GamePlay() {
  if (gameClear) return;
  rusk->isPlaying = true;
  countUI->PlayTimer();
  LetterOpen([this] { PlaceLetters(); });
}

// With three letters each may be the target four times: a letter drawn three times still passes,
// one drawn four times does not. That covers twelve rounds. With one or two letters there is no
// limit.
bool LetterCatchManager::GetOpenLetterVaild(const std::string& letter) const {
  if (playLetter.empty() || masterDataInfo->Letter.size() <= 2) return true;
  return std::count(playLetter.begin(), playLetter.end(), letter) < 4;
}

// Draws the target, records it and plays its prompt; the letters are marked and shown in the
// prompt's callback.
void LetterCatchManager::LetterOpen(std::function<void()> onComplete) {
  const auto& letters = masterDataInfo->Letter;
  int n = static_cast<int>(letters.size());
  bool anyValid =
      std::any_of(letters.begin(), letters.end(), [this](const auto& l) { return GetOpenLetterVaild(l); });
  // The index is used as it comes, so the draw relies on Range leaving out its upper bound n.
  int idx = Engine::Random::Range(0, n);
  // Once every letter has had its turns, any letter may be the target.
  while (anyValid && !GetOpenLetterVaild(letters[idx])) idx = Engine::Random::Range(0, n);
  letterTableIdx = idx;
  letterAnswer = letters[idx];
  // One entry per round. A wrong catch or a dropped answer retries the same target without coming
  // back here, so retries do not use up a letter's turns.
  playLetter.push_back(letterAnswer);
  ReportAudio(masterDataInfo->LetterQuiz[idx]);
  Engine::Ref<LetterCatchManager> self = this;
  PlayOnChannel(masterDataInfo->QuizAudio[idx], 0, [self, onComplete = std::move(onComplete)] {
    // Leaving the activity or reaching the end during the prompt drops the round before any letter
    // appears.
    if (!self || !self->isBackButton || self->gameClear) return;
    self->rusk->SetLetterAudio(self->masterDataInfo->QuizAudio[self->letterTableIdx], self->letterAnswer);
    for (auto& letter : self->letterList) {
      // Marks from the previous round are cleared on each letter. The match is by text, so if the
      // row held the same letter twice, both copies would count as the answer.
      letter->isAnswer = false;
      letter->ShowLetter();
      if (letter->IsLetter() == self->letterAnswer) letter->isAnswer = true;
    }
    if (onComplete) onComplete();
  });
}

void LetterCatchManager::PlaceLetters() {
  // A new round frees all columns; otherwise the old entries would fill the list and SetLetterPos
  // would place nothing.
  letterPosIdx.clear();
  for (auto& letter : letterList) {
    SetLetterPos(letter.Get());
    if (!rusk->gameObject()->activeSelf()) letter->gameObject()->SetActive(false);
  }
  // The combo is 2 after two catches without a miss, so the obstacle first joins in the round
  // after the second catch.
  if (comboCount > 1) {
    grumble->gameObject()->SetActive(true);
    SetLetterPos(grumble.Get());
  }
}

// Puts the object in a random free column at a random height and lets it fall. If no column is
// free, it returns and leaves the object where it was.
void LetterCatchManager::SetLetterPos(Letter_Controller* object) {
  if (!object) return;
  // Four columns serve at most four objects.
  if (letterPosIdx.size() >= letterPointX.size()) return;
  int column = Engine::Random::Range(0, 4);
  // Draws again until the column is unused: with 2 and 0 taken, only 1 or 3 ends the loop. The
  // size check above is what guarantees a free column when there are four anchors.
  while (std::find(letterPosIdx.begin(), letterPosIdx.end(), column) != letterPosIdx.end())
    column = Engine::Random::Range(0, 4);
  letterPosIdx.push_back(column);
  object->posIdx = column;
  float height = Engine::Random::Range(letterPointY[0]->position().y, letterPointY[1]->position().y);
  object->transform()->SetLocalPosition({letterPointX[column]->position().x, height, letterPosZ});
  object->ShowLetter();
}

// Sends a landed or wrongly caught object back up while the target stays the same. After the end
// it only fades the object out.
void LetterCatchManager::SetLetterReSetPosition(Letter_Controller* object) {
  if (!object) return;
  if (gameClear) {
    object->Hide();
    return;
  }
  if (comboCount <= 1) grumble->gameObject()->SetActive(false);
  // The object's own column is released before the new draw. With four objects in play it is the
  // only free one, and without the release SetLetterPos would return early.
  auto at = std::find(letterPosIdx.begin(), letterPosIdx.end(), object->posIdx);
  if (at != letterPosIdx.end()) letterPosIdx.erase(at);
  SetLetterPos(object);
  // Gives control back after a wrong catch, since the catcher's ShowParticle clears isPlaying.
  rusk->isPlaying = true;
  if (!rusk->gameObject()->activeSelf()) object->gameObject()->SetActive(false);
}

// Matches by pointer within letterList, so the obstacle is not found here; its case in
// LetterOnTrigger calls Hide on it directly.
void LetterCatchManager::HideLetter(Letter_Controller* object) {
  for (auto& letter : letterList)
    if (letter.Get() == object) letter->Hide();
}

void LetterCatchManager::Miss() {
  comboCount = 0;
  PlayEffect(1);
}

// Handles each contact. A miss hides just the object involved and the others keep falling, while a
// right catch hides them all and ends the round.
void LetterCatchManager::LetterOnTrigger(Letter_Controller* object, LETTER_STATE state) {
  // Blocks a second report from the same object while its effect runs; ShowLetter sets the flag
  // again when the object drops anew.
  object->isTrigger = false;
  Engine::Ref<LetterCatchManager> self = this;
  switch (state) {
    case LETTER_STATE::Answer:
      ++comboCount;
      PlayEffect(0);
      for (auto& letter : letterList) letter->Hide();
      if (Shown(grumble)) grumble->Hide();
      rusk->ShowParticle(
          state, 1.0f,
          [self](Letter_Controller* l) {
            if (self) self->SuccessComplete(l);
          },
          object);
      // Passes no completion, because the catcher's effect above already carries SuccessComplete;
      // a second one would open two rounds for one catch.
      ShowParticle(success_object_Particle.Get(), 1.0f, {}, object);
      break;
    case LETTER_STATE::Wrong:
      Miss();
      HideLetter(object);
      rusk->ShowParticle(
          state, 1.0f,
          [self](Letter_Controller* l) {
            if (self) self->WrongComplete(l);
          },
          object);
      break;
    case LETTER_STATE::Dead_Answer:
      Miss();
      HideLetter(object);
      ShowParticle(
          fail_land_Particle.Get(), 1.0f,
          [self](Letter_Controller* l) {
            if (self) self->DeadComplete(l);
          },
          object);
      break;
    // A wrong letter reaching the ground is no mistake by the child: no sound, no combo reset,
    // just a new drop.
    case LETTER_STATE::Dead_Wrong:
      SetLetterReSetPosition(object);
      break;
    case LETTER_STATE::Grumble:
      Miss();
      grumble->Hide();
      rusk->ShowParticle(
          state, 1.5f,
          [self](Letter_Controller* l) {
            if (self) self->WrongComplete(l);
          },
          object);
      break;
  }
}

// Plays a one-off effect under object3D and then calls onComplete. The letter is held as a Ref, so
// the callback gets whatever target.Get() yields at that time.
void LetterCatchManager::ShowParticle(Engine::GameObject* prefab, float seconds,
                                      std::function<void(Letter_Controller*)> onComplete,
                                      Letter_Controller* letter) {
  Engine::Ref<Letter_Controller> target = letter;
  auto done = [onComplete = std::move(onComplete), target](Engine::GameObject*) {
    if (onComplete) onComplete(target.Get());
  };
  Engine::GameObject* copy = prefab ? Engine::Instantiate(prefab, object3D.Get()) : nullptr;
  if (!copy) {
    // Without an effect the round still goes on after the effect's time.
    EngineExtension::WaitForSeconds(this, seconds, [done] { done(nullptr); });
    return;
  }
  auto* controller = copy->GetComponent<ParticleController>();
  if (!controller) controller = copy->AddComponent<ParticleController>();
  controller->ShowParticle(done, letter ? letter->gameObject() : nullptr, seconds);
  if (auto* effect = copy->GetComponent<Engine::ParticleSystem>()) effect->Play();
}

// Speaks the caught letter, and only when that sound calls back starts the count. The letter
// argument is unused because letterTableIdx still names the target.
void LetterCatchManager::SuccessComplete(Letter_Controller*) {
  if (gameClear) return;
  ReportAudio(masterDataInfo->Letter[letterTableIdx]);
  Engine::Ref<LetterCatchManager> self = this;
  PlayOnChannel(masterDataInfo->LetterAudio[letterTableIdx], 0, [self] {
    if (self && !self->gameClear) self->StartRoutine(self->AfterCount());
  });
}

// Adds the catch to the clock's count, waits for the count effect and one more second, then opens
// the next round.
Engine::Routine LetterCatchManager::AfterCount() {
  // A clock the help panel holds counts nothing and never calls back: the count waits for it.
  Engine::WaitUntil clockRuns([this] { return countUI->isPlaying || gameClear; });
  co_await clockRuns;
  // The wait above also ends on gameClear, so this check keeps a catch from being counted after
  // GameEnd has read the score.
  if (gameClear) co_return;
  auto counted = std::make_shared<bool>(false);
  countUI->Counting(true, [counted] { *counted = true; });
  Engine::WaitUntil effectEnded([counted] { return *counted; });
  co_await effectEnded;
  co_await Engine::WaitForSeconds(1.0f);
  GamePlay();
}

// Repeats the prompt before the object drops again, so the child hears the unchanged target once
// more. After the end no sound is played and the object is just hidden.
void LetterCatchManager::WrongComplete(Letter_Controller* letter) {
  if (gameClear) {
    SetLetterReSetPosition(letter);
    return;
  }
  ReportAudio(masterDataInfo->LetterQuiz[letterTableIdx]);
  Engine::Ref<LetterCatchManager> self = this;
  Engine::Ref<Letter_Controller> object = letter;
  PlayOnChannel(masterDataInfo->QuizAudio[letterTableIdx], 0, [self, object] {
    if (self && object) self->SetLetterReSetPosition(object.Get());
  });
}

void LetterCatchManager::DeadComplete(Letter_Controller* letter) { SetLetterReSetPosition(letter); }

// 0 or 1 catch gives one star, 2 or 3 give two, and 4 or more give three, so a finished game has
// at least one.
int LetterCatchManager::StarsOf(int count) {
  if (count <= 1) return 1;
  if (count <= 3) return 2;
  return 3;
}

// Runs when the clock finishes. A catch whose effect or sound is still playing at this point is
// not counted, because SuccessComplete and AfterCount stop on gameClear.
void LetterCatchManager::GameEnd() {
  ExerciseTutorial::StopTutorial();
  rusk->isPlaying = false;
  // Called directly rather than through OnEndDrag, which does nothing once isPlaying is false.
  rusk->RuskRunStop();
  gameClear = true;
  for (auto& letter : letterList) letter->Hide();
  if (Shown(grumble)) grumble->Hide();
  rusk->AffordanceStart(false);
  ExerciseTutorial::StopTutorial();
  if (backButton) backButton->gameObject()->SetActive(false);
  int count = countUI->GetCurrCount();
  stars_ = StarsOf(count);
  finished_ = true;
  SequenceManager::S_Outro(SequenceScore::Score(stars_, count), 1.0f);
}

// Static, so the catcher can log without holding the manager. With no current instance the record
// is dropped.
void LetterCatchManager::LetterCatchDataCollection(int x, int y, const std::string& letter, bool correct,
                                                   bool dragged, bool obstacle, const std::string& question) {
  LetterCatchAdditionalData data;
  CoordinateXY at;
  at.x = x;
  at.y = y;
  data.coordinate = Engine::JsonUtility::ToJson(at);
  data.answer = letter;
  data.isCorrect = correct;
  data.isDragged = dragged;
  data.isObstacle = obstacle;
  data.qestion = question;
  if (auto* manager = Instance()) manager->LogRecord(data);
}

// Routines stop first, so none resumes during the teardown, and the base class cleans up last.
void LetterCatchManager::OnDestroy() {
  StopAllRoutines();
  ExerciseTutorial::StopTutorial();
  if (LessonRoot::Present()) SoundManager::AllStop();
  ActivityManager::OnDestroy();
}

}  // namespace LetterCatch
