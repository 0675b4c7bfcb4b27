#include "activities/stem/addition_quiz/AdditionQuizRenewalManager.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <numeric>

#include "activities/stem/addition_states/CakePictures.h"
#include "engine/debug/Debug.h"
#include "engine/extensions/EngineExtension.h"
#include "engine/resources/Resources.h"
#include "engine/sound/SoundManager.h"
#include "lessons/frame/SequenceManager.h"
#include "lessons/state/LessonRoot.h"
#include "lessons/widgets/ExerciseTutorial.h"
#include "platform/anim/TweenShortcuts.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Random.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Runtime.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/ScreenPoint.h"
#include "records/collection/CommonDataCollectionManager.h"

namespace Addition {

namespace {

constexpr const char* kName = "AdditionQuizRenewalManager";
constexpr float kBig = 1.0f, kSmall = 0.75f;

void SetAlpha(Engine::Graphic* g, float a) {
  if (!g) return;
  auto c = g->color();
  c.a = a;
  g->SetColor(c);
}

void Fade(Engine::Graphic* g, float alpha, float seconds) {
  if (!g) return;
  Engine::Tweens::Kill(g);
  Engine::TweenFade(g, alpha, seconds);
}

void Trigger(Engine::Animator* animator, const char* name) {
  if (animator) animator->SetTrigger(name);
}

// A permutation of 0..n-1 mixed by n random swaps of two positions.
std::vector<int> Mixed(int n) {
  std::vector<int> order(static_cast<size_t>(n));
  std::iota(order.begin(), order.end(), 0);
  for (int i = 0; i < n; ++i) {
    int a = Engine::Random::Range(0, n), b = Engine::Random::Range(0, n);
    if (a != b) std::swap(order[static_cast<size_t>(a)], order[static_cast<size_t>(b)]);
  }
  return order;
}

bool ChannelBusy(int index) {
  auto* source = SoundManager::FindAudioSource(index);
  return !source || source->isPlaying();
}

}  // namespace

// ---- a box of the sum ----

void AdditionQuizQuestion::Initialize() {
  auto child = [this](const char* name) -> Engine::Transform* { return transform()->Find(name); };
  if (auto* t = child("mark")) mark = t->GetComponent<Engine::Text>();
  if (auto* t = child("number")) number = t->GetComponent<Engine::Text>();
  if (auto* t = child("light")) light = t->GetComponent<Engine::Image>();
  fx = GetComponentInChildren<Engine::ParticleSystem>(true);
  if (!mark) Debug::LogError("Not Found mark in AdditionQuizQuestion.");
  if (!number) Debug::LogError("Not Found number in AdditionQuizQuestion.");
  if (!light) Debug::LogError("Not Found light in AdditionQuizQuestion.");
  const auto& name = gameObject()->name();
  auto underscore = name.rfind('_');
  if (underscore != std::string::npos) index = std::atoi(name.c_str() + underscore + 1);
  if (number) number->SetEnabled(true);
}

void AdditionQuizQuestion::SetAnswer(int value) {
  answer_ = value;
  if (number) number->SetText(std::to_string(value));
}

void AdditionQuizQuestion::ShowMark(bool show) {
  if (mark) mark->gameObject()->SetActive(show);
}

void AdditionQuizQuestion::ShowOutline(bool show, bool direct) {
  if (!light) return;
  if (direct) {
    Engine::Tweens::Kill(light.Get());
    SetAlpha(light.Get(), show ? 1.0f : 0.0f);
  } else {
    Fade(light.Get(), show ? 1.0f : 0.0f, 0.5f);
  }
}

void AdditionQuizQuestion::SetQuestionState(QuestionState state) {
  Active = false;
  switch (state) {
    case QuestionState::None:
      return;
    case QuestionState::Inactive:
      Fade(number.Get(), 0, 1.5f);
      ShowOutline(false, true);
      break;
    case QuestionState::Active:
      gameObject()->SetActive(true);
      ShowMark(true);
      Fade(number.Get(), 0, 0.5f);
      Active = true;
      break;
    case QuestionState::ShowNumber:
      ShowMark(false);
      if (number) {
        number->SetEnabled(true);
        number->SetText(std::to_string(answer_));
        Fade(number.Get(), 1, 0.1f);
      }
      CommonDataCollectionManager::TextDisplayed(std::to_string(answer_));
      if (fx) fx->Play();
      break;
    default:
      break;
  }
  currentState = state;
}

void AdditionQuizQuestion::OnDestroy() {
  if (number) Engine::Tweens::Kill(number.Get());
  if (light) Engine::Tweens::Kill(light.Get());
}

// ---- the sum ----

void AdditionQuizQuestionPanel::Collect() {
  collected_ = true;
  for (int i = 0; i < QuestionStep; ++i) {
    if (auto* t = transform()->Find(Engine::Format("back_{0}", i))) {
      auto* q = t->GetComponent<AdditionQuizQuestion>();
      if (!q) q = t->gameObject()->AddComponent<AdditionQuizQuestion>();
      q->Initialize();
      questionObjests.emplace_back(q);
    }
    auto* blank = transform()->Find(Engine::Format("blank_{0}", i));
    if (!blank) Debug::LogErrorFormat("No QuestionPanel BlankObjects index = {0}", i);
    blankObjs.emplace_back(blank ? blank->gameObject() : nullptr);
  }
  auto outline = [this](const char* name) -> Engine::Graphic* {
    auto* t = transform()->Find(name);
    auto* ring = t ? t->Find("Outline") : nullptr;
    return ring ? ring->GetComponent<Engine::Graphic>() : nullptr;
  };
  plusOutline = outline("Plus");
  equalsOutline = outline("Equal");
  if (!plusOutline) Debug::LogError("Not Found plusOutline in AdditionQuizQuestionPanel.");
  if (!equalsOutline) Debug::LogError("Not Found equalsOutline in AdditionQuizQuestionPanel.");
}

void AdditionQuizQuestionPanel::InitializeQuestionData(const std::array<int, 3>& numbers) {
  questionData = numbers;
  if (!collected_) Collect();
  ResetValues();
  for (size_t i = 0; i < questionObjests.size() && i < numbers.size(); ++i)
    if (questionObjests[i]) questionObjests[i]->SetAnswer(numbers[i]);
}

void AdditionQuizQuestionPanel::ResetValues() {
  currentCalcIndex = 0;
  for (auto& q : questionObjests)
    if (q) q->SetQuestionState(QuestionState::Inactive);
  if (plusOutline) plusOutline->SetEnabled(false);
  if (equalsOutline) equalsOutline->SetEnabled(false);
}

Engine::Routine AdditionQuizQuestionPanel::ShowCurrentQuestion(float wait) {
  if (currentCalcIndex > 2) co_return;
  co_await Engine::WaitForSeconds(wait);
  auto i = static_cast<size_t>(currentCalcIndex);
  if (i > 2) co_return;
  if (i < questionObjests.size() && questionObjests[i])
    questionObjests[i]->SetQuestionState(QuestionState::Active);
  if (i < blankObjs.size() && blankObjs[i]) blankObjs[i]->SetActive(false);
}

void AdditionQuizQuestionPanel::ShowCurrentAnswer() {
  auto i = static_cast<size_t>(currentCalcIndex);
  if (i < questionObjests.size() && questionObjests[i])
    questionObjests[i]->SetQuestionState(QuestionState::ShowNumber);
  ++currentCalcIndex;
  if (currentCalcIndex < 3)
    StartRoutine(ShowCurrentQuestion(1));
  else if (auto* m = AdditionQuizRenewalManager::Instance())
    m->InReview = true;
}

void AdditionQuizQuestionPanel::HideQuestionObj() {
  for (auto& q : questionObjests)
    if (q) q->gameObject()->SetActive(false);
  for (auto& b : blankObjs)
    if (b) b->SetActive(true);
}

void AdditionQuizQuestionPanel::ShowCurrentMark(bool show) {
  auto i = static_cast<size_t>(currentCalcIndex);
  if (i < questionObjests.size() && questionObjests[i]) questionObjests[i]->ShowMark(show);
}

void AdditionQuizQuestionPanel::OutlineEffectForMath(int step) {
  auto* m = AdditionQuizRenewalManager::Instance();
  if (step == 0) {
    if (plusOutline) plusOutline->SetEnabled(false);
    if (equalsOutline) equalsOutline->SetEnabled(false);
  } else if (step == 1) {
    if (plusOutline) plusOutline->SetEnabled(true);
    if (m) m->PlayEffectSound(QuizEffectSound::Plus, true);
  } else if (step == 2) {
    if (equalsOutline) equalsOutline->SetEnabled(true);
    if (m) m->PlayEffectSound(QuizEffectSound::Equals, true);
  }
}

void AdditionQuizQuestionPanel::OutlineEffectForNumber(int step) {
  if (step < 0 || step > 2) return;
  if (auto* m = AdditionQuizRenewalManager::Instance())
    m->PlayNumberSound(questionData[static_cast<size_t>(step)], true);
  auto i = static_cast<size_t>(step);
  if (i < questionObjests.size() && questionObjests[i]) questionObjests[i]->ShowOutline(true, false);
}

// ---- a number choice ----

void AdditionQuizNumber::Initialize() {
  if (!numText) numText = GetComponentInChildren<Engine::Text>(true);
  if (!animator) animator = GetComponent<Engine::Animator>();
  rt = dynamic_cast<Engine::RectTransform*>(transform());
  originPos = transform()->localPosition();
  piece = GetComponent<Activities::DragPiece>();
  if (!piece) piece = gameObject()->AddComponent<Activities::DragPiece>();
  piece->settings.returnHomeOnTap = false;
  piece->SetHome();
  // The first box that is asked now.
  piece->dropTest = [](Engine::GameObject* hit) {
    auto* slot = hit ? hit->GetComponent<AdditionQuizQuestion>() : nullptr;
    return slot && slot->Active;
  };
  piece->mayPress = [](const Activities::DragPiece&) {
    auto* m = AdditionQuizRenewalManager::Instance();
    return m && !m->IsTouched;
  };
  Engine::Ref<AdditionQuizNumber> self = this;
  piece->onPress = [self](Activities::DragPiece&) {
    if (self) self->OnPress();
  };
  piece->onBeginDrag = [self](Activities::DragPiece&) {
    if (self) self->OnBeginDrag();
  };
  piece->onFollow = [self](Activities::DragPiece&) {
    if (self) self->OnFollow();
  };
  piece->onTap = [self](Activities::DragPiece&) {
    if (self) self->OnTap();
  };
  piece->onDrop = [self](Activities::DragPiece&, Engine::GameObject*,
                         const std::vector<Engine::RaycastResult>& hits) {
    if (self) self->OnDrop(hits);
  };
}

void AdditionQuizNumber::SetExpampleData(int value, bool isRight) {
  answer = value;
  isAnswer = isRight;
  if (numText) {
    numText->SetText(std::to_string(value));
    numText->SetEnabled(true);
  }
  if (piece) piece->ReturnHome();
  transform()->SetLocalPosition(originPos);
  isReturn = true;
}

void AdditionQuizNumber::PlayAffordance() { Trigger(animator.Get(), "affordance"); }

void AdditionQuizNumber::OnPress() {
  // A glide back halts where the number is.
  isReturn = true;
}

void AdditionQuizNumber::OnBeginDrag() {
  auto* m = AdditionQuizRenewalManager::Instance();
  if (!m) return;
  ExerciseTutorial::OnTouch();
  m->PlayEffectSound(QuizEffectSound::Pick_Number, true);
  if (auto* line = m->LineData()) line->StartDataCollection();
}

void AdditionQuizNumber::OnFollow() {
  auto* m = AdditionQuizRenewalManager::Instance();
  if (!m) return;
  bool onSlot = false;
  if (auto at = Engine::ScreenPointOf(gameObject()))
    for (const auto& hit : m->RaycastUI(*at)) {
      auto* slot = hit.gameObject ? hit.gameObject->GetComponent<AdditionQuizQuestion>() : nullptr;
      if (slot && slot->Active) {
        onSlot = true;
        break;
      }
    }
  if (auto* panel = m->Question()) panel->ShowCurrentMark(!onSlot);
  ExerciseTutorial::OnTouch();
}

void AdditionQuizNumber::OnTap() {
  if ((transform()->localPosition() - originPos).magnitude() > 0.5f) {
    isReturn = false;  // a tap on a gliding number lets it glide on
    return;
  }
  auto* m = AdditionQuizRenewalManager::Instance();
  if (!m) return;
  ExerciseTutorial::OnTouch();
  m->PlayNumberSound(answer, false);
}

void AdditionQuizNumber::OnDrop(const std::vector<Engine::RaycastResult>& hits) {
  auto* m = AdditionQuizRenewalManager::Instance();
  if (!m) return;
  isReturn = false;
  ExerciseTutorial::OnTouch();
  m->JudgeDrop(*this, hits);
}

void AdditionQuizNumber::Update() {
  if (isReturn) return;
  auto at = transform()->localPosition();
  float k = std::clamp(5.0f * Engine::Time::deltaTime(), 0.0f, 1.0f);
  if (at != originPos) transform()->SetLocalPosition(at + (originPos - at) * k);
  if (transform()->localPosition() == originPos) {
    isReturn = true;
    // Back in its place among the choices.
    if (piece) piece->ReturnHome();
  }
}

// ---- the choices ----

void AdditionQuizNumberPanel::InitializeNumberPanel(const std::array<int, 3>& targets) {
  if (!collected_) {
    collected_ = true;
    for (int i = 0; i < transform()->childCount(); ++i) {
      auto* holder = transform()->GetChild(i);
      if (holder->childCount() == 0) continue;
      auto* first = holder->GetChild(0);
      auto* number = first->GetComponent<AdditionQuizNumber>();
      if (!number) continue;
      number->Initialize();
      numbers.emplace_back(number);
    }
  }
  sampleShowCount = 0;
  sampleAllCount = 3;
  questionSamples = targets;
}

void AdditionQuizNumberPanel::ShowNextNumberPanel(bool show, float wait) {
  if (sampleShowCount >= sampleAllCount) {
    Debug::Log("Next");
    sampleShowCount = 0;
    return;
  }
  int target = questionSamples[static_cast<size_t>(sampleShowCount)];
  int choices = static_cast<int>(numbers.size());
  tempExamples = {target};
  // Nine distractors at most exist below 10; more choices than values cannot be filled.
  int lo = target < 10 ? 1 : 10, hi = target < 10 ? 10 : 21;
  int room = hi - lo + (target >= lo && target < hi ? 0 : 1);
  while (static_cast<int>(tempExamples.size()) < std::min(choices, room)) {
    int d = Engine::Random::Range(lo, hi);
    if (std::find(tempExamples.begin(), tempExamples.end(), d) == tempExamples.end())
      tempExamples.push_back(d);
  }
  auto order = Mixed(choices);
  for (size_t k = 0; k < numbers.size(); ++k) {
    auto& number = numbers[static_cast<size_t>(order[k])];
    if (!number) continue;
    if (k < tempExamples.size()) {
      number->SetExpampleData(tempExamples[k], tempExamples[k] == target);
    } else {
      number->SetExpampleData(0, false);
      if (number->numText) number->numText->SetEnabled(false);
    }
  }
  if (show) StartRoutine(ShowPanel(true, wait));
  ++sampleShowCount;
}

Engine::Routine AdditionQuizNumberPanel::ShowPanel(bool show, float wait) {
  if (wait > 0) co_await Engine::WaitForSeconds(wait);
  if (show) {
    if (auto* m = AdditionQuizRenewalManager::Instance())
      m->PlayEffectSound(QuizEffectSound::Show_Panel, true);
    Trigger(animator.Get(), "show");
  } else {
    Trigger(animator.Get(), "hide");
  }
  if (group) {
    Engine::Tweens::Kill(group.Get());
    Engine::TweenFade(group.Get(), show ? 1.0f : 0.0f, 0.3f);
  }
}

void AdditionQuizNumberPanel::PlayAffordanceAllNumber() {
  auto* m = AdditionQuizRenewalManager::Instance();
  if (ExerciseTutorial::IsCleared()) {
    if (affordancePrompts.Next() && m) CommonDataCollectionManager::AudioPlayed(m->InstructionAudioPath);
  } else if (m) {
    m->PlayTutorialSound();
  }
  for (auto& number : numbers)
    if (number) number->PlayAffordance();
  ExerciseTutorial::ResetTimer();
}

// ---- the tray ----

void AdditionQuizSamples::Awake() {
  for (int i = transform()->childCount() - 1; i >= 0; --i)
    Engine::Destroy(transform()->GetChild(i)->gameObject());
  if (!AdditionQuizRenewalManager::Instance() && !Engine::FindObjectOfType<AdditionQuizRenewalManager>())
    Debug::LogError("Not Found manager in AdditionQuizSamples.");
  if (!animator) animator = GetComponent<Engine::Animator>();
  if (!animator) Debug::LogError("Not Found animator in AdditionQuizSamples.");
}

void AdditionQuizSamples::InitializeSamples(const std::array<int, 3>& numbers,
                                            const std::array<std::string, 2>& names) {
  for (auto& cake : cakes)
    if (cake) Engine::Destroy(cake->gameObject());
  cakes.clear();
  cakeCounts = numbers;
  int total = numbers[0] + numbers[1];
  int perRow = std::max(1, std::min(10, total));
  for (int g = 0; g < 2; ++g) {
    const auto& name = names[static_cast<size_t>(g)];
    auto found = std::find_if(cakeSprites.begin(), cakeSprites.end(),
                              [&](const CakeSprite& s) { return s.name == name; });
    if (found == cakeSprites.end()) Debug::LogError("No cake sprite");
    for (int n = 0; n < numbers[static_cast<size_t>(g)]; ++n) {
      int at = static_cast<int>(cakes.size());
      auto* object = Engine::GameObject::Create(Engine::Format("cake_{0}", at), transform());
      auto* rect = object->AddComponent<Engine::RectTransform>();
      rect->SetSizeDelta({70, 70});
      float x = (static_cast<float>(at % perRow) - static_cast<float>(perRow - 1) / 2) * 84.0f;
      rect->SetAnchoredPosition({x, 45.0f - 95.0f * static_cast<float>(at / perRow)});
      object->transform()->SetLocalScale({1, 1, 1});
      // A cup of the group's colour under a white cream top.
      auto* image = object->AddComponent<Engine::Image>();
      image->raycastTarget = false;
      if (!cupSprite_) cupSprite_ = AdditionStates::CakeCupSprite();
      image->SetSprite(cupSprite_);
      image->SetColor(found != cakeSprites.end() ? found->color : Engine::Color{1, 1, 1, 0});
      if (found != cakeSprites.end()) {
        auto* creamObject = Engine::GameObject::Create("cream", object->transform());
        auto* creamRect = creamObject->AddComponent<Engine::RectTransform>();
        creamRect->SetSizeDelta({62, 26});
        creamRect->SetAnchoredPosition({0, 30});
        auto* cream = creamObject->AddComponent<Engine::Image>();
        if (!creamSprite_) creamSprite_ = AdditionStates::CakeCreamSprite();
        cream->SetSprite(creamSprite_);
        cream->raycastTarget = false;
      }
      cakes.emplace_back(image);
      SetBig(cakes.size() - 1, false);
    }
  }
}

void AdditionQuizSamples::SetBig(size_t cake, bool on) {
  if (cake >= cakes.size() || !cakes[cake]) return;
  float s = on ? kBig : kSmall;
  Engine::Tweens::Kill(cakes[cake]->transform());
  Engine::TweenScale(cakes[cake]->transform(), s, 0.25f);
}

Engine::Routine AdditionQuizSamples::ShowSamples(bool show, float wait) {
  if (wait > 0) co_await Engine::WaitForSeconds(wait);
  Trigger(animator.Get(), show ? "show" : "hide");
  if (group) {
    Engine::Tweens::Kill(group.Get());
    Engine::TweenFade(group.Get(), show ? 1.0f : 0.0f, 0.5f);
  }
  if (auto* m = AdditionQuizRenewalManager::Instance()) m->PlayEffectSound(QuizEffectSound::Move_tray, true);
}

void AdditionQuizSamples::AllSizeDown() {
  for (size_t i = 0; i < cakes.size(); ++i) SetBig(i, false);
}

void AdditionQuizSamples::ReSizeSamplesForCalcIndex(bool all, int step) {
  auto* m = AdditionQuizRenewalManager::Instance();
  if (step == -1) {
    step = m ? m->CurrentCalcIndex() : 0;
    if (step >= 3) return;
  }
  bool any = false;
  for (size_t i = 0; i < cakes.size(); ++i) {
    int at = static_cast<int>(i);
    bool selected = all || step == 2 || (step == 0 && at < cakeCounts[0]) ||
                    (step == 1 && at >= cakeCounts[0] && at < cakeCounts[0] + cakeCounts[1]);
    SetBig(i, selected);
    any = any || selected;
  }
  if (any && m && !m->InReview) m->PlayEffectSound(QuizEffectSound::Cupcake_Sizeup, true);
}

// ---- the quiz ----

void AdditionQuizRenewalManager::Awake() {
  RegisterInstance();
  TakeExercise();
  samples_ = Engine::FindObjectOfType<AdditionQuizSamples>(true);
  question_ = Engine::FindObjectOfType<AdditionQuizQuestionPanel>(true);
  quizNumber_ = Engine::FindObjectOfType<AdditionQuizNumberPanel>(true);
  info = ReadRow<Orvane::MasterTableZentri2StemAdditionQuiz>();
  lineData_ = GetComponent<LineDataCollection>();
  if (!lineData_) lineData_ = gameObject()->AddComponent<LineDataCollection>();
  auto missing = [](bool ok, const char* piece) {
    if (!ok) Debug::LogErrorFormat("Not found {0} from {1}.", piece, kName);
    return ok;
  };
  bool found = missing(static_cast<bool>(info), "MasterInfoZentri2StemAdditionQuiz");
  found = missing(static_cast<bool>(samples_), "AdditionQuizSamples") && found;
  found = missing(static_cast<bool>(question_), "AdditionQuizQuestionPanel") && found;
  found = missing(static_cast<bool>(quizNumber_), "AdditionQuizNumberPanel") && found;
  BindBack();
  if (!Require(found, "the scene's tray, sum and number panels") || !info || !CheckRow()) return;
  bgm = ::Resources::Load<Engine::AudioClip>(
      Engine::Format("{0}/{1}", SoundBundleName, info->Bgm.value_or("")));
  if (!bgm) Debug::LogError("Not Found Bgm in AdditionQuizRenewalManager.");
  if (countingUI) countingUI->countLimit = TotalQuizCount;
  IsTouched = true;
  InstructionAudioPath = info->InstSentence.value_or("");
  quizNumber_->gameObject()->SetActive(false);
  question_->gameObject()->SetActive(false);
}

bool AdditionQuizRenewalManager::CheckRow() {
  const auto& r = *info;
  RowChecks need;
  const auto& sums = r.NumberAnswer;
  need(sums.size() >= 2, "a smallest and a largest sum");
  need(sums.size() >= 2 && sums[0] >= 1 && sums[0] <= sums[1], "sums from 1 up");
  need(r.CupcakeColor.size() >= 6, "three cupcake colour pairs");
  need(sums.size() >= 2 && static_cast<int>(r.NumberSound.size()) >= sums[1],
       "a number sound up to the largest sum");
  need(r.MathAudio.size() >= 2, "a plus and an equals sound");
  need(r.SoundEffect.size() >= 6, "six sound effects");
  need.FrameColumns(r.IntroSentence.value_or(""), r.IntroSentenceAudio.value_or(""), r.OutroSentence,
                    r.OutroSentenceAudio);
  return Accept(need);
}

void AdditionQuizRenewalManager::Start() {
  if (refused()) return;
  StartRoutine(Begin());
}

void AdditionQuizRenewalManager::SettingQuiz() {
  const auto& r = *info;
  int low = r.NumberAnswer[0], high = r.NumberAnswer[1];
  std::vector<int> pool;
  for (int n = low; n <= high; ++n) pool.push_back(n);
  while (pool.size() < 3) pool.push_back(Engine::Random::Range(low, high + 1));
  bool drawn = r.Type == "a" || r.Type == "A";
  bool tens = r.Type == "c" || r.Type == "C" || r.Type == "d" || r.Type == "D";
  for (size_t j = 0; j < quizData.size(); ++j) {
    int c;
    if (drawn) {
      auto at = static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(pool.size())));
      c = pool[at];
      pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(at));
    } else {
      c = pool[j];
    }
    int lower = tens && c > 10 ? 10 : 1;
    int a = c > lower ? Engine::Random::Range(lower, c) : lower;
    int b = c - a;
    if (Engine::Random::Range(0, 2) == 1) std::swap(a, b);
    quizData[j].answer = c;
    quizData[j].questionNumbers = {a, b, c};
  }
  int pairs = static_cast<int>(r.CupcakeColor.size() / 2);
  auto order = Mixed(pairs);
  for (size_t j = 0; j < quizData.size(); ++j) {
    auto p = static_cast<size_t>(order[j % order.size()] * 2);
    std::array<std::string, 2> names{r.CupcakeColor[p], r.CupcakeColor[p + 1]};
    if (Engine::Random::Range(0, 2) == 1) std::swap(names[0], names[1]);
    quizData[j].sampleSprites = names;
  }
  Debug::Log("End SettingQuiz.");
}

