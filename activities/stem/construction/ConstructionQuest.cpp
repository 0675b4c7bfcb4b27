#include "activities/stem/construction/ConstructionQuest.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "activities/common/SceneKit.h"
#include "activities/stem/construction/ConstructionManager.h"
#include "engine/debug/Debug.h"
#include "engine/sound/SoundManager.h"
#include "lessons/widgets/ExerciseTutorial.h"
#include "platform/anim/Animator.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/audio/AudioSource.h"
#include "platform/runtime/Random.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Runtime.h"

namespace Construction {

namespace Kit = Activities::SceneKit;
using Engine::Vector3;

namespace {

float Distance(Vector3 a, Vector3 b) { return std::hypot(a.x - b.x, a.y - b.y); }
int NumberOf(const std::string& name) { return std::atoi(name.c_str()); }
ConstructionManager* Manager() { return ConstructionManager::Instance(); }

}  // namespace

// ---- A slot

void ConstructionAnswer::Start() {
  if (!sprite) sprite = GetComponent<Engine::Image>();
  originPosition = transform()->position();
  answerIndex = NumberOf(gameObject()->name());
  if (answerIndex == 0) Debug::LogWarning("Pz check answer's name in engine");
  Engine::Ref<ConstructionAnswer> self = this;
  onCorrect = [self] {
    if (self) self->CorrectAnswer();
  };
}

void ConstructionAnswer::ShowAnswer(bool on) {
  if (!sprite) return;
  auto c = sprite->color();
  sprite->SetColor({c.r, c.g, c.b, on ? 1.0f : 0.0f});
}

Engine::Routine ConstructionAnswer::GoToSamplePosition(std::function<void()> onDone) {
  auto* m = Manager();
  int k = NumberOf(gameObject()->name());
  if (m && m->quest && k >= 1 && k <= static_cast<int>(m->quest->samples.size()) && m->quest->samples[k - 1])
    samplePosition = m->quest->samples[k - 1]->transform()->position();
  else
    samplePosition = transform()->position();
  float alpha = 1;
  while (Distance(transform()->position(), samplePosition) > 0.01f) {
    float dt = Engine::Time::deltaTime();
    auto at = transform()->position();
    transform()->SetPosition(at + (samplePosition - at) * std::clamp(3 * dt, 0.0f, 1.0f));
    alpha += (0 - alpha) * std::clamp(3 * dt, 0.0f, 1.0f);
    if (sprite) {
      auto c = sprite->color();
      sprite->SetColor({c.r, c.g, c.b, alpha});
    }
    co_await Engine::NextFrame();
  }
  ShowAnswer(false);
  transform()->SetPosition(originPosition);
  if (onDone) onDone();
}

void ConstructionAnswer::CorrectAnswer() {
  ShowAnswer(true);
  auto* m = Manager();
  if (!m) return;
  if (m->quest) m->quest->PlayCorrectEffects(answerIndex);
  m->FinishConstruction();
}

// ---- A part

void ConstructionSample::Awake() {
  piece = GetComponent<Activities::DragPiece>();
  if (!piece) piece = gameObject()->AddComponent<Activities::DragPiece>();
  piece->settings.dragParent = {};
  piece->dropTest = Activities::DropOnComponent<ConstructionAnswer>();
  Engine::Ref<ConstructionSample> self = this;
  // A placed part is never picked up again.
  piece->mayPress = [self](const Activities::DragPiece&) {
    auto* m = Manager();
    return self && !self->isSubmitted && m && m->canClick;
  };
  piece->onPress = [self](Activities::DragPiece&) {
    if (self) self->SampleMouseDown();
  };
  piece->onDrop = [self](Activities::DragPiece&, Engine::GameObject*,
                         const std::vector<Engine::RaycastResult>& hits) {
    if (self) self->SampleMouseUp(hits);
  };
}

void ConstructionSample::Start() {
  auto* parent = transform()->parent();
  animator = parent ? parent->GetComponent<Engine::Animator>() : nullptr;
  answerIndex = parent ? NumberOf(parent->gameObject()->name()) : 0;
  ShowSprite(false);
  originPos = transform()->localPosition();
  originScale = transform()->localScale();
  piece->SetHome();
}

void ConstructionSample::StartAffordance() {
  if (animator) animator->SetTrigger("affordance");
}

void ConstructionSample::ShowSprite(bool show) {
  if (animator) {
    animator->ResetTrigger(show ? "hidden" : "show");
    animator->SetTrigger(show ? "show" : "hidden");
  }
  if (auto* image = GetComponent<Engine::Image>()) image->SetEnabled(show);
}

void ConstructionSample::SampleMouseDown() {
  auto* m = Manager();
  if (!m || !m->canClick) return;
  ExerciseTutorial::OnTouch();
  m->PlayEffectSound(SoundEffect::PickPart);
  transform()->SetLocalScale(Vector3::one());
  if (m->lineDataCollection) m->lineDataCollection->StartDataCollection();
  isClick = true;
}

void ConstructionSample::SampleMouseUp(const std::vector<Engine::RaycastResult>& hits) {
  if (!isClick) return;
  isClick = false;
  auto* m = Manager();
  bool onSlot = false;
  ConstructionAnswer* right = nullptr;
  for (const auto& hit : hits) {
    auto* slot = hit.gameObject ? hit.gameObject->GetComponent<ConstructionAnswer>() : nullptr;
    if (!slot) continue;
    onSlot = true;
    if (!right && slot->answerIndex == answerIndex) right = slot;
  }
  if (right) {
    isSubmitted = true;
    if (right->onCorrect) right->onCorrect();
    ShowSprite(false);
    if (m) {
      m->PlayEffectSound(SoundEffect::Success);
      m->ConstructionDataCollection(true);
    }
    return;
  }
  StartRoutine(GoOriginPosition());
  if (onSlot && m) {
    m->PlayEffectSound(SoundEffect::Fail);
    m->ConstructionDataCollection(false);
  }
}

Engine::Routine ConstructionSample::GoOriginPosition() {
  while (Distance(transform()->localPosition(), originPos) > 0.01f) {
    float dt = Engine::Time::deltaTime();
    auto at = transform()->localPosition();
    transform()->SetLocalPosition(at + (originPos - at) * std::clamp(20 * dt, 0.0f, 1.0f));
    auto s = transform()->localScale();
    transform()->SetLocalScale(s + (originScale - s) * std::clamp(10 * dt, 0.0f, 1.0f));
    co_await Engine::NextFrame();
  }
  transform()->SetLocalPosition(originPos);
}

// ---- The puzzle

void ConstructionQuest::FindObjects() {
  answers.clear();
  samples.clear();
  for (auto* slot : GetComponentsInChildren<ConstructionAnswer>()) answers.emplace_back(slot);
  for (auto* part : GetComponentsInChildren<ConstructionSample>()) samples.emplace_back(part);
  if (auto* q = transform()->Find("Quest")) quest = q->GetComponent<Engine::Image>();
}

void ConstructionQuest::Start() {
  FindObjects();
  if (answers.empty()) Debug::Log("No answer objects");
  for (auto& a : answers) a->gameObject()->SetActive(true);
  auto* m = Manager();
  if (m && m->isTutorial && !answers.empty())
    tutorialIndex_ = Engine::Random::Range(0, static_cast<int>(answers.size()));
  StartRoutine(ShowOpening());
  if (m) m->canClick = true;
  Engine::Ref<ConstructionQuest> self = this;
  ExerciseTutorial::CreateExerciseTutorial(
      gameObject(),
      [self] {
        if (self) self->StartTutorial();
      },
      [self] {
        if (self) self->StartAffordance();
      },
      "", "", 0);
}

Engine::Routine ConstructionQuest::ShowOpening() {
  co_await Engine::WaitForSeconds(2);
  if (auto* m = Manager()) m->PlayEffectSound(SoundEffect::SeparatePart);
  for (auto& a : answers)
    if (a) a->StartRoutine(a->GoToSamplePosition({}));
  co_await Engine::WaitForSeconds(1);
  for (auto& s : samples)
    if (s) s->ShowSprite(true);
  auto* m = Manager();
  if (m && m->isTutorial) {
    timeState = TimeState::Tutorial;
  } else {
    if (m) m->canClick = true;
    timeState = TimeState::Affordance;
  }
}

ConstructionSample* ConstructionQuest::GetNotSubmittedSample() const {
  for (auto& s : samples)
    if (s && !s->IsSubmitted()) return s.Get();
  return nullptr;
}

void ConstructionQuest::SetNextTimeState() {
  if (timeState == TimeState::Tutorial) StopTutorial();
  if (timeState != TimeState::End) timeState = static_cast<TimeState>(static_cast<int>(timeState) + 1);
}

void ConstructionQuest::PlayCorrectEffects(int k) {
  auto* fx = transform()->Find("FX");
  if (!fx) return;
  for (int i = 0; i < fx->childCount(); ++i) {
    auto* child = fx->GetChild(i);
    if (child->gameObject()->name() != "effect_" + std::to_string(k)) continue;
    for (auto* p : child->gameObject()->GetComponentsInChildren<Engine::ParticleSystem>()) {
      p->main.loop = false;
      p->Play();
    }
  }
}

void ConstructionQuest::StartTutorial() {
  auto* m = Manager();
  if (!m || timeState != TimeState::Tutorial || samples.empty() || answers.empty()) {
    StartAffordance();
    return;
  }
  size_t i = static_cast<size_t>(tutorialIndex_) % samples.size();
  if (tutorialRoutine_) StopRoutine(tutorialRoutine_);
  tutorialRoutine_ = StartRoutine(ShowTutorial(samples[i]->transform()->position(),
                                               answers[std::min(i, answers.size() - 1)]->originPosition));
}

Engine::Routine ConstructionQuest::ShowTutorial(Vector3 from, Vector3 to) {
  auto* m = Manager();
  if (!hand) {
    Debug::LogWarning("No hand object in tutorial pz add");
    co_return;
  }
  if (m) m->canClick = false;
  hand->gameObject()->SetActive(true);
  hand->SetPosition(from);
  float pixel = hand->lossyScale().x;
  while (Distance(hand->position(), to) > pixel) {
    auto at = hand->position();
    hand->SetPosition(at +
                      (Vector3{to.x, to.y, 0} - at) * std::clamp(3 * Engine::Time::deltaTime(), 0.0f, 1.0f));
    co_await Engine::NextFrame();
  }
  hand->gameObject()->SetActive(false);
  if (auto* again = Manager()) again->canClick = true;
}

void ConstructionQuest::StopTutorial() {
  if (tutorialRoutine_) StopRoutine(tutorialRoutine_);
  tutorialRoutine_ = {};
  if (hand) Engine::Destroy(hand->gameObject());
  if (auto* m = Manager()) m->canClick = true;
}

void ConstructionQuest::StartAffordance() {
  if (samples.empty()) return;
  auto* part = samples[Engine::Random::Range(0, static_cast<int>(samples.size()))].Get();
  if (part && part->IsSubmitted()) part = GetNotSubmittedSample();
  if (part) part->StartAffordance();
}

void ConstructionQuest::OnPointerDown(Engine::PointerEventData&) {
  auto* channel = SoundManager::FindAudioSource(0);
  if (channel && channel->isPlaying()) return;
  if (auto* m = Manager()) m->PlayKeywordSound();
}

ConstructionQuest* BuildQuest(Engine::Transform* parent, const std::string& keyword, int parts) {
  auto* root = Kit::Rect("Quest_" + keyword, parent, {}, {900, 420});
  root->gameObject()->SetActive(false);
  auto* picture = Kit::Image("Quest", root, {0, 20}, {110.0f * parts + 20, 140});
  picture->SetColor({0.95f, 0.92f, 0.8f, 1});
  auto* title = Kit::Text("Title", picture->transform(), {0, 90}, {300, 40});
  title->SetText(keyword);
  auto* answersRect = Kit::Rect("Answers", root, {0, 20}, {110.0f * parts, 120});
  auto* fx = Kit::Rect("FX", root, {0, 20}, {110.0f * parts, 120});
  float left = -55.0f * (parts - 1);
  for (int k = 1; k <= parts; ++k) {
    Engine::Color color{0.35f + 0.1f * (k % 3), 0.5f + 0.08f * (k % 4), 0.75f - 0.1f * (k % 2), 1};
    auto* slot = Kit::Image(std::to_string(k), answersRect, {left + 110.0f * (k - 1), 0}, {100, 100});
    slot->SetColor(color);
    auto* label = Kit::Text("Number", slot->transform(), {}, {60, 40});
    label->SetText(std::to_string(k));
    slot->gameObject()->AddComponent<ConstructionAnswer>()->sprite = slot;
    Kit::Effect("effect_" + std::to_string(k), fx, 0.5f)
        ->transform()
        ->SetLocalPosition({left + 110.0f * (k - 1), 0, 0});
    // The parts lie scattered below the picture.
    float x = -360.0f + 720.0f * (k - 1) / std::max(parts - 1, 1);
    auto* part = Kit::Rect(std::to_string(k), root, {x, -150}, {100, 100});
    Kit::TriggerAnimator(part->gameObject(), "Part",
                         {{"show", 0.3f, ""}, {"hidden", 0.3f, ""}, {"affordance", 0.6f, ""}});
    auto* image = Kit::Image("image", part, {}, {96, 96});
    image->SetColor(color);
    auto* partLabel = Kit::Text("Number", image->transform(), {}, {60, 40});
    partLabel->SetText(std::to_string(k));
    image->gameObject()->AddComponent<ConstructionSample>();
  }
  auto* quest = root->gameObject()->AddComponent<ConstructionQuest>();
  return quest;
}

}  // namespace Construction
