/*
 * Runs the drag puzzle from its opening to each drop. ConstructionQuest::Start collects slots and
 * parts, then a timed opening sends the slot pictures to the parts and shows the parts. Each part
 * polls the pointer in its own Update, follows it at a fixed screen depth and on release casts a
 * ray for slots. A slot with the same number shows its picture, plays its effects and reports to
 * the host; after another drop the part glides home. Pairing rests on the numbers in the object
 * names, and the opening also needs the parts listed in number order.
 */
#include "activities/stem/construction/ConstructionQuest.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "activities/stem/construction/ConstructionHost.h"
#include "engine/debug/Debug.h"
#include "engine/sound/SoundManager.h"
#include "lessons/widgets/ExerciseTutorial.h"
#include "platform/anim/Animator.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/audio/AudioSource.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/runtime/Random.h"
#include "platform/scene/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Image.h"

using Lessons::ExerciseTutorial;

namespace Construction {

using Engine::Vector3;

namespace {

float Distance(Vector3 a, Vector3 b) { return (a - b).magnitude(); }
float Distance2D(Vector3 a, Vector3 b) { return std::hypot(a.x - b.x, a.y - b.y); }
// A name that does not start with a number gives 0, so 0 means no valid index: "3" gives 3,
// "part3" gives 0.
int NumberOf(const std::string& name) { return std::atoi(name.c_str()); }

// The ray from the main camera through the pointer.
bool PointerRay(Engine::Ray& ray) {
  auto* camera = Engine::Camera::main();
  // Without a main camera the ray is left unset, so callers must test the result before they cast
  // it.
  if (!camera) return false;
  ray = camera->ScreenPointToRay(Engine::Input::mousePosition());
  return true;
}

}  // namespace

// ---- A slot

void ConstructionAnswer::Start() {
  if (!sprite) sprite = GetComponent<Engine::SpriteRenderer>();
  // Kept because the opening flight moves the slot itself; GoToSamplePosition puts it back here at
  // the end, where drops are tested.
  originPosition = transform()->position();
  answerIndex = NumberOf(gameObject()->name());
  if (answerIndex == 0) Debug::LogWarning("Pz check answer's name in engine");
  Engine::Ref<ConstructionAnswer> self = this;
  onCorrect = [self] {
    if (self) self->CorrectAnswer();
  };
}

// Changes only the alpha. The object stays active and its collider is untouched, so a slot whose
// picture is hidden can still be hit by the rays of a drop.
void ConstructionAnswer::ShowAnswer(bool on) {
  if (!sprite) return;
  auto c = sprite->color;
  sprite->color = {c.r, c.g, c.b, on ? 1.0f : 0.0f};
}

// Flies the slot to the part of the same number while it fades, then returns it unseen. Slot 2
// takes samples[1], which holds only while the parts are listed in number order. With no such part
// the target is the slot's own place, so the loop ends at once and the picture is just hidden.
Engine::Routine ConstructionAnswer::GoToSamplePosition(std::function<void()> onDone) {
  auto* m = host.Get();
  int k = NumberOf(gameObject()->name());
  if (m && m->Quest() && k >= 1 && k <= static_cast<int>(m->Quest()->samples.size()) &&
      m->Quest()->samples[k - 1])
    samplePosition = m->Quest()->samples[k - 1]->transform()->position();
  else
    samplePosition = transform()->position();
  float alpha = 1;
  // Each frame covers 3 * dt of the way that is left, about 5 % at 60 frames a second, so the slot
  // slows as it nears and needs the 0.01 limit to finish. The clamp keeps a long frame from
  // overshooting.
  while (Distance(transform()->position(), samplePosition) > 0.01f) {
    float dt = Engine::Time::deltaTime();
    auto at = transform()->position();
    transform()->SetPosition(at + (samplePosition - at) * std::clamp(3 * dt, 0.0f, 1.0f));
    alpha += (0 - alpha) * std::clamp(3 * dt, 0.0f, 1.0f);
    if (sprite) sprite->color = {1, 1, 1, alpha};
    co_await Engine::NextFrame();
  }
  // The fade in the loop only comes near 0, so the picture is hidden outright before the slot
  // jumps home.
  ShowAnswer(false);
  transform()->SetPosition(originPosition);
  if (onDone) onDone();
}

// Reached through onCorrect when the matching part is released. The slot's own picture now stands
// for the part, which SampleMouseUp hides right afterwards.
void ConstructionAnswer::CorrectAnswer() {
  ShowAnswer(true);
  auto* m = host.Get();
  if (!m) return;
  if (m->Quest()) m->Quest()->PlayCorrectEffects(answerIndex);
  m->FinishConstruction();
}

// ---- A part

Engine::Transform* ConstructionSample::Parent() const {
  // The number, place and scale of a part belong to the parent, its turn to the image. An image
  // without a parent answers with its own transform, so callers need no null test.
  return transform()->parent() ? transform()->parent() : transform();
}

// Records the rest pose that GoOriginPosition later restores, so it has to run before the first
// drag. The part stays hidden until ShowOpening shows it.
void ConstructionSample::Start() {
  auto* parent = Parent();
  animator = parent->GetComponent<Engine::Animator>();
  answerIndex = NumberOf(parent->gameObject()->name());
  ShowSprite(false);
  originPos = {parent->localPosition().x, parent->localPosition().y};
  originRot = transform()->localRotation();
  originScale = parent->localScale();
  auto* camera = Engine::Camera::main();
  // ScreenToWorldPoint needs a depth as well as x and y; reusing this one keeps a dragged part at
  // its own distance from the camera.
  zCoord = camera ? camera->WorldToScreenPoint(parent->position()).z : 0;
}

void ConstructionSample::StartAffordance() {
  if (animator) animator->SetTrigger("affordance");
}

void ConstructionSample::ShowSprite(bool show) {
  if (animator) {
    // A trigger that no transition has used yet stays set, so the opposite one is cleared first;
    // otherwise a quick change could play both.
    animator->ResetTrigger(show ? "hidden" : "show");
    animator->SetTrigger(show ? "show" : "hidden");
  }
  // Hidden, the part is out of sight and out of the pointer's rays.
  if (auto* renderer = GetComponent<Engine::SpriteRenderer>()) renderer->SetEnabled(show);
  if (auto* collider = GetComponent<Engine::Collider>()) collider->SetEnabled(show);
}

// Three flags follow one press. isClicked says it landed on this part, isDrag that a held frame
// was handled, and isClick that the game accepted it. The drag and release steps test isClick
// themselves, so a press made while CanClick is false moves and submits nothing.
void ConstructionSample::Update() {
  if (Engine::Input::GetMouseButtonDown(0)) {
    Engine::Ray ray;
    Engine::RaycastHit hit;
    // Raycast gives the nearest hit, so where parts overlap only the front one is picked up.
    if (PointerRay(ray) && Engine::Physics::Raycast(ray, hit) && hit.collider &&
        hit.collider->gameObject() == gameObject()) {
      SampleMouseDown();
      isClicked = true;
    }
  }
  // The button also counts as held in the frame of the press, so a press without movement still
  // sets isDrag and gets its release handled.
  if (Engine::Input::GetMouseButton(0) && isClicked) {
    SampleMouseDrag();
    isDrag = true;
  }
  if (Engine::Input::GetMouseButtonUp(0) && isDrag) {
    SampleMouseUp();
    isClicked = isDrag = false;
  }
}

void ConstructionSample::SampleMouseDown() {
  auto* m = host.Get();
  if (!m || !m->CanClick()) return;
  ExerciseTutorial::OnTouch();
  m->PlayEffectSound(SoundEffect::PickPart);
  // While dragged the part is upright and at scale one, whatever its rest pose; GoOriginPosition
  // eases the turn and scale back after a miss.
  transform()->SetLocalRotation(Engine::Quaternion::identity());
  Parent()->SetLocalScale(Vector3::one());
  m->StartLine();
  isClick = true;
}

void ConstructionSample::SampleMouseDrag() {
  if (!isClick) return;
  auto* camera = Engine::Camera::main();
  if (!camera) return;
  auto pointer = Engine::Input::mousePosition();
  Parent()->SetPosition(camera->ScreenToWorldPoint({pointer.x, pointer.y, zCoord}));
}

// Judges the drop by what lies under the pointer, not by where the part's centre is. A matching
// slot wins even if the same ray hits others. A wrong slot gives the fail sound and a false
// record; with no slot hit the part just goes back.
void ConstructionSample::SampleMouseUp() {
  if (!isClick) return;
  isClick = false;
  auto* m = host.Get();
  bool onSlot = false;
  ConstructionAnswer* right = nullptr;
  Engine::Ray ray;
  if (PointerRay(ray))
    for (const auto& hit : Engine::Physics::RaycastAll(ray)) {
      auto* slot = hit.collider ? hit.collider->GetComponent<ConstructionAnswer>() : nullptr;
      if (!slot) continue;
      onSlot = true;
      if (!right && slot->answerIndex == answerIndex) right = slot;
    }
  if (right) {
    // Set before the callback, so code reached through onCorrect already sees this part as placed.
    // That callback runs the host's FinishConstruction ahead of the success sound and the record
    // below.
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

// Eases the part home after a miss, the place at twice the rate of turn and scale. At 60 frames a
// second 20 * dt is a third of the remaining way; from 0.05 seconds a frame upwards the clamp
// makes it a single step.
Engine::Routine ConstructionSample::GoOriginPosition() {
  auto* parent = Parent();
  Vector3 home{originPos.x, originPos.y, 0};
  while (Distance(parent->localPosition(), home) > 0.01f) {
    float dt = Engine::Time::deltaTime();
    auto at = parent->localPosition();
    parent->SetLocalPosition(at + (home - at) * std::clamp(20 * dt, 0.0f, 1.0f));
    transform()->SetLocalRotation(
        Engine::Quaternion::Lerp(transform()->localRotation(), originRot, std::clamp(10 * dt, 0.0f, 1.0f)));
    auto s = parent->localScale();
    parent->SetLocalScale(s + (originScale - s) * std::clamp(10 * dt, 0.0f, 1.0f));
    co_await Engine::NextFrame();
  }
}

// ---- The hint hand

ConstructionTutorial::ConstructionTutorial(Vector3 startWorld, Vector3 endWorld, Engine::Transform* hand_,
                                           float moveSpeed)
    : hand(hand_), moveSpeed_(moveSpeed) {
  auto* camera = Engine::Camera::main();
  startPos = camera ? camera->WorldToScreenPoint(startWorld) : startWorld;
  endPos = camera ? camera->WorldToScreenPoint(endWorld) : endWorld;
  if (hand)
    if (auto* image = hand->GetComponentInChildren<Engine::Image>(true)) image->SetEnabled(false);
}

// The object is activated for either value of on, and only the image follows it. BuildScene makes
// the hand inactive, so enabling the image alone would show nothing.
void ConstructionTutorial::ShowHand(bool on) {
  if (!hand) {
    Debug::LogWarning("No hand object in tutorial pz add");
    return;
  }
  if (!hand->gameObject()->activeSelf()) hand->gameObject()->SetActive(true);
  if (auto* image = hand->GetComponentInChildren<Engine::Image>(true)) image->SetEnabled(on);
}

// Clicks are off while the hand travels, and onFinish runs when the loop ends, also if the hand is
// destroyed on the way. Without a hand at the start it returns before clicks are touched, and
// onFinish is not called.
Engine::Routine ConstructionTutorial::ShowTutorial(std::function<void()> onFinish) {
  if (!hand) {
    Debug::LogWarning("No hand object in tutorial pz add");
    co_return;
  }
  if (auto* m = host.Get()) m->SetCanClick(false);
  ShowHand(true);
  // The hand is on the screen's canvas: its world points are screen points.
  hand->SetPosition({startPos.x, startPos.y, 0});
  while (hand && Distance2D(hand->position(), endPos) > minimumDistance) {
    auto at = hand->position();
    float k = std::clamp(moveSpeed_ * Engine::Time::deltaTime(), 0.0f, 1.0f);
    hand->SetPosition(at + (Vector3{endPos.x, endPos.y, 0} - at) * k);
    co_await Engine::NextFrame();
  }
  ShowHand(false);
  if (onFinish) onFinish();
}

// ---- The puzzle

void ConstructionQuest::FindObjects() {
  answers.clear();
  samples.clear();
  // The active objects of the puzzle in hierarchy order, the root included.
  std::vector<Engine::Transform*> order{transform()};
  // Depth-first walk without recursion: the children of order[i] are inserted right behind it,
  // last one first, so the first ends up next in line. A root with children A and B, where A has a
  // child C, gives root, A, C, B. This order decides which part is samples[k - 1].
  for (size_t i = 0; i < order.size(); ++i) {
    auto* t = order[i];
    for (int c = t->childCount() - 1; c >= 0; --c) order.insert(order.begin() + i + 1, t->GetChild(c));
  }
  for (auto* t : order) {
    auto* object = t->gameObject();
    if (!object->activeInHierarchy()) continue;
    if (object->name() == "Quest") quest = object;
    if (t->parent() && t->parent()->gameObject()->name() == "Answers")
      if (auto* slot = object->GetComponent<ConstructionAnswer>()) answers.emplace_back(slot);
    if (object->name() == "image")
      if (auto* part = object->GetComponent<ConstructionSample>()) samples.emplace_back(part);
  }
}

void ConstructionQuest::ShowAllAnswer() {
  if (answers.empty()) Debug::Log("No answer objects");
  for (auto& a : answers)
    if (a) a->gameObject()->SetActive(true);
}

// Builds the hand's path between one random slot and the part at the same place in the list. The
// positions are read here, before the opening moves the slots.
void ConstructionQuest::InitializeTutorial() {
  auto* m = host.Get();
  if (!m || !m->IsTutorial() || answers.empty() || samples.empty()) return;
  int i = Engine::Random::Range(0, static_cast<int>(answers.size()));
  // Keeps the index valid when there are fewer parts than slots: with i = 3 and three parts, the
  // last part, index 2, is used.
  auto* sample = samples[static_cast<size_t>(std::min(i, static_cast<int>(samples.size()) - 1))].Get();
  tutorial = std::make_shared<ConstructionTutorial>(sample->transform()->position(),
                                                    answers[static_cast<size_t>(i)]->transform()->position(),
                                                    m->HandParent(), 3);
  tutorial->host = host;
}

void ConstructionQuest::InitailizeQuest() {
  FindObjects();
  ShowAllAnswer();
  InitializeTutorial();
}

void ConstructionQuest::Start() {
  // Comes before the opening, which walks the lists filled here.
  InitailizeQuest();
  StartRoutine(ShowOpening());
  if (auto* m = host.Get()) m->SetCanClick(true);
  Engine::Ref<ConstructionQuest> self = this;
  // Which hint appears is settled when a callback runs, not here: StartTutorial looks at timeState
  // and falls back to the affordance outside the Tutorial state.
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

// The flights run as routines of the slots, so the opening does not wait for them. One second at
// rate 3 leaves about 5 % of the way, so the parts appear as the fading pictures arrive.
Engine::Routine ConstructionQuest::ShowOpening() {
  co_await Engine::WaitForSeconds(2);
  if (auto* m = host.Get()) m->PlayEffectSound(SoundEffect::SeparatePart);
  for (auto& a : answers)
    if (a) a->StartRoutine(a->GoToSamplePosition({}));
  co_await Engine::WaitForSeconds(1);
  for (auto& s : samples)
    if (s) s->ShowSprite(true);
  SetTimeStateAfterIntro();
}

// Ends the Intro state. With a tutorial the clicks are left alone here, since ShowTutorial
// switches them off and its callback switches them on.
void ConstructionQuest::SetTimeStateAfterIntro() {
  auto* m = host.Get();
  if (m && m->IsTutorial()) {
    timeState = TimeState::Tutorial;
  } else {
    if (m) m->SetCanClick(true);
    timeState = TimeState::Affordance;
  }
}

ConstructionSample* ConstructionQuest::GetNotSubmittedSample() const {
  for (auto& s : samples)
    if (s && !s->IsSubmitted()) return s.Get();
  return nullptr;
}

// Relies on the enum's numbers being the order of play: Tutorial 1 leads to Affordance 2, then End
// 3, which is final. Leaving Tutorial takes the hand away first.
void ConstructionQuest::SetNextTimeState() {
  if (timeState == TimeState::Tutorial) StopTutorial();
  if (timeState != TimeState::End) timeState = static_cast<TimeState>(static_cast<int>(timeState) + 1);
}

void ConstructionQuest::PlayCorrectEffects(int k) {
  auto* fx = transform()->Find("FX");
  if (!fx) return;
  for (int i = 0; i < fx->childCount(); ++i) {
    auto* child = fx->GetChild(i);
    // The whole name is compared, so slot 1 does not set off "effect_10".
    if (child->gameObject()->name() != "effect_" + std::to_string(k)) continue;
    for (auto* p : child->gameObject()->GetComponentsInChildren<Engine::ParticleSystem>()) {
      // Without looping the burst ends by itself after one run.
      p->main.loop = false;
      p->Play();
    }
  }
}

void ConstructionQuest::StartTutorial() {
  if (timeState != TimeState::Tutorial || !tutorial) {
    StartAffordance();
    return;
  }
  // Stopping the earlier run first keeps two routines from moving the same hand.
  if (tutorialRoutine_) StopRoutine(tutorialRoutine_);
  tutorialRoutine_ = StartRoutine(tutorial->ShowTutorial([game = host] {
    if (auto* m = game.Get()) m->SetCanClick(true);
  }));
}

// Ends the hint for good, since the hand's object is destroyed and not just hidden.
void ConstructionQuest::StopTutorial() {
  if (tutorialRoutine_) StopRoutine(tutorialRoutine_);
  tutorialRoutine_ = {};
  if (auto* m = host.Get(); m && m->HandParent()) Engine::Destroy(m->HandParent()->gameObject());
}

// Draws any part at random; if that one is already placed, the first unplaced part in list order
// takes over. With all parts placed nothing plays.
void ConstructionQuest::StartAffordance() {
  if (samples.empty()) return;
  auto* part = samples[Engine::Random::Range(0, static_cast<int>(samples.size()))].Get();
  if (part && part->IsSubmitted()) part = GetNotSubmittedSample();
  if (part) part->StartAffordance();
}

void ConstructionQuest::Update() {
  // A press on the keyword's picture replays the keyword, unless channel 0 is busy.
  if (!Engine::Input::GetMouseButtonDown(0)) return;
  Engine::Ray ray;
  if (!PointerRay(ray)) return;
  auto* channel = SoundManager::FindAudioSource(0);
  if (channel && channel->isPlaying()) return;
  for (const auto& hit : Engine::Physics::RaycastAll(ray))
    if (hit.collider && hit.collider->gameObject()->name().find("Quest") != std::string::npos) {
      if (auto* m = host.Get()) m->PlayKeywordSound();
      return;
    }
}

}  // namespace Construction