Engine::Routine AdditionQuizRenewalManager::Begin() {
  Debug::Log("Start SettingQuiz.");
  SettingQuiz();
  co_await Engine::NextFrame();
  const auto& r = *info;
  StartSequence(SequenceManager::CharacterIndex::kivo, r.IntroSentence.value_or(""), r.OutroSentence,
                r.IntroSentenceAudio.value_or(""), r.OutroSentenceAudio, {});
  Engine::Ref<AdditionQuizRenewalManager> self = this;
  Engine::WaitUntil intro([self] { return !self || self->introEnded(); });
  co_await intro;
  Debug::Log("Start GameFlow.");
  if (backButton) backButton->gameObject()->SetActive(true);
  if (countingUI) {
    countingUI->gameObject()->SetActive(true);
    countingUI->PlayGuageCount();
  }
  if (bgm) SoundManager::Play(bgm, true, 1.0f, Bgm);
  if (!ExerciseTutorial::Tutorial()) {
    Debug::Log("Create Tutorial.");
    auto prompt = [self] {
      if (self && self->quizNumber_) self->quizNumber_->PlayAffordanceAllNumber();
    };
    CreateIdleTimer(prompt, prompt, r.InstSentenceAudio.value_or(""), 0, SoundBundleName);
  }
  ExerciseTutorial::ResetTimer();
  StartRoutine(SetGameState(GameState::Start));
}

