/*
 * Runs the shape quiz from scene start to end. Awake hands the quiz to the parts and wires the
 * frame's callbacks, Start reads and checks the row, and LoadQuizData sets up sounds and the count
 * and starts the sequence whose callback reaches QuizStart and the stage. answeredCount selects
 * the current question in the row's lists, so the stickers, the question text and the records
 * depend on it. Much of the list access relies on CheckRow having accepted the row; a refused row
 * is dropped and the game leaves. OnDestroy sends the closing record.
 */
#include "activities/sticker_quizzes/shape/StickerQuizShapeReManager.h"

#include <utility>

#include "activities/sticker_quizzes/shape/StickerQuizShapeReBottomBar.h"
#include "activities/sticker_quizzes/shape/StickerQuizShapeReExample.h"
#include "activities/sticker_quizzes/shape/StickerQuizShapeReQuest.h"
#include "activities/sticker_quizzes/shape/StickerQuizShapeReStage.h"
#include "activities/sticker_quizzes/shape/StickerQuizShapeReTutorial.h"
#include "engine/debug/Debug.h"
#include "engine/extensions/EngineExtension.h"
#include "engine/popups/LoadingPopup.h"
#include "engine/sound/SoundManager.h"
#include "lessons/state/LessonRoot.h"
#include "platform/audio/AudioSource.h"
#include "platform/runtime/Random.h"
#include "platform/scene/GameObject.h"
#include "records/collection/CommonDataCollectionManager.h"
#include "web/messages/DataCollectionMessages.h"

using Lessons::LessonRoot;
using Lessons::SequenceManager;

