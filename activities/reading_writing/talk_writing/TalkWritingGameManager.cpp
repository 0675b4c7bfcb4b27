/*
 * Runs the exercise from reading its rows to the outro. Start loads and shuffles the lesson's
 * rows, and NextStage builds a stage for the current one. After OnCorrectBridge, MoveQuestionView
 * takes the view to the keyboard and later back again, where it calls NextStage with the walk as
 * its start action. Contacts met on that walk come back through OnContact, which counts stars and
 * scrolls the world. currentGameCount is shared by all of these steps: it picks the row and
 * decides when the outro follows.
 */
#include "activities/reading_writing/talk_writing/TalkWritingGameManager.h"

#include <algorithm>
#include <cmath>

#include "activities/common/Shuffles.h"
#include "activities/reading_writing/talk_writing/TalkWritingRules.h"
#include "engine/debug/Debug.h"
#include "engine/extensions/EngineExtension.h"
#include "engine/popups/LoadingPopup.h"
#include "engine/sound/SoundManager.h"
#include "lessons/frame/SequenceManager.h"
#include "lessons/frame/SequenceScore.h"
#include "lessons/state/LessonRoot.h"
#include "lessons/widgets/ExerciseTutorial.h"
#include "platform/runtime/Format.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/Transform.h"

using Lessons::ExerciseTutorial;
using Lessons::LessonRoot;
using Lessons::SequenceManager;
using Lessons::SequenceScore;

using Engine::Vector2;
using Engine::Vector3;
using TalkWritingHelper::CharacterAni;
using TalkWritingHelper::Effect;
using TalkWritingHelper::Sound;

namespace {

float Distance2(Vector2 a, Vector2 b) {
  return std::sqrt((a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y));
}

}  // namespace

TalkWritingGameManager::TalkWritingGameManager() : ActivityManager(kSoundFolder, "TalkWriting") {}

void TalkWritingGameManager::Awake() {
  RegisterInstance();
  TakeExercise();
  BindBack();
}

// Collects the rows with the same Lesson as the exercise's own and gathers the failed checks of
// all of them in one list, so a bad sibling row counts too. writingInfo is filled only after
// Accept agrees.
bool TalkWritingGameManager::Initialize() {
  auto row = ReadRow<Orvane::MasterTableTalkWritingActivity>();
  if (!row) return false;
  Activities::RowChecks need;
  need(static_cast<bool>(standardTransform && stageParentTransform && Keyboard && Character),
       "the scene's world, keyboard and character");
  std::vector<Row> rows;
  if (auto dic = Orvane::MasterTableTalkWritingActivity::GetDic())
    for (const auto& [key, r] : *dic)
      if (r.Lesson == row->Lesson) rows.push_back(r);
  // The lesson's other rows are named in their failed checks.
  for (const auto& r : rows) {
    if (r.TalkWritingActivityMid == row->TalkWritingActivityMid) {
      TalkWriting::CheckTalkWritingRow(need, r);
      continue;
    }
    Activities::RowChecks own;
    TalkWriting::CheckTalkWritingRow(own, r);
    for (const auto& failed : own.failed())
      need(false, "row " + std::to_string(r.TalkWritingActivityMid) + ": " + failed);
  }
  if (!Accept(need)) return false;
  writingInfo = std::move(rows);
  return true;
}

void TalkWritingGameManager::Start() {
  // The callback holds a Ref instead of this, so it can tell when the manager is gone; each path
  // through it hides the overlay.
  Engine::Ref<TalkWritingGameManager> self = this;
  // The rows are read under the loading overlay; without the exercise's row the scene is left.
  LoadingPopup::Show([self] {
    if (!self) return LoadingPopup::Hide();
    if (!Orvane::MasterTableTalkWritingActivity::GetInfo(self->exerciseID)) {
      Debug::LogError(Engine::Format("TalkWriting : no row {0}", self->exerciseID));
      LoadingPopup::Hide();
      LessonRoot::BeforeSceneChange();
      return;
    }
    if (self->Initialize()) self->SetUpFrame();
    LoadingPopup::Hide();
  });
}

void TalkWritingGameManager::SetUpFrame() {
  // Shuffling comes first because CurrentWritingInfo reads by position: the intro and outro
  // sentences belong to the row that ends up in front.
  Activities::Shuffle(writingInfo);
  const auto& row = CurrentWritingInfo();
  Engine::Ref<TalkWritingGameManager> self = this;
  StartSequence(SequenceManager::CharacterIndex::kivo, row.IntroSentence, row.OutroSentence,
                row.IntroSentenceAudio, row.OutroSentenceAudio, [self] {
                  if (self) self->NextStage({});
                });
  // The gauge's full count: with 3 stars a stage and 4 rows it is 12.
  if (countingUI) countingUI->countLimit = starCountInAStage * static_cast<int>(writingInfo.size());
}