Engine::Routine AdditionQuizRenewalManager::SetGameState(GameState state) {
  switch (state) {
    case GameState::Start: {
      ExerciseTutorial::Pause();
      const auto& q = Current();
      samples_->InitializeSamples(q.questionNumbers, q.sampleSprites);
      question_->InitializeQuestionData(q.questionNumbers);
      quizNumber_->InitializeNumberPanel(q.questionNumbers);
      co_await Engine::WaitForSeconds(0.2f);
      samples_->StartRoutine(samples_->ShowSamples(true, 0.5f));
      question_->gameObject()->SetActive(true);
      co_await Engine::WaitForSeconds(2);
      question_->StartRoutine(question_->ShowCurrentQuestion(1.5f));
      samples_->ReSizeSamplesForCalcIndex(false, -1);
      co_await Engine::WaitForSeconds(2);
      quizNumber_->gameObject()->SetActive(true);
      quizNumber_->ShowNextNumberPanel(true, 1.5f);
      ExerciseTutorial::ResetTimer();
      ExerciseTutorial::Resume();
      IsTouched = false;
      break;
    }
    case GameState::Right:
      ExerciseTutorial::Pause();
      question_->ShowCurrentAnswer();
      quizNumber_->StartRoutine(quizNumber_->ShowPanel(false, 0));
      co_await Engine::WaitForSeconds(1.2f);
      quizNumber_->ShowNextNumberPanel(true, 0.5f);
      if (InReview) {
        StartRoutine(SetGameState(GameState::View));
        co_return;
      }
      samples_->AllSizeDown();
      co_await Engine::WaitForSeconds(1);
      samples_->ReSizeSamplesForCalcIndex(false, -1);
      ExerciseTutorial::ResetTimer();
      ExerciseTutorial::Resume();
      break;
    case GameState::View:
      if (CurrentCalcIndex() > 2) StartRoutine(PlayReview());
      break;
    case GameState::Next:
      Debug::Log("on next");
      ++currentGameCount;
      if (countingUI) countingUI->Counting(true, {});
      if (currentGameCount > 2) {
        currentGameCount = TotalQuizCount - 1;
        StartRoutine(SetGameState(GameState::End));
        co_return;
      }
      samples_->StartRoutine(samples_->ShowSamples(false, 0));
      question_->ResetValues();
      co_await Engine::WaitForSeconds(1.5f);
      question_->HideQuestionObj();
      StartRoutine(SetGameState(GameState::Start));
      break;
    case GameState::End:
      finished_ = true;
      FinishWithOutro();
      break;
  }
}

