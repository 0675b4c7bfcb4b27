/*
 * Runs the quiz from waking to outro. Awake joins the frame, the stage and the examples to this
 * object, and Start finds the scene parts and loads the row behind the loading popup. LoadQuizData
 * turns an accepted row into two games, and the intro's end calls QuizStart, which lays out the
 * first. From there the progress lives in two numbers, the frame's game index and
 * currentNumberCount: AddNumberCount raises the second, and IsFinishCurrentGame compares it with
 * the game's answerCount to stay, lay out the next game or play the outro.
 */
#include "activities/sticker_quizzes/number/StickerQuizNumberManager.h"

#include "activities/sticker_quizzes/frame/StickerQuizBottomBar.h"
#include "activities/sticker_quizzes/number/StickerQuizNumberExample.h"
#include "activities/sticker_quizzes/number/StickerQuizNumberStage.h"
#include "engine/debug/Debug.h"
#include "engine/extensions/EngineExtension.h"
#include "engine/popups/LoadingPopup.h"
#include "engine/sound/SoundManager.h"
#include "lessons/state/LessonRoot.h"
#include "platform/assets/AudioClip.h"
#include "platform/assets/Resources.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Random.h"
#include "platform/scene/GameObject.h"
#include "records/collection/CommonDataCollectionManager.h"

using Lessons::ExerciseBottomBar;
using Lessons::LessonRoot;
using Lessons::SequenceManager;

