/*
 * Walks the character along x and tells the manager what it runs into. Contacts add themselves to
 * the manager's list on Awake, and Update compares the character's rectangle with each active one,
 * whether or not a walk is running. Walk moves by frame time towards a fixed target, then runs the
 * callback given to MoveNextPosition.
 */
#include "activities/reading_writing/talk_writing/TalkWritingCharacter.h"

#include "activities/reading_writing/talk_writing/TalkWritingGameManager.h"
#include "engine/debug/Debug.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/Transform.h"

using Engine::Vector3;
using TalkWritingHelper::CharacterAni;
using TalkWritingHelper::RectOf;
using TalkWritingHelper::Sound;

namespace {

TalkWritingGameManager* Manager() { return TalkWritingGameManager::Instance(); }

// The horizontal extent of a rectangle in world units.
std::pair<float, float> Span(Engine::RectTransform* rect) {
  Vector3 corners[4];
  rect->GetWorldCorners(corners);
  float lo = corners[0].x, hi = corners[0].x;
  for (auto& c : corners) {
    lo = std::min(lo, c.x);
    hi = std::max(hi, c.x);
  }
  return {lo, hi};
}

}  // namespace

void TalkWritingContact::Awake() {
  if (auto* m = Manager()) m->contacts.push_back(this);
}

void TalkWritingCharacter::SetAnimation(CharacterAni state) {
  aniState = state;
  // HAPPY has an object of its own, so the two are swapped before the value goes to the animator
  // of the one now shown.
  const bool happy = state == CharacterAni::HAPPY;
  if (kivo_main) kivo_main->SetActive(!happy);
  if (kivo_happy) kivo_happy->SetActive(happy);
  auto* active = happy ? kivo_happy.Get() : kivo_main.Get();
  if (active)
    if (auto* animator = active->GetComponent<Engine::Animator>())
      animator->SetInteger("ani", static_cast<int>(state));
}

void TalkWritingCharacter::MoveNextPosition(float distance, std::function<void()> onFinish) {
  StartRoutine(Walk(distance, std::move(onFinish)));
}

Engine::Routine TalkWritingCharacter::Walk(float distance, std::function<void()> onFinish) {
  Debug::Log("start MoveNextPosition");
  auto* m = Manager();
  const Vector3 target = transform()->localPosition() + Vector3{distance, 0, 0};
  SetAnimation(CharacterAni::WALK);
  m->PlaySound(Sound::KIVO_WALK);
  while (true) {
    Vector3 p = transform()->localPosition();
    float gap = std::abs(target.x - p.x);
    if (gap <= 0.1f) break;
    // Capping the step at the remaining gap prevents overshooting: at speed 3 and a 0.02 s frame
    // the step is 6 units, but 4 when only 4 are left.
    float step = std::min(gap, m->characterMovingSpeed * 100 * Engine::Time::deltaTime());
    transform()->SetLocalPosition({p.x + (target.x > p.x ? step : -step), p.y, p.z});
    co_await Engine::NextFrame();
  }
  if (auto* mm = Manager()) mm->StopSound(Sound::KIVO_WALK);
  // aniState is still WALK here; the callback has to set another state, or IsReady stays false and
  // the manager's Question keeps waiting.
  if (onFinish) onFinish();
  Debug::Log("end MoveNextPosition");
}

// Contacts are the character's rectangle meeting a contact's, side by side.
void TalkWritingCharacter::Update() {
  auto* m = Manager();
  auto* own = RectOf(this);
  if (!m || !own) return;
  auto [lo, hi] = Span(own);
  for (auto& ref : m->contacts) {
    auto* contact = ref.Get();
    if (!contact || !contact->gameObject()->activeInHierarchy()) continue;
    auto* rect = RectOf(contact);
    if (!rect) continue;
    auto [clo, chi] = Span(rect);
    const bool touching = clo <= hi && lo <= chi;
    // Only the change from apart to touching is reported, so a contact fires once per meeting.
    // Shared edges count: 100 to 200 meets 200 to 250.
    if (touching && !contact->touching) m->OnContact(contact);
    contact->touching = touching;
  }
}