Engine::Routine AdditionQuizRenewalManager::PlayReview() {
  co_await Engine::WaitForSeconds(0.5f);
  for (int i = 0; i < 3; ++i) {
    samples_->AllSizeDown();
    question_->OutlineEffectForMath(i);
    co_await Engine::WaitForSeconds(0.8f);
    question_->OutlineEffectForNumber(i);
    samples_->ReSizeSamplesForCalcIndex(false, i);
    co_await Engine::WaitForSeconds(1);
  }
  co_await Engine::WaitForSeconds(2);
  if (recordButton) {
    const auto& sounds = info->NumberSound;
    auto c = static_cast<size_t>(Current().answer);
    std::string text;
    if (c >= 1 && c <= sounds.size()) {
      // "zentri_voice/kivo_seven" says "seven"; a name without the prefix is the text itself.
      const std::string& sound = sounds[c - 1];
      const std::string prefix = "zentri_voice/kivo_";
      size_t from = 0;
      while (sound.compare(from, prefix.size(), prefix) == 0) from += prefix.size();
      text = sound.substr(from, sound.find(prefix, from) - from);
    }
    recordButton->EnterRecord = true;
    auto attempt = recordButton->StartRoutine(recordButton->SettingRecord(text));
    // An attempt that never ends does not hold the quiz in the review.
    Engine::Ref<Speaking::RecordManager> recorder = recordButton;
    const auto until = std::chrono::steady_clock::now() +
                       std::chrono::milliseconds(static_cast<long long>(spokenAnswerSeconds * 1000));
    Engine::WaitUntil answered([recorder, attempt, until] {
      return !recorder || attempt.IsDone() || std::chrono::steady_clock::now() >= until;
    });
    co_await answered;
    if (recorder && attempt.IsRunning()) {
      Debug::LogWarning("No spoken answer in time; the quiz goes on.");
      recorder->StopAllRoutines();
    }
  }
  Debug::Log("End PlayReview");
  if (recordButton) recordButton->ResetRecord();
  InReview = false;
  StartRoutine(SetGameState(GameState::Next));
}

