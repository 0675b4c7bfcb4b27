#include "activities/stem/cake_addition/AdditionActivityManager.h"

#include <algorithm>

#include "activities/common/SceneKit.h"
#include "activities/stem/addition_states/CakePictures.h"
#include "engine/debug/Debug.h"
#include "engine/extensions/EngineExtension.h"
#include "engine/popups/LoadingPopup.h"
#include "engine/sound/SoundManager.h"
#include "lessons/state/LessonRoot.h"
#include "platform/runtime/Random.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Runtime.h"
#include "platform/ui/Canvas.h"
#include "records/collection/CommonDataCollectionManager.h"

using Lessons::LessonRoot;
using Lessons::SequenceManager;

namespace Addition {

namespace Kit = Activities::SceneKit;

namespace {
constexpr float kBig = 1.0f, kSmall = 0.7f;

void SetAlpha(Engine::Graphic* g, float a) {
  if (!g) return;
  auto c = g->color();
  c.a = a;
  g->SetColor(c);
}
}  // namespace

void AdditionActivityCake::SizeAniamtion(bool toBig, bool withTouchState) {
  big = toBig;
  float s = toBig ? kBig : kSmall;
  transform()->SetLocalScale({s, s, 1});
  if (withTouchState) canTouch = toBig;
}

Engine::Routine AdditionActivityCake::Affordance() {
  auto* m = AdditionActivityManager::Instance();
  if (!m || CalcIndex != m->currentCalcIndex || m->InReview || !m->IsPassedTuto) co_return;
  SizeAniamtion(false, false);
  co_await Engine::WaitForSeconds(0.6f);
  SizeAniamtion(true, false);
}

void AdditionActivityCake::OnPointerClick(Engine::PointerEventData&) {
  auto* m = AdditionActivityManager::Instance();
  if (!m || !canTouch || CalcIndex != m->currentCalcIndex || m->IsTouched) return;
  m->fTime = 0;
  m->CountingCake(this);
}

void AdditionActivityManager::Awake() {
  RegisterInstance();
  TakeExercise();
  if (backButton) {
    Engine::Ref<AdditionActivityManager> self = this;
    backButton->onClick.AddListener([self] {
      if (self) self->BackButtonEvent();
    });
  }
}

bool AdditionActivityManager::CheckRow() {
  const auto& r = *quizInfo;
  RowChecks need;
  const auto& sums = r.NumberAnswer;
  need(sums.size() >= 2, "two sums");
  need(sums.size() >= 2 && sums[0] >= 11 && sums[1] >= 11, "both sums 11 or more");
  need(r.CupcakeColor.size() >= 4, "two cupcake colour pairs");
  int largest = sums.size() >= 2 ? std::max(sums[0], sums[1]) : 0;
  need(static_cast<int>(r.NumberSound.size()) >= largest, "a number sound up to the largest sum");
  need(r.MathAudio.size() >= 2, "two math sounds");
  need(r.SoundEffect.size() >= 2, "two sound effects");
  need.FrameColumns(r.IntroSentence.value_or(""), r.IntroSentenceAudio.value_or(""), r.OutroSentence,
                    r.OutroSentenceAudio);
  need(!cakePrefabs.empty(), "the scene's cupcakes");
  return Accept(need);
}

void AdditionActivityManager::LoadGameData() {
  const auto& r = *quizInfo;
  int pairs = static_cast<int>(r.CupcakeColor.size() / 2);
  int previous = -1;
  for (size_t i = 0; i < activityData.size(); ++i) {
    auto& q = activityData[i];
    q.answer = r.NumberAnswer[i];
    int t = Engine::Random::Range(10, q.answer);
    q.counts = Engine::Random::Range(0, 2) == 0 ? std::array<int, 2>{t, q.answer - t}
                                                : std::array<int, 2>{q.answer - t, t};
    // The second question's pair is drawn among the others, so it always differs.
    int pair = previous < 0 ? Engine::Random::Range(0, pairs) : Engine::Random::Range(0, pairs - 1);
    if (previous >= 0 && pair >= previous) ++pair;
    auto d = static_cast<size_t>(pair * 2);
    q.samplePrefabs = Engine::Random::Range(0, 2) == 0
                          ? std::array<std::string, 2>{r.CupcakeColor[d], r.CupcakeColor[d + 1]}
                          : std::array<std::string, 2>{r.CupcakeColor[d + 1], r.CupcakeColor[d]};
    previous = pair;
  }
  if (Engine::Random::Range(0, 2) == 1) std::swap(activityData[0], activityData[1]);
}

bool AdditionActivityManager::HasSceneParts() const {
  if (!Engine::FindObjectOfType<Engine::Canvas>()) {
    Debug::LogWarning("No canvas in this scene pz check");
    return false;
  }
  bool equation = true;
  for (const auto& q : questions) equation = equation && q.number;
  if (!gameCountText || !backButton || !equation || !samples) {
    Debug::LogWarning("Something not exit");
    return false;
  }
  return true;
}

void AdditionActivityManager::Start() {
  // Without its parts the activity cannot be played: it leaves its scene.
  if (!HasSceneParts()) return BackButtonEvent();
  IsTouched = true;
  Engine::Ref<AdditionActivityManager> self = this;
  // The row is read and the questions drawn under the loading overlay.
  LoadingPopup::Show([self] {
    if (!self) return LoadingPopup::Hide();
    self->quizInfo = self->ReadRow<Orvane::MasterTableZentri2StemAdditionQuiz>();
    bool playable = self->quizInfo && self->CheckRow();
    if (playable) self->LoadGameData();
    LoadingPopup::Hide();
    if (playable) self->SetUpFrame();
  });
}

void AdditionActivityManager::SetUpFrame() {
  const auto& r = *quizInfo;
  for (size_t i = 0; i < questions.size(); ++i)
    SetQuestionState(static_cast<int>(i), QuestionState::Inactive_direct);
  Engine::Ref<AdditionActivityManager> self = this;
  StartSequence(SequenceManager::CharacterIndex::kivo, r.IntroSentence.value_or(""), r.OutroSentence,
                r.IntroSentenceAudio.value_or(""), r.OutroSentenceAudio, [self] {
                  if (!self) return;
                  self->StartRoutine(self->SetGameStart());
                  EngineExtension::PlaySound(self->quizInfo->Bgm.value_or(""), activitySoundPath, true, 2);
                });
}

void AdditionActivityManager::OnDestroy() {
  SoundManager::AllStop();
  ActivityManager::OnDestroy();
}

void AdditionActivityManager::BackButtonEvent() {
  Debug::Log("Click BackButton");
  SoundManager::AllStop();
  CommonDataCollectionManager::UnitClose(CommonDataCollectionManager::ButtonType::back);
  // The root object starts one scene change however often this is pressed.
  LessonRoot::BeforeSceneChange();
}

void AdditionActivityManager::Update() {
  if (IsTouched || InReview || !IsPassedTuto) return;
  fTime += Engine::Time::deltaTime();
  if (fTime < fAffordanceTime) return;
  fTime = 0;
  for (auto& cake : cakes)
    if (cake) cake->StartRoutine(cake->Affordance());
}

void AdditionActivityManager::InitializeSamples() {
  for (auto& cake : cakes)
    if (cake) Engine::Destroy(cake->gameObject());
  cakes.clear();
  const auto& q = Current();
  for (int k = 0; k < 2; ++k) {
    auto found = std::find_if(cakePrefabs.begin(), cakePrefabs.end(), [&](const CakeTemplate& t) {
      return t.name == q.samplePrefabs[static_cast<size_t>(k)];
    });
    const auto& tpl = found == cakePrefabs.end() ? cakePrefabs.front() : *found;
    for (int n = 0; n < q.counts[static_cast<size_t>(k)]; ++n) {
      int at = static_cast<int>(cakes.size());
      auto* cup = Kit::Image(
          tpl.name, samples.Get(),
          {-440.0f + 80.0f * static_cast<float>(at % 12), 60.0f - 110.0f * static_cast<float>(at / 12)},
          {64, 64});
      if (!cupSprite_) cupSprite_ = AdditionStates::CakeCupSprite();
      if (!creamSprite_) creamSprite_ = AdditionStates::CakeCreamSprite();
      cup->SetSprite(cupSprite_);
      cup->SetColor(tpl.cup);
      auto* cream = Kit::Image("cream", cup->transform(), {0, 30}, {56, 28});
      cream->SetSprite(creamSprite_);
      cream->raycastTarget = false;
      cream->SetEnabled(false);
      auto* cake = cup->gameObject()->AddComponent<AdditionActivityCake>();
      cake->cream = cream;
      cake->CalcIndex = k;
      cake->SizeAniamtion(false, true);
      cakes.emplace_back(cake);
    }
  }
}

void AdditionActivityManager::ReSizeSamplesForCalcIndex(bool all, int forceIndex) {
  int step = forceIndex;
  if (forceIndex == -1) {
    step = currentCalcIndex;
    if (step >= 2) return;
  }
  const auto& counts = Current().counts;
  for (size_t i = 0; i < cakes.size(); ++i) {
    int at = static_cast<int>(i);
    bool selected = all || step >= 2 || (step == 0 ? at < counts[0] : at >= counts[0]);
    if (cakes[i]) cakes[i]->SizeAniamtion(selected, true);
  }
}

void AdditionActivityManager::AllSizeDown() {
  for (auto& cake : cakes)
    if (cake) cake->SizeAniamtion(false, true);
}

void AdditionActivityManager::ShowSamples(bool show) {
  if (samplesAnim) samplesAnim->SetTrigger(show ? "show" : "hide");
  samples->gameObject()->SetActive(show);
  PlayEffectSound(ActivityEffectSound::Move_tray);
}

void AdditionActivityManager::SetQuestionState(int box, QuestionState state) {
  auto& q = questions[static_cast<size_t>(box)];
  q.Active = false;
  if (state == QuestionState::None) return;
  switch (state) {
    case QuestionState::Inactive_direct:
      SetAlpha(q.number.Get(), 0);
      SetAlpha(q.outline.Get(), 0);
      break;
    case QuestionState::Active:
      SetAlpha(q.number.Get(), 0);
      q.Active = true;
      break;
    case QuestionState::ShowNumber:
      if (q.number) {
        q.number->SetText(std::to_string(q.answer));
        SetAlpha(q.number.Get(), 1);
      }
      ShowText(std::to_string(q.answer));
      break;
    default:
      break;
  }
  q.currentState = state;
}

void AdditionActivityManager::PlayNumberSound(int number) {
  const auto& list = quizInfo->NumberSound;
  if (number <= 0 || number > static_cast<int>(list.size())) return;
  const auto& sound = list[static_cast<size_t>(number - 1)];
  ReportAudio(sound);
  EngineExtension::PlayOneShotSound(sound, activitySoundPath, 0);
}

void AdditionActivityManager::PlayCurrentNumberSound() { PlayNumberSound(Counting); }

void AdditionActivityManager::PlayEffectSound(ActivityEffectSound type) {
  const auto& r = *quizInfo;
  if (type == ActivityEffectSound::Plus || type == ActivityEffectSound::Equals) {
    const auto& sound = r.MathAudio[type == ActivityEffectSound::Plus ? 0 : 1];
    ReportAudio(sound);
    EngineExtension::PlayOneShotSound(sound, activitySoundPath, 0);
    return;
  }
  auto i = static_cast<size_t>(type);
  if (i < r.SoundEffect.size()) EngineExtension::PlayOneShotSound(r.SoundEffect[i], activitySoundPath, 1);
}

void AdditionActivityManager::OutlineEffectForMath(int count) {
  if (count == 0) {
    if (plusOutline) plusOutline->SetEnabled(false);
    if (equalsOutline) equalsOutline->SetEnabled(false);
  } else if (count == 1) {
    if (plusOutline) plusOutline->SetEnabled(true);
    PlayEffectSound(ActivityEffectSound::Plus);
  } else if (count == 2) {
    if (equalsOutline) equalsOutline->SetEnabled(true);
    PlayEffectSound(ActivityEffectSound::Equals);
  }
}

void AdditionActivityManager::OutlineEffectForNumber(int count) {
  if (count < 0 || count > 2) return;
  auto& q = questions[static_cast<size_t>(count)];
  PlayNumberSound(q.answer);
  SetQuestionState(count, QuestionState::ShowNumber);
  SetAlpha(q.outline.Get(), 1);
}

Engine::Routine AdditionActivityManager::SetGameStart() {
  const auto& q = Current();
  currentCalcIndex = 0;
  questions[0].answer = q.counts[0];
  questions[1].answer = q.counts[1];
  questions[2].answer = q.answer;
  for (int i = 0; i < 3; ++i) SetQuestionState(i, QuestionState::Inactive_direct);
  OutlineEffectForMath(0);
  InitializeSamples();
  co_await Engine::WaitForSeconds(0.2f);
  gameCountText->SetText(std::to_string(CurrentGameCount + 1) + "/" + std::to_string(AllGameCount));
  co_await Engine::WaitForSeconds(0.5f);
  ShowSamples(true);
  co_await Engine::WaitForSeconds(1.5f);
  ReSizeSamplesForCalcIndex(false, -1);
  PlayNumberSound(q.counts[0]);
  if (IsPassedTuto) {
    co_await Engine::WaitForSeconds(1);
  } else {
    co_await Engine::WaitForSeconds(1);
    if (tuto) tuto->SetTrigger("tuto");
    co_await Engine::WaitForSeconds(2);
    IsPassedTuto = true;
  }
  fTime = 0;
  IsTouched = false;
}

void AdditionActivityManager::CountingCake(AdditionActivityCake* cake) {
  if (IsTouched || !IsPassedTuto) return;
  const auto& q = Current();
  ++Counting;
  LogRecord(
      AdditionActivityDataCollection{Counting, {q.counts[0], q.counts[1], q.answer}, CurrentGameCount + 1});
  bool last = Counting >= q.counts[static_cast<size_t>(currentCalcIndex)];
  if (cake->cream) cake->cream->SetEnabled(true);
  cake->canTouch = false;
  if (!last) {
    PlayCurrentNumberSound();
    return;
  }
  IsTouched = true;
  StartRoutine(SetGameRight());
  if (!hasPickFx) {
    Debug::Log("No effect on cake");
    return;
  }
  Kit::Effect("PickFx", cake->transform())->Play();
  PlayEffectSound(ActivityEffectSound::Correct);
}

Engine::Routine AdditionActivityManager::SetGameRight() {
  IsTouched = true;
  co_await Engine::WaitForSeconds(1);
  SetQuestionState(currentCalcIndex, QuestionState::ShowNumber);
  ++currentCalcIndex;
  if (currentCalcIndex < 2) {
    Engine::Ref<AdditionActivityManager> self = this;
    StartRoutine([](Engine::Ref<AdditionActivityManager> m) -> Engine::Routine {
      co_await Engine::WaitForSeconds(1);
      if (m && m->currentCalcIndex < 3) m->SetQuestionState(m->currentCalcIndex, QuestionState::Active);
    }(self));
  } else {
    InReview = true;
  }
  PlayCurrentNumberSound();
  co_await Engine::WaitForSeconds(1.5f);
  if (InReview) {
    Counting = 0;
    fTime = 0;
    StartRoutine(SetGameView());
    co_return;
  }
  AllSizeDown();
  co_await Engine::WaitForSeconds(1);
  PlayNumberSound(Current().counts[static_cast<size_t>(currentCalcIndex)]);
  ReSizeSamplesForCalcIndex(false, -1);
  IsTouched = false;
  Counting = 0;
  fTime = 0;
}

Engine::Routine AdditionActivityManager::SetGameView() {
  co_await Engine::WaitForSeconds(0.5f);
  for (int i = 0; i < 3; ++i) {
    AllSizeDown();
    OutlineEffectForMath(i);
    co_await Engine::WaitForSeconds(0.8f);
    OutlineEffectForNumber(i);
    ReSizeSamplesForCalcIndex(false, i);
    co_await Engine::WaitForSeconds(1);
  }
  co_await Engine::WaitForSeconds(2);
  InReview = false;
  fTime = 0;
  StartRoutine(SetGameNext());
}

Engine::Routine AdditionActivityManager::SetGameNext() {
  ++CurrentGameCount;
  if (CurrentGameCount < AllGameCount) {
    ShowSamples(false);
    for (int i = 0; i < 3; ++i) SetQuestionState(i, QuestionState::Inactive_direct);
    OutlineEffectForMath(0);
    currentCalcIndex = 0;
    co_await Engine::WaitForSeconds(1.5f);
    StartRoutine(SetGameStart());
    co_return;
  }
  CurrentGameCount = AllGameCount - 1;
  finished_ = true;
  FinishWithOutro();
}

}  // namespace Addition