void TalkWritingGameManager::OnLeaving() { SoundManager::AllStop(); }

const TalkWritingGameManager::Row& TalkWritingGameManager::CurrentWritingInfo() const {
  static const Row empty{};
  if (writingInfo.empty()) return empty;
  // After the last question currentGameCount equals the row count; the clamp then keeps returning
  // the last row, so the closing sounds still have one to read from.
  return writingInfo[std::min(static_cast<size_t>(currentGameCount), writingInfo.size() - 1)];
}

std::string TalkWritingGameManager::CurrentAnswer() const {
  return TalkWriting::KeyWord(CurrentWritingInfo());
}

void TalkWritingGameManager::PlaySound(Sound sound) {
  const auto& row = CurrentWritingInfo();
  // A missing list entry becomes an empty name, which ends in silence below instead of an
  // out-of-range read.
  auto at = [](const std::vector<std::string>& list, size_t i) {
    return i < list.size() ? list[i] : std::string{};
  };
  std::string file;
  int channel = 0;
  bool loop = false;
  switch (sound) {
    case Sound::GUIDE_BRIDGE:
      file = at(row.GuidanceAudio, 0);
      if (!at(row.GuidanceSentence, 0).empty()) ReportAudio(row.GuidanceSentence[0]);
      break;
    case Sound::GUIDE_TUTO_KEY:
      file = at(row.GuidanceAudio, 2);
      if (!at(row.GuidanceSentence, 2).empty()) ReportAudio(row.GuidanceSentence[2]);
      break;
    case Sound::GUIDE_DRAG:
    case Sound::GUIDE_AFF_KEY:
      return;
    case Sound::KIVO_SMILE:
      file = at(row.SoundEffect, 0);
      break;
    case Sound::KIVO_WALK:
      file = at(row.SoundEffect, 1);
      // The walk loop has channel 1 to itself, so StopSound can end it without touching the
      // effects on 0 or the background on 2.
      channel = 1;
      loop = true;
      break;
    case Sound::SHOW_EXAMPLES:
      file = at(row.SoundEffect, 2);
      break;
    case Sound::BGM:
      // The flag lets the background loop start once; later requests return here.
      if (isPlayingBgm) return;
      isPlayingBgm = true;
      file = row.SoundBg;
      channel = 2;
      loop = true;
      break;
    case Sound::CORRECT:
      file = row.SoundCorrect;
      break;
    case Sound::WRONG:
      file = row.SoundWrong;
      break;
    case Sound::STAGE_UPDOWN:
      file = at(row.SoundEffect, 3);
      break;
    case Sound::TAP_KEY:
      file = at(row.SoundEffect, 4);
      break;
    case Sound::DEL_KEY:
      file = at(row.SoundEffect, 5);
      break;
  }
  if (file.empty()) return;
  EngineExtension::PlaySound(file, talkWritingSoundPath, loop, channel);
}

void TalkWritingGameManager::StopSound(Sound sound) {
  if (sound == Sound::KIVO_WALK) SoundManager::Stop(1);
}

void TalkWritingGameManager::PlayAlphabetSound(int index) {
  const auto& row = CurrentWritingInfo();
  const std::string word = CurrentAnswer();
  auto i = static_cast<size_t>(index);
  // The letter is reported even when it has no recording. A negative index turns into a huge
  // size_t and fails both bounds tests.
  if (i < word.size()) ReportAudio(std::string(1, word[i]));
  if (i < row.LetterAudio.size() && !row.LetterAudio[i].empty())
    EngineExtension::PlaySound(row.LetterAudio[i], talkWritingSoundPath, false, 0);
}

void TalkWritingGameManager::PlayCurrentAnswerSound() {
  const auto& row = CurrentWritingInfo();
  ReportAudio(CurrentAnswer());
  if (!row.AnswerAudio.empty() && !row.AnswerAudio[0].empty())
    EngineExtension::PlaySound(row.AnswerAudio[0], talkWritingSoundPath, false, 0);
}

void TalkWritingGameManager::PlayEffect(Effect type, float x, float y, std::function<void()> onFinish) {
  const auto index = static_cast<size_t>(type);
  if (effects.size() <= index || !effects[index]) {
    Debug::Log("#### No effects in inspector ####");
    return;
  }
  auto* effect = effects[index](standardTransform.Get());
  effect->transform()->SetLocalPosition({x, y, 0});
  if (!effect->isPlaying()) effect->Play();
  // The particle object is removed after 2 seconds, while onFinish runs at once without waiting
  // for the effect.
  Engine::Destroy(effect->gameObject(), 2);
  if (onFinish) onFinish();
}