void AdditionQuizRenewalManager::PlayEffectSound(QuizEffectSound sound, bool force) {
  if (!info || (!force && ChannelBusy(Word))) return;
  const auto& r = *info;
  std::string name;
  if (sound == QuizEffectSound::Plus || sound == QuizEffectSound::Equals) {
    size_t i = sound == QuizEffectSound::Plus ? 0 : 1;
    if (i < r.MathAudio.size()) name = r.MathAudio[i];
  } else if (auto i = static_cast<size_t>(sound); i < r.SoundEffect.size()) {
    name = r.SoundEffect[i];
  }
  if (name.empty()) return;
  EngineExtension::PlayOneShotSound(name, SoundBundleName, Sfx);
}

void AdditionQuizRenewalManager::PlayNumberSound(int number, bool force) {
  if (!info || number < 1 || (!force && ChannelBusy(Word))) return;
  const auto& sounds = info->NumberSound;
  if (static_cast<size_t>(number) > sounds.size()) return;
  EngineExtension::PlayOneShotSound(sounds[static_cast<size_t>(number - 1)], SoundBundleName, Word);
  ReportAudio(std::to_string(number));
}

void AdditionQuizRenewalManager::PlayTutorialSound() {
  if (!info) return;
  EngineExtension::PlayOneShotSound(info->InstSentenceAudio.value_or(""), SoundBundleName, Word);
  ReportAudio(info->InstSentence.value_or(""));
}