namespace StickerQuiz {

namespace {
std::string Txt(const std::optional<std::string>& text) { return text.value_or(""); }
// Lets a row column be read the same way whether it is optional or plain; an absent number becomes
// 0, which CheckRow then refuses for the quiz number.
template <class T>
T Value(const std::optional<T>& v) {
  return v.value_or(T{});
}
template <class T>
T Value(const T& v) {
  return v;
}
}  // namespace

void StickerQuizNumberManager::Awake() {
  RegisterInstance();
  // The stage and the examples play on the quiz handed to them here.
  for (auto* part : Engine::FindObjectsOfType<StickerQuizNumberStage>(true)) part->game = this;
  for (auto* part : Engine::FindObjectsOfType<StickerQuizNumberExample>(true)) part->game = this;
  // A frame already on the object is kept and one is added otherwise, so later methods use frame_
  // without a null test.
  frame_ = GetComponent<StickerQuizFrame>();
  if (!frame_) frame_ = gameObject()->AddComponent<StickerQuizFrame>();
  frame_->HandToParts();
  auto& f = *frame_;
  f.canvas = canvas;
  f.LineCollector();
  f.settings.bundle = numberStickerQuizSoundPath;
  f.settings.tapSpeaks = false;
  f.settings.showSetsShadowsAndSizes = false;
  f.settings.ownOutline = true;
  // The callbacks below hold a Ref instead of a bare this and test it first, as they may be called
  // after the manager has gone.
  Engine::Ref<StickerQuizNumberManager> self = this;
  // The number bar's count runs whatever touch is, until the game's count is reached.
  f.idleWatching = [self] { return self && !self->IsFinishedGame(); };
  f.onIdle = [self] {
    if (!self || !self->BottomBar()) return;
    auto* bar = self->BottomBar();
    // The examples are gathered afresh before they blink, because a placed sticker leaves its slot
    // to a copy.
    bar->CollectExamples();
    self->Frame()->PlayOnChannel0(self->Frame()->alarmSound, false);
    bar->BlinkExamples();
  };
  TakeExercise();
  BindBack();
}

StickerQuizBottomBar* StickerQuizNumberManager::BottomBar() const {
  return frame_ ? frame_->bottomBar.Get() : nullptr;
}

void StickerQuizNumberManager::Start() {
  if (canvas)
    if (auto* panel = canvas->transform()->Find("GamePanel")) {
      stage_ = panel->GetComponent<StickerQuizNumberStage>();
      if (auto* bar = panel->Find("BottomBar")) frame_->bottomBar = bar->GetComponent<StickerQuizBottomBar>();
    }
  if (BottomBar()) BottomBar()->waitTimeForClick = waitTimeForClick;
  dataCollection = std::make_unique<StickerQuizDataCollection>();
  Engine::Ref<StickerQuizNumberManager> self = this;
  // Hiding the popup is passed as the finish callback, which LoadQuizData calls for a playable and
  // a refused row alike, so the popup does not stay up.
  LoadingPopup::Show([self] {
    if (self) self->LoadQuizData([] { LoadingPopup::Hide(); });
  });
}

bool StickerQuizNumberManager::IsFinishedGame() const {
  // A missing frame counts as finished, which also keeps the idle watch quiet.
  if (!frame_ || frame_->IsFinishedGame()) return true;
  const auto* game = CurrentGame();
  return game && currentNumberCount >= game->answerCount;
}

// Null before the games are built and once the index is past the last one; the pointer goes into
// sqns, so it must not be kept across a refill.
const StickerQuizNumber* StickerQuizNumberManager::CurrentGame() const {
  int i = frame_ ? frame_->currentGameCount : 0;
  return i >= 0 && i < static_cast<int>(sqns.size()) ? &sqns[static_cast<size_t>(i)] : nullptr;
}

// LoadQuizData and the stage index these lists without bounds tests, so the sizes asked for here
// must cover each index they use.
bool StickerQuizNumberManager::CheckRow(const Row& r) {
  RowChecks need;
  int q = Value(r.QuizNumber);
  need(q >= 1, "a quiz number of at least 1");
  need(r.NumberKeyword.size() >= (q == 1 ? 4u : 2u), "the keywords the quiz number picks");
  need(r.SoundKeyword.size() >= 4, "four keyword sounds");
  need(!r.GoodIco.empty() && !r.GoodIco2.empty(), "a right picture per game");
  need(r.WrongIco.size() >= 3 && r.WrongIco2.size() >= 3, "three wrong pictures per game");
  need(stage_ && stage_->stickerParent, "the sheet");
  need(BottomBar() != nullptr, "the examples bar");
  need.FrameColumns(Txt(r.IntroSentence), Txt(r.IntroSentenceAudio), r.OutroSentence, r.OutroSentenceAudio);
  return Accept(need);
}

void StickerQuizNumberManager::LoadQuizData(std::function<void()> onFinish) {
  if (exerciseID != 0) quizInfo_ = ReadRow<Orvane::MasterTableZentriNumberQuiz>();
  if (!quizInfo_) Require(false, "row exists");
  // The null test comes first because CheckRow needs a row to read.
  if (!quizInfo_ || !CheckRow(*quizInfo_)) {
    // A row that cannot be played counts as missing.
    if (onFinish) onFinish();
    LessonRoot::BeforeSceneChange();
    return;
  }
  const Row& r = *quizInfo_;
  auto& f = *frame_;
  f.alarmSound = Txt(r.SoundAllert);
  Engine::Ref<StickerQuizNumberManager> self = this;
  StartSequence(SequenceManager::CharacterIndex::kivo, Txt(r.IntroSentence), r.OutroSentence,
                Txt(r.IntroSentenceAudio), r.OutroSentenceAudio, [self] {
                  if (self) self->QuizStart();
                });
  // An exerciseID of 10001 gives "StickerNumber_10001", the folder where the stage looks for the
  // sheet picture.
  f.stageName = Engine::Format("{0}_{1}", numberForderName, exerciseID);
  int q = Value(r.QuizNumber);
  sqns.clear();
  for (size_t g = 0; g < 2; ++g) {
    StickerQuizNumber game;
    // The upper bound is excluded, so a quiz number of 3 gives 3 or 4 stickers, drawn separately
    // for each game.
    game.answerCount = Engine::Random::Range(q, q + 2);
    // Only quiz number 1 can give a count of one, so its keywords come in singular and plural
    // pairs: the second game (g = 1) with two stickers reads index 2 * 1 + 1 = 3. Other quiz
    // numbers hold one keyword per game, at index g.
    game.txt = q == 1 ? r.NumberKeyword[2 * g + (game.answerCount == 1 ? 0 : 1)] : r.NumberKeyword[g];
    game.correctAnswers = g == 0 ? r.GoodIco : r.GoodIco2;
    game.wrongAnswers = g == 0 ? r.WrongIco : r.WrongIco2;
    game.correctAnswersSound = {r.SoundKeyword[2 * g], r.SoundKeyword[2 * g + 1]};
    sqns.push_back(std::move(game));
  }
  f.allGameCount = 2;
  if (onFinish) onFinish();
}

// Needs the accepted row and the built games, so it is reached through the intro's callback.
void StickerQuizNumberManager::QuizStart() {
  std::string bg = Txt(quizInfo_->SoundBG);
  if (bg.empty()) {
    Debug::LogWarning("No bg sound");
    SoundManager::AllStop();
  } else {
    EngineExtension::PlaySound(bg, numberStickerQuizSoundPath, true, 1);
  }
  if (stage_ && CurrentGame()) stage_->SetStage(frame_->stageName, *CurrentGame());
}

std::string StickerQuizNumberManager::CountWord(int count) {
  static const char* words[] = {"one", "two",   "three", "four", "five",
                                "six", "seven", "eight", "nine", "ten"};
  return count >= 1 && count <= 10 ? words[count - 1] : "";
}

// Three apples give "zentri_voice/kivo_three_apples", relative to the sound folder; callers put
// that folder in front.
std::string StickerQuizNumberManager::GetEndCountSoundPath() const {
  const auto* game = CurrentGame();
  return Engine::Format("{0}/{1}_{2}_{3}", "zentri_voice", "kivo", CountWord(game ? game->answerCount : 0),
                        game ? game->txt : "");
}

// With three to place, a count of 2 gives "count_2" and a count of 3 gives the end-count phrase,
// so the last sticker is answered with number and keyword together.
std::string StickerQuizNumberManager::CountClipPath() const {
  const auto* game = CurrentGame();
  if (game && currentNumberCount < game->answerCount)
    return Engine::Format("{0}/count_{1}", numberStickerQuizSoundPath, currentNumberCount);
  return std::string(numberStickerQuizSoundPath) + "/" + GetEndCountSoundPath();
}

// A clip that does not load is logged and left out of the audio report.
void StickerQuizNumberManager::PlayClip(const std::string& path) const {
  auto clip = Engine::Resources::Load<Engine::AudioClip>(path);
  if (!clip) {
    Debug::LogWarning("no sound");
    return;
  }
  SoundManager::PlayOneShot(clip, 1.0f, 0);
  CommonDataCollectionManager::AudioPlayed(clip->name());
}

void StickerQuizNumberManager::PlayCurrentNumberSound() { PlayClip(CountClipPath()); }

int StickerQuizNumberManager::AddNumberCount() {
  // Raised before the sound is chosen, since CountClipPath reads the new value.
  ++currentNumberCount;
  PlayCurrentNumberSound();
  return currentNumberCount;
}

Engine::Transform* StickerQuizNumberManager::StickerParent() const {
  return stage_ ? stage_->stickerParent.Get() : nullptr;
}

// The record takes the name up to the first underscore, so "apple_a" is sent as "apple" and a name
// without one is sent whole. The randomInfo set by the stage stays in the same record for each
// answer of the game.
void StickerQuizNumberManager::SetAnswerData(const std::string& spriteName, bool isCorrect) {
  auto at = spriteName.find('_');
  dataForCollection.answer = at == std::string::npos ? spriteName : spriteName.substr(0, at);
  dataForCollection.isCorrect = isCorrect;
  dataForCollection.line = frame_->LineCollector()->GetLineData();
  if (dataCollection) dataCollection->SendData(&dataForCollection);
}

Engine::Routine StickerQuizNumberManager::IsFinishCurrentGame() {
  const auto* game = CurrentGame();
  if (game && currentNumberCount >= game->answerCount) {
    // Moves the index on, so CurrentGame() below already means the next game while
    // currentNumberCount still holds the old count.
    frame_->AddGameCount();
    if (auto* bar = BottomBar(); bar && bar->Bar())
      bar->Bar()->InitializePositions(ExerciseBottomBar::UIType::Icon);
    co_await Engine::WaitForSeconds(1.5f);
    // The frame is asked and not this class's own IsFinishedGame, which also compares the count
    // that has not been reset yet.
    if (!frame_->IsFinishedGame()) {
      currentNumberCount = 0;
      if (stage_ && CurrentGame()) stage_->SetStage(frame_->stageName, *CurrentGame());
    } else {
      FinishWithOutro();
      isAchieved = true;
    }
  }
  // Touch comes back on each path: at once while stickers are still to be placed, otherwise after
  // the pause.
  frame_->canTouch = true;
}

void StickerQuizNumberManager::OnLeaving() { SoundManager::AllStop(); }

}  // namespace StickerQuiz