void TalkWritingGameManager::WaitAndPlay(float seconds, std::function<void()> action) {
  StartRoutine(Wait(seconds, std::move(action)));
}

Engine::Routine TalkWritingGameManager::Wait(float seconds, std::function<void()> action) {
  co_await Engine::WaitForSeconds(seconds);
  if (action) action();
}

void TalkWritingGameManager::NextStage(std::function<void()> startAction) {
  Debug::Log("start NextStage");
  // This runs before the test for the last question because WalkToNext raises currentGameCount in
  // it, and SetStage needs the new index. After the last row no stage is made, and the end of the
  // walk leads to the outro.
  if (startAction) startAction();
  if (!stageTemplate) {
    Debug::LogWarning("the stage template is missing");
    return;
  }
  if (!IsLastQuestion()) {
    currentStage = stageTemplate(stageParentTransform.Get());
    currentStage->SetStage(currentGameCount, CurrentWritingInfo().AnswerSet);
    StartRoutine(Question());
  }
  Debug::Log("end NextStage");
}

Engine::Routine TalkWritingGameManager::Question() {
  // The next stage is made as the walk begins, so its question and the keyboard's new word wait
  // until the character has left WALK.
  Engine::WaitUntil ready([this] { return !Character || Character->IsReady(); });
  co_await ready;
  if (currentStage) StartRoutine(currentStage->QuestionDirect());
  if (Keyboard) Keyboard->Initialize(CurrentAnswer());
}

void TalkWritingGameManager::OnCorrectBridge() {
  PlaySound(Sound::CORRECT);
  Character->SetAnimation(CharacterAni::HAPPY);
  if (currentStage) currentStage->RemoveAllExamples();
  AbleTouch = false;
  Engine::Ref<TalkWritingGameManager> self = this;
  WaitAndPlay(1, [self] {
    if (!self) return;
    const auto& row = self->CurrentWritingInfo();
    ReportAudio(row.Sentence);
    auto up = [self] {
      if (self) self->StartRoutine(self->MoveQuestionView(false));
    };
    // The sound takes up as its callback; with no recording nothing would call it and the view
    // would stay at the bridge, so it is called directly.
    if (row.SentenceAudio.empty())
      up();
    else
      EngineExtension::PlaySound(row.SentenceAudio, self->talkWritingSoundPath, false, 0, up);
  });
}

void TalkWritingGameManager::PrepareCurrentStars() {
  if (currentStage && Keyboard) currentStage->CreateStars(Keyboard->GetStarCount());
}

// With false the view goes to the keyboard, with true back to the bridge and on to the next stage.
// Touch is enabled only after the view has arrived and the tutorial and record are set up, and is
// disabled before the view moves back.
Engine::Routine TalkWritingGameManager::MoveQuestionView(bool toGround) {
  Debug::Log("start MoveQuestionView");
  co_await Engine::WaitForSeconds(2);
  const float x = standardTransform->anchoredPosition().x;
  if (!toGround) {
    const float keyboardY = Keyboard->transform()->localPosition().y;
    PlaySound(Sound::STAGE_UPDOWN);
    // The world moves opposite to the keyboard's offset: for a keyboard at y 900 the target is
    // -900.
    co_await MoveView({x, -keyboardY});
    Keyboard->CreateTutorial(gameObject());
    Keyboard->InitializeDataCollection();
    if (IsFirstQuestion()) PlaySound(Sound::GUIDE_TUTO_KEY);
    AbleTouch = true;
  } else {
    AbleTouch = false;
    co_await Engine::WaitForSeconds(0.8f);
    PlayCurrentAnswerSound();
    Keyboard->AnswerPanelAnimation();
    co_await Engine::WaitForSeconds(1.5f);
    PlaySound(Sound::STAGE_UPDOWN);
    co_await MoveView({x, 0});
    Engine::Ref<TalkWritingGameManager> self = this;
    NextStage([self] {
      if (self) self->WalkToNext();
    });
  }
}

Engine::Routine TalkWritingGameManager::MoveView(Vector2 target) {
  while (Distance2(standardTransform->anchoredPosition(), target) > 0.1f) {
    Vector3 p = standardTransform->localPosition();
    // Each frame covers a share of what is left, so the move slows near the end: at speed 3 and
    // 0.02 s it is 6 percent. The cap at 1 stops a long frame from overshooting.
    float t = std::min(1.0f, toSkyMovingSpeed * Engine::Time::deltaTime());
    standardTransform->SetLocalPosition({p.x + (target.x - p.x) * t, p.y + (target.y - p.y) * t, 0});
    co_await Engine::NextFrame();
  }
  standardTransform->SetAnchoredPosition(target);
  Debug::Log("end MoveQuestionView");
}