void AdditionQuizRenewalManager::QuizDataCollection(const std::string& answer, bool isCorrect) {
  if (!LessonRoot::Present()) return;
  AdditionQuizDataCollection record;
  record.questionInfo = quizNumber_ ? quizNumber_->GetCurrentExamples() : std::vector<int>{};
  record.answer = answer;
  if (lineData_) record.line = lineData_->GetLineData();
  record.lineUp = currentGameCount + 1;
  record.isCorrect = isCorrect;
  LogRecord(record);
}

// The kit's back button leaves once: the gauge stops, the close is reported, the root goes back.
void AdditionQuizRenewalManager::OnLeaving() { Debug::Log("Click BackButton"); }

std::vector<Engine::RaycastResult> AdditionQuizRenewalManager::RaycastUI(Engine::Vector2 screenPoint) const {
  // The canvas of the sum, not the frame's.
  auto* canvas = question_ ? question_->GetComponentInParent<Engine::Canvas>(true) : nullptr;
  auto* raycaster = canvas ? canvas->GetComponent<Engine::GraphicRaycaster>() : nullptr;
  return raycaster ? raycaster->RaycastAt(screenPoint) : std::vector<Engine::RaycastResult>{};
}

void AdditionQuizRenewalManager::JudgeDrop(AdditionQuizNumber& number,
                                           const std::vector<Engine::RaycastResult>& hits) {
  AdditionQuizQuestion* slot = nullptr;
  for (const auto& hit : hits) {
    if (!hit.gameObject) continue;
    Debug::Log(hit.gameObject->name());
    auto* q = hit.gameObject->GetComponent<AdditionQuizQuestion>();
    if (q && q->Active) {
      slot = q;
      break;
    }
  }
  std::string text = number.numText ? number.numText->text() : std::to_string(number.answer);
  // Right is the number of the box asked now, whatever step the choices were drawn for.
  if (slot && number.answer == slot->answer() && slot->index == CurrentCalcIndex()) {
    Debug::Log("answer");
    if (number.numText) number.numText->SetEnabled(false);
    if (number.piece) number.piece->ReturnHome();
    number.transform()->SetLocalPosition(number.originPos);
    number.isReturn = true;
    StartRoutine(SetGameState(GameState::Right));
    PlayEffectSound(QuizEffectSound::Drop_Number, true);
    StartRoutine(SpeakLater(number.answer, 0.6f));
    QuizDataCollection(text, true);
    return;
  }
  if (slot) {
    PlayEffectSound(QuizEffectSound::Wrong, true);
    Debug::Log("return");
  }
  question_->ShowCurrentMark(true);
  number.isReturn = false;
  QuizDataCollection(text, false);
}

Engine::Routine AdditionQuizRenewalManager::SpeakLater(int number, float delay) {
  co_await Engine::WaitForSeconds(delay);
  PlayNumberSound(number, false);
}

void AdditionQuizRenewalManager::OnDisable() {
  StopAllRoutines();
  ExerciseTutorial::StopTutorial();
  if (LessonRoot::Present()) {
    LessonRoot::StopDelayAction();
    SoundManager::AllStop();
  }
}

void AdditionQuizRenewalManager::OnDestroy() {
  // Only this scene's tweens: objects kept across loads keep theirs.
  Engine::Tweens::KillInScene(gameObject()->scene());
  ActivityManager::OnDestroy();
}

}  // namespace Addition