namespace StickerQuiz {

namespace {
std::string Txt(const std::optional<std::string>& text) { return text.value_or(""); }
// The two overloads let a row column be read the same way whether or not its type is optional; an
// empty optional gives the type's default.
template <class T>
T Value(const std::optional<T>& v) {
  return v.value_or(T{});
}
template <class T>
T Value(const T& v) {
  return v;
}
bool ChannelPlaying(int channel) {
  auto* source = SoundManager::FindAudioSource(channel);
  return source && source->isPlaying();
}
}  // namespace

void StickerQuizShapeReManager::Awake() {
  RegisterInstance();
  // The stage, its quests, the tutorial, the examples and the bottom bar play on the quiz handed
  // to them here.
  for (auto* part : Engine::FindObjectsOfType<StickerQuizShapeReStage>(true)) part->game = this;
  for (auto* part : Engine::FindObjectsOfType<StickerQuizShapeReQuest>(true)) part->game = this;
  for (auto* part : Engine::FindObjectsOfType<StickerQuizShapeReTutorial>(true)) part->game = this;
  for (auto* part : Engine::FindObjectsOfType<StickerQuizShapeReExample>(true)) part->game = this;
  for (auto* part : Engine::FindObjectsOfType<StickerQuizShapeReBottomBar>(true)) part->game = this;
  // The frame is created when the object has none, so the code below can use frame_ without a
  // test.
  frame_ = GetComponent<StickerQuizFrame>();
  if (!frame_) frame_ = gameObject()->AddComponent<StickerQuizFrame>();
  frame_->HandToParts();
  auto& f = *frame_;
  f.canvas = canvas;
  f.canTouch = false;
  f.stageName = StageName;
  f.LineCollector();
  auto& s = f.settings;
  s.bundle = stickerQuizShapeSoundPath;
  s.flightFactor = 20;
  s.flightSizeFactor = 3;
  s.shadows = false;
  s.sizesByStageType = false;
  s.flightToOwnSize = true;
  // The callbacks that use the quiz test this reference, in case the quiz is gone when they run.
  Engine::Ref<StickerQuizShapeReManager> self = this;
  f.onRecord = [self](const std::string& answer, bool isCorrect) {
    if (self) self->DataCollection(isCorrect, answer);
  };
  f.idleWatching = [self] {
    if (!self || !self->bottomBar_ || !self->quizInfo_) return false;
    auto* tuto = self->bottomBar_->tutoInfo.Get();
    if (tuto && tuto->useTuto) {
      // The hint hand holds the prompts at 0.
      self->bottomBar_->ResetClickTimer();
      return false;
    }
    return !self->IsFinishAllGame() && self->CanTouch();
  };
  // The frame passes the base sticker type, so the cast picks out the shape sticker; another kind
  // gets no landing here.
  f.onLanded = [](StickerQuizExample& example, StickerQuizDropEvent& blank) {
    if (auto* sticker = dynamic_cast<StickerQuizShapeReExample*>(&example)) sticker->Land(blank);
  };
  f.onIdle = [self] {
    if (self && self->bottomBar_) self->bottomBar_->IdlePrompt();
  };
  TakeExercise();
  BindBack();
}

void StickerQuizShapeReManager::Start() {
  if (canvas) {
    if (auto* panel = canvas->transform()->Find("GamePanel"))
      stage_ = panel->GetComponent<StickerQuizShapeReStage>();
    if (auto* bar = canvas->transform()->Find("BottomBar"))
      bottomBar_ = bar->GetComponent<StickerQuizShapeReBottomBar>();
  }
  frame_->bottomBar = bottomBar_.Get();
  // The row and the scene's parts are checked before the loading overlay: without them the game
  // goes straight back.
  quizInfo_ = ReadRow<Orvane::MasterTableZentriQuiz>();
  if (quizInfo_ && (!stage_ || !bottomBar_)) Debug::LogWarning("## Required Object is missing pz check ##");
  if (!quizInfo_ || !CheckRow(*quizInfo_)) {
    // A row that cannot be played counts as missing.
    quizInfo_ = nullptr;
    // loaded_ has not been set on this path, so OnDestroy sends no exercise record for the refused
    // row.
    LessonRoot::BeforeSceneChange();
    return;
  }
  Engine::Ref<StickerQuizShapeReManager> self = this;
  // The popup is closed by LoadQuizData's completion callback, which runs on its early return too.
  LoadingPopup::Show([self] {
    if (self) self->LoadQuizData([] { LoadingPopup::Hide(); });
  });
}

void StickerQuizShapeReManager::SetCanTouch(bool can) {
  if (frame_) frame_->canTouch = can;
}

void StickerQuizShapeReManager::SetCurrentGameCount(int count) {
  if (frame_) frame_->currentGameCount = count;
}

// Two words make one game: six words give 3, and seven also give 3, with a warning and the last
// word uncounted. The result is also stored in the frame.
int StickerQuizShapeReManager::AllGameCount() {
  if (!quizInfo_) {
    Debug::LogWarning("No quiz data pz check master data");
    return 0;
  }
  int n = static_cast<int>(quizInfo_->KeywordText.size());
  if (n % 2 != 0) Debug::LogWarning("check question count");
  if (frame_) frame_->allGameCount = n / 2;
  return n / 2;
}

// Guards unchecked indexing elsewhere. Equal keyword lists let one index serve them all, and the
// other wrong-sticker lists must be at least as long as IncorrectImage because GetCurrentQuestData
// draws its indexes from that list's size.
bool StickerQuizShapeReManager::CheckRow(const Row& r) {
  RowChecks need;
  size_t n = r.KeywordText.size();
  need(n >= 2, "two quest words");
  need(r.KeywordImage.size() == n && r.KeywordSound.size() == n && r.KeywordDC.size() == n,
       "keyword lists of one length");
  size_t wrong = r.IncorrectImage.size();
  need(wrong >= 3, "three wrong stickers");
  need(r.IncorrectSound.size() >= wrong && r.IncorrectImage2.size() >= wrong &&
           r.IncorrectSound2.size() >= wrong,
       "three wrong stickers per list");
  need(r.SoundEffect.size() >= 3, "three effect sounds");
  need(stage_ && stage_->questObjects.size() >= 2, "two quest boxes");
  need(bottomBar_ != nullptr, "the sticker bar");
  need.FrameColumns(Txt(r.IntroSentence), Txt(r.IntroSentenceAudio), r.OutroSentence, r.OutroSentenceAudio);
  return Accept(need);
}

void StickerQuizShapeReManager::LoadQuizData(std::function<void()> onComplete) {
  if (!quizInfo_) {
    if (onComplete) onComplete();
    return;
  }
  // Marks the row as played; OnDestroy tests it before reading quizInfo_.
  loaded_ = true;
  const Row& r = *quizInfo_;
  frame_->soundEffects = r.SoundEffect;
  frame_->alarmSound = r.SoundEffect[2];
  Engine::Ref<StickerQuizShapeReManager> self = this;
  StartSequence(SequenceManager::CharacterIndex::kivo, Txt(r.IntroSentence), r.OutroSentence,
                Txt(r.IntroSentenceAudio), r.OutroSentenceAudio, [self] {
                  if (self) self->QuizStart();
                });
  if (countingUI) {
    countingUI->countLimit = AllGameCount();
    countingUI->PlayGuageCount();
  } else {
    // Called for its side effect: the frame still gets its game count when there is no counter
    // display.
    AllGameCount();
  }
  if (onComplete) onComplete();
}

void StickerQuizShapeReManager::QuizStart() {
  EngineExtension::PlaySound(Txt(quizInfo_->Bgm), stickerQuizShapeSoundPath, true, 1);
  if (stage_) stage_->StartRoutine(stage_->InitializeStage({}));
}

// Draws without repeats by removing each pick from the remaining numbers. With maximum 5 and
// getCount 3, picks at positions 1, 1 and 2 give 1, 2 and 4. Asking for more than maximum gives
// each number once, in random order.
std::vector<int> StickerQuizShapeReManager::GetRandomIndexes(int maximum, int getCount) {
  std::vector<int> left;
  for (int i = 0; i < maximum; ++i) left.push_back(i);
  std::vector<int> out;
  for (int k = 0; k < getCount && !left.empty(); ++k) {
    int p = Engine::Random::Range(0, static_cast<int>(left.size()));
    out.push_back(left[static_cast<size_t>(p)]);
    left.erase(left.begin() + p);
  }
  return out;
}

// Needs a loaded row and an answeredCount within the keyword lists. The right sticker comes first,
// followed by three different wrong ones; an answeredCount of 2 takes them from the first pair of
// wrong lists, 3 from the second pair.
std::vector<AnswerInfo> StickerQuizShapeReManager::GetCurrentQuestData(bool mixed) {
  const Row& r = *quizInfo_;
  auto q = static_cast<size_t>(answeredCount);
  std::vector<AnswerInfo> out;
  out.push_back({r.KeywordImage[q], true, r.KeywordSound[q], {}});
  const auto& images = q % 2 == 0 ? r.IncorrectImage : r.IncorrectImage2;
  const auto& sounds = q % 2 == 0 ? r.IncorrectSound : r.IncorrectSound2;
  for (int i : GetRandomIndexes(static_cast<int>(r.IncorrectImage.size()), 3)) {
    auto at = static_cast<size_t>(i);
    out.push_back({images[at], false, sounds[at], {}});
  }
  // Exactly four entries exist here, one right and three wrong, since CheckRow demands at least
  // three wrong stickers; the fixed 4 depends on that.
  if (mixed)
    for (int j = 0; j < 4; ++j) {
      int k = Engine::Random::Range(0, 4);
      if (k != j) std::swap(out[static_cast<size_t>(j)], out[static_cast<size_t>(k)]);
    }
  return out;
}

// An answeredCount outside the list, such as one past the last word, gives an empty text.
std::string StickerQuizShapeReManager::GetCurrentQuizText() const {
  if (!quizInfo_ || answeredCount < 0 || answeredCount >= static_cast<int>(quizInfo_->KeywordText.size()))
    return {};
  return quizInfo_->KeywordText[static_cast<size_t>(answeredCount)];
}

void StickerQuizShapeReManager::PlayEffectSound(SoundEffect which, int channel) const {
  auto at = static_cast<size_t>(which);
  if (quizInfo_ && at < quizInfo_->SoundEffect.size())
    EngineExtension::PlayOneShotSound(quizInfo_->SoundEffect[at], stickerQuizShapeSoundPath, channel);
}

void StickerQuizShapeReManager::PlayIntroductionSound() {
  if (!quizInfo_) return;
  EngineExtension::PlayOneShotSound(Txt(quizInfo_->InstSentenceAudio), stickerQuizShapeSoundPath, 0);
  CommonDataCollectionManager::AudioPlayed(Txt(quizInfo_->InstSentence));
}

void StickerQuizShapeReManager::PlayAlarmSound() { PlayEffectSound(SoundEffect::Alarm, 3); }

void StickerQuizShapeReManager::PlayWrongSound() { PlayEffectSound(SoundEffect::Wrong, 0); }

// While channel 2 sounds, neither the sound nor its log entry is made. KeywordDC can share the
// index because CheckRow demands equal lengths.
void StickerQuizShapeReManager::PlayAnswerSoundByIndex(int index) {
  if (!quizInfo_ || ChannelPlaying(2)) return;
  const Row& r = *quizInfo_;
  if (index < 0 || index >= static_cast<int>(r.KeywordSound.size())) return;
  auto at = static_cast<size_t>(index);
  EngineExtension::PlayOneShotSound(r.KeywordSound[at], stickerQuizShapeSoundPath, 0);
  CommonDataCollectionManager::AudioPlayed(r.KeywordDC[at]);
}

void StickerQuizShapeReManager::PlayCurrentAnswerSound() {
  if (!stage_ || ChannelPlaying(2)) return;
  std::string sound = stage_->GetCurrentAnswerInfo().soundPath;
  CommonDataCollectionManager::AudioPlayed(sound);
  if (!sound.empty()) EngineExtension::PlayOneShotSound(sound, stickerQuizShapeSoundPath, 0);
}

// Without an effect the right-answer sound is silent too, since EffectAt plays it; the wrong sound
// comes separately through PlayWrongSound.
void StickerQuizShapeReManager::ShowEffect(Engine::Vector3 position, bool isCorrect) {
  auto effect = isCorrect ? effectCorrect : effectWrong;
  if (!effect) {
    Debug::LogWarning("No effect");
    return;
  }
  StartRoutine(EffectAt(effect, position, isCorrect));
}

Engine::Routine StickerQuizShapeReManager::EffectAt(Engine::Ref<Engine::ParticleSystem> effect,
                                                    Engine::Vector3 position, bool isCorrect) {
  co_await Engine::EndOfFrame();
  // The effect may vanish during a wait, so it is tested again after each one.
  if (!effect) co_return;
  effect->transform()->SetPosition(position);
  effect->Play();
  if (isCorrect) PlayEffectSound(SoundEffect::Correct, 0);
  co_await Engine::WaitForSeconds(1);
  if (effect) effect->Stop();
}

void StickerQuizShapeReManager::SetGameCountText(bool withEffect) {
  if (countingUI) countingUI->Counting(withEffect, {});
}

// The question is read through answeredCount at the moment of the call, so the record has to be
// made before the game moves on to the next word.
void StickerQuizShapeReManager::DataCollection(bool isCorrect, const std::string& keyword) {
  dataForCollection.lineUp = CurrentGameCount();
  dataForCollection.answer = keyword;
  dataForCollection.line = frame_->LineCollector()->GetLineData();
  dataForCollection.isCorrect = isCorrect;
  dataForCollection.question = GetCurrentQuizText();
  LogRecord(dataForCollection);
}

void StickerQuizShapeReManager::OnDestroy() {
  // The exercise record goes once, when the scene ends, for a row that was played.
  if (loaded_ && !exerciseRecordSent_) {
    exerciseRecordSent_ = true;
    DataCollectionRhymeExerciseReq record;
    bool finished = IsFinishAllGame();
    // There is no partial score: the percentage is 1 when all games are finished, otherwise 0.
    record.exercisePercentage = finished ? 1 : 0;
    record.isCompleted = finished;
    record.version = Value(quizInfo_->Version);
    record.contentAdditionalFields = "";
    CommonDataCollectionManager::LogRecord(&record);
  }
  // The base class goes last, after the record has read the quiz's state.
  ActivityManager::OnDestroy();
}

void StickerQuizShapeReManager::OnLeaving() { SoundManager::AllStop(); }

}  // namespace StickerQuiz