void TalkWritingGameManager::WalkToNext() {
  // Raised first, so the distance already fits the coming question. With a stage distance of 1883
  // and a last offset of 540, the final walk is 1343.
  ++currentGameCount;
  const float distance = IsLastQuestion() ? stageDistance - lastCharacterRevicePos : stageDistance;
  Engine::Ref<TalkWritingGameManager> self = this;
  Character->MoveNextPosition(distance, [self] {
    if (!self) return;
    if (self->IsLastQuestion()) {
      self->Character->SetAnimation(CharacterAni::HAPPY);
      self->PlaySound(Sound::KIVO_SMILE);
      self->WaitAndPlay(2, [self] {
        if (self) self->ShowOutro();
      });
    } else {
      // Leaving WALK makes IsReady true and so releases the waiting Question.
      self->Character->SetAnimation(CharacterAni::IDLE);
    }
  });
}

void TalkWritingGameManager::OnContact(TalkWritingContact* contact) {
  auto* parent = contact->transform()->parent();
  if (!parent) return;
  const std::string& kind = parent->gameObject()->name();
  if (kind == "star") {
    // Effects are placed in the local space of standardTransform, so the world position is
    // converted to it.
    Vector3 p = standardTransform->InverseTransformPoint(contact->transform()->position());
    PlayEffect(Effect::STAR, p.x, p.y);
    ++collected_;
    if (auto* gauge = countingUI.Get()) {
      gauge->PlayGuageCount();
      gauge->Counting(true, {});
    }
    // The character's Update skips inactive contacts, so a hidden star can't be counted twice.
    contact->gameObject()->SetActive(false);
  } else if (kind == "Log") {
    if (auto* at = parent->Find("effectPosition")) {
      Vector3 p = standardTransform->InverseTransformPoint(at->position());
      PlayEffect(Effect::ON_LOG, p.x, p.y);
    }
  } else if (kind == "hills") {
    StartRoutine(MoveStage());
  }
}

Engine::Routine TalkWritingGameManager::MoveStage() {
  Debug::Log("start MoveStage");
  co_await Engine::WaitForSeconds(0.5f);
  Vector2 target = standardTransform->anchoredPosition();
  // currentGameCount was raised before the walk, so the scroll of the final walk already uses the
  // separate last distance.
  target.x -= IsLastQuestion() ? lastCanvasRevicePos : stageDistance;
  while (true) {
    Vector2 p = standardTransform->anchoredPosition();
    float gap = std::abs(target.x - p.x) + std::abs(target.y - p.y);
    if (gap <= 0.2f) break;
    float step = std::min(Distance2(p, target), toStageMovingSpeed * 100 * Engine::Time::deltaTime());
    // The gap is above 0.2 here, so d can't be 0 and the division is defined.
    float d = Distance2(p, target);
    standardTransform->SetAnchoredPosition(
        {p.x + (target.x - p.x) / d * step, p.y + (target.y - p.y) / d * step});
    co_await Engine::NextFrame();
  }
  Debug::Log("end MoveStage");
}

int TalkWritingGameManager::GetStarByScore() const {
  auto* gauge = countingUI.Get();
  // Without a gauge there is no limit to measure against, so the result is one star.
  if (!gauge) return 1;
  return TalkWriting::GetStarByScore(collected_, gauge->countLimit);
}

void TalkWritingGameManager::ShowOutro() {
  outro_ = true;
  ExerciseTutorial::StopTutorial();
  if (backButton) backButton->gameObject()->SetActive(false);
  SequenceManager::S_Outro(SequenceScore::Score(GetStarByScore(), collected_), 1.0f);
}

// Starts a fresh record for a step and drops the previous one. lineUp counts from 1, so question
// index 0 gives 1.
void TalkWritingGameManager::InitializeDataCollection(std::vector<std::string> randomInfo, int step) {
  dataCollection_ = std::make_unique<TalkWritingHelper::DataCollection>();
  dataCollection_->randomInfo = std::move(randomInfo);
  dataCollection_->stepCompleted = step;
  dataCollection_->lineUp = currentGameCount + 1;
}

void TalkWritingGameManager::DataCollectionOnAnswer(const std::string& answer, const std::string& question) {
  if (!dataCollection_) {
    Debug::Log("#### No data colleciton instance ####");
    return;
  }
  dataCollection_->answer = answer;
  dataCollection_->question = question;
  // The comparison is exact, including case, so a caller that ignores case has to pass matching
  // strings. The record is kept afterwards, so several answers in one step are logged with the
  // same randomInfo.
  dataCollection_->isCorrect = answer == question;
  LogRecord(*dataCollection_);
}
