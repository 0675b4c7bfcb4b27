/*
 * Decides which stall takes taps, which fruit a tap offers and when a hint appears.
 * StallGroup::Show opens one stall and closes the rest; the setting passes through Stall and
 * Drawer to each pile's image. A tap locks all piles through the shared isPutting flag, raises
 * OnClickFruit and waits for the next state change, which either refuses the fruit or removes it.
 * Meanwhile the open stall counts idle time and places the hint marker at a pile of the wanted
 * kind.
 */
#include "activities/stem/count_sort/StallGroup.h"

#include <algorithm>

#include "activities/common/Shuffles.h"
#include "platform/anim/Animator.h"
#include "platform/runtime/Errors.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/PerWorld.h"
#include "platform/runtime/Random.h"
#include "platform/scene/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Runtime.h"

namespace StemCountSort {

void SortPile(std::vector<Fruit*>& fruits) {
  // Compares exact world positions: (1,2), (1,5), (0,0) become (0,0), (1,5), (1,2). Entries are
  // dereferenced, so none may be null.
  std::stable_sort(fruits.begin(), fruits.end(), [](Fruit* a, Fruit* b) {
    auto pa = a->transform()->position(), pb = b->transform()->position();
    if (pa.x != pb.x) return pa.x < pb.x;
    if (pa.y != pb.y) return pa.y > pb.y;
    return a->gameObject()->name() < b->gameObject()->name();
  });
}

// ---- A pile

std::function<void(Fruit*)>& PileOfFruits::OnClickFruit() {
  static Engine::PerWorld<std::function<void(Fruit*)>> event;
  return *event;
}

bool& PileOfFruits::isPutting() {
  static Engine::PerWorld<bool> lock{false};
  return *lock;
}

void PileOfFruits::Start() {
  std::vector<Fruit*> list;
  for (auto* f : GetComponentsInChildren<Fruit>()) list.push_back(f);
  SortPile(list);
  fruits.clear();
  for (auto* f : list) {
    f->SetUp(fruitType);
    fruits.emplace_back(f);
  }
  FindCenterPosition();
  isPutting() = false;
}

void PileOfFruits::OnDestroy() {
  if (listener_) CountSortStateMachine::Unlisten(listener_);
  listener_ = 0;
}

// Takes the midpoint between the first and last fruit in sorted order, so Start fills the list
// beforehand: (0,4) and (6,0) give (3,2). OnStateChange doesn't call it again, so the centre stays
// put as fruits leave. An empty pile keeps its old value.
void PileOfFruits::FindCenterPosition() {
  if (fruits.empty() || !fruits.front() || !fruits.back()) return;
  auto a = fruits.front()->transform()->position(), b = fruits.back()->transform()->position();
  CenterPosition = {(a.x + b.x) / 2, (a.y + b.y) / 2, (a.z + b.z) / 2};
}

int PileOfFruits::GetFruitCount() const {
  int n = 0;
  for (auto& f : fruits) n += f && f->gameObject()->activeSelf() ? 1 : 0;
  return n;
}

void PileOfFruits::SetCollider(bool enabled) {
  if (auto* image = GetComponent<Engine::Image>()) image->raycastTarget = enabled;
}

bool PileOfFruits::colliderOn() const {
  auto* image = GetComponent<Engine::Image>();
  return image && image->raycastTarget;
}

void PileOfFruits::OnPointerDown(Engine::PointerEventData&) {
  if (!colliderOn() || fruits.empty() || isPutting()) return;
  // Lock and listener are in place before the event, since its handler may announce the outcome
  // within the call. The lock opens again at the next state change.
  isPutting() = true;
  Engine::Ref<PileOfFruits> self = this;
  listener_ = CountSortStateMachine::Listen([self](CountState state) {
    if (self) self->OnStateChange(state);
  });
  if (auto& event = OnClickFruit()) event(fruits.front().Get());
}

// Serves one tap, then unlistens. Any state but Failed counts as accepted: the front fruit is
// hidden and dropped from the list, so the next tap offers the one behind it.
void PileOfFruits::OnStateChange(CountState state) {
  isPutting() = false;
  CountSortStateMachine::Unlisten(listener_);
  listener_ = 0;
  if (state == CountState::Failed) {
    if (auto* animator = GetComponent<Engine::Animator>()) {
      animator->SetEnabled(true);
      animator->SetTrigger(failedTriggerName);
    }
    return;
  }
  if (fruits.empty()) return;
  if (fruits.front()) fruits.front()->gameObject()->SetActive(false);
  fruits.erase(fruits.begin());
}

// ---- A drawer

void Drawer::Awake() {
  // The shuffled order decides which pile lands on which spot. Spots are the direct children that
  // carry no PileOfFruits, ordered by name as text, so 10 comes before 2.
  Activities::Shuffle(pileOfFruits);
  std::vector<Engine::Transform*> positions;
  for (int i = 0; i < transform()->childCount(); ++i) {
    auto* child = transform()->GetChild(i);
    if (!child->GetComponent<PileOfFruits>()) positions.push_back(child);
  }
  std::stable_sort(positions.begin(), positions.end(),
                   [](auto* a, auto* b) { return a->gameObject()->name() < b->gameObject()->name(); });
  drawerPositions.clear();
  for (auto* p : positions) drawerPositions.emplace_back(p);
  for (size_t i = 0; i < pileOfFruits.size() && i < positions.size(); ++i) {
    auto* pile = pileOfFruits[i].Get();
    if (!pile) continue;
    // The copy keeps the pile's offset from its parent, now measured from the spot. It replaces
    // the list entry, so counts, colliders and hints reach the copy; piles beyond the last spot
    // stay as they were.
    auto local = pile->transform()->localPosition();
    auto* copy = Engine::Instantiate(pile, positions[i]);
    copy->transform()->SetLocalPosition(local);
    copy->gameObject()->SetActive(true);
    pileOfFruits[i] = copy;
  }
}

PileOfFruits* Drawer::FirstPile(FruitType type) const {
  for (auto& p : pileOfFruits)
    if (p && p->Type() == type) return p.Get();
  return nullptr;
}

std::vector<std::string> Drawer::GetFruitsOrderForDataCollection() const {
  std::vector<std::string> out;
  for (auto& p : pileOfFruits)
    if (p) out.push_back(Engine::EnumName(p->Type()));
  return out;
}

void Drawer::SetCollider(bool enabled) {
  for (auto& p : pileOfFruits)
    if (p) p->SetCollider(enabled);
}

Engine::Vector3 Drawer::GetCenterPosition(FruitType type) const {
  auto* pile = FirstPile(type);
  return pile ? pile->CenterPosition : Engine::Vector3{};
}

int Drawer::GetFruitCount(FruitType type) const {
  auto* pile = FirstPile(type);
  return pile ? pile->GetFruitCount() : 0;
}

// ---- A stall

Engine::Vector3 Stall::CartStartPosition() const {
  return cartStartPosition ? cartStartPosition->position() : Engine::Vector3{};
}
Engine::Vector3 Stall::CartCenterPosition() const {
  return cartCenterPosition ? cartCenterPosition->position() : Engine::Vector3{};
}

std::vector<std::string> Stall::GetFruitsOrderForDataCollection() const {
  std::vector<std::string> out;
  std::vector<std::vector<std::string>> each;
  for (auto& d : drawers)
    each.push_back(d ? d->GetFruitsOrderForDataCollection() : std::vector<std::string>{});
  // The first pile of each drawer leads, then the rest follow drawer by drawer: [A, B, C] and [D,
  // E, F] give A, D, B, C, E, F.
  for (auto& names : each)
    if (!names.empty()) out.push_back(names.front());
  for (auto& names : each)
    for (size_t i = 1; i < names.size(); ++i) out.push_back(names[i]);
  return out;
}

void Stall::SetCollider(bool enabled) {
  for (auto& d : drawers)
    if (d) d->SetCollider(enabled);
  // A closed stall must not go on hinting. Opening one doesn't start hints; StallGroup::Show does
  // that.
  if (!enabled) StopAffordance();
}

Engine::Vector3 Stall::GetCenterPosition(FruitType type) const {
  // Only drawers with an active fruit of the kind take part in the draw, so a hint doesn't point
  // at an emptied pile. Repeated calls may pick different drawers.
  std::vector<Drawer*> holding;
  for (auto& d : drawers)
    if (d && d->GetFruitCount(type) > 0) holding.push_back(d.Get());
  if (holding.empty()) return {};
  return holding[Engine::Random::Range(0, static_cast<int>(holding.size()))]->GetCenterPosition(type);
}

void Stall::OnEnable() {
  Engine::Ref<Stall> self = this;
  // Any state change counts as activity and restarts the wait for the hint.
  listener_ = CountSortStateMachine::Listen([self](CountState) {
    if (self) self->affordanceElapsedTime = 0;
  });
}

void Stall::OnDisable() {
  CountSortStateMachine::Unlisten(listener_);
  listener_ = 0;
}

void Stall::StartAffordance(Engine::GameObject* affordanceObj, StallGroup* group) {
  isAffordanceShowing = true;
  if (routine_) StopRoutine(routine_);
  routine_ = StartRoutine(Affordance(affordanceObj, group));
}

void Stall::StopAffordance() {
  isAffordanceShowing = false;
  if (routine_) StopRoutine(routine_);
  routine_ = {};
}

Engine::Routine Stall::Affordance(Engine::Ref<Engine::GameObject> marker, Engine::Ref<StallGroup> group) {
  affordanceElapsedTime = 0;
  for (;;) {
    // Five seconds without a state change bring the hint. The time the marker plays isn't counted:
    // with one clip it shows at about 5, 11 and 17 seconds.
    while (affordanceElapsedTime < 5) {
      co_await Engine::NextFrame();
      affordanceElapsedTime += Engine::Time::deltaTime();
    }
    if (!isAffordanceShowing) co_return;
    affordanceElapsedTime = 0;
    if (!marker || !group) co_return;
    marker->SetActive(true);
    auto* at = marker->transform();
    at->SetPosition(group->GetCurrentStallCenterPosition());
    // It faces the camera, its picture turned towards it.
    if (auto* camera = Engine::Camera::main()) {
      at->LookAt(camera->transform()->position());
      at->Rotate({0, 180, 0});
    }
    // As long as its animator says clips play: one second a clip.
    float wait = 0;
    if (auto* animator = marker->GetComponent<Engine::Animator>()) {
      animator->SetTrigger("Show");
      wait = static_cast<float>(animator->GetCurrentAnimatorClipInfo(0).size());
    }
    co_await Engine::WaitForSeconds(wait);
  }
}

// ---- The stalls

void StallGroup::SetUp(std::vector<FruitToPut> orders) {
  while (stalls.size() > orders.size()) stalls.erase(stalls.begin());
  // Surplus stalls have been dropped from the front: with three stalls and two orders, the second
  // and third remain as indices 0 and 1, each matching the order of the same index.
  fruitsToPut = std::move(orders);
}

Stall* StallGroup::operator[](int index) const {
  if (index < 0 || index >= Count())
    throw Engine::ArgumentOutOfRangeException(
        "index", std::to_string(index), Engine::Format("index : {0}, stalls count : {1}", index, Count()));
  return stalls[index].Get();
}

void StallGroup::TurnOnCollider(int idx) {
  for (int i = 0; i < Count(); ++i)
    if (stalls[i]) stalls[i]->SetCollider(i == idx);
}

void StallGroup::Show(int idx) {
  // Set first, because the hint looks up its place through currentIdx. TurnOnCollider then ends
  // the other stalls' hints before this one's begins.
  currentIdx = idx;
  TurnOnCollider(idx);
  if (auto* stall = idx >= 0 && idx < Count() ? stalls[idx].Get() : nullptr)
    stall->StartAffordance(affordanceObj.Get(), this);
}

void StallGroup::Stop() {
  for (auto& s : stalls)
    if (s) s->SetCollider(false);
}

Engine::Vector3 StallGroup::GetCurrentStallCenterPosition() const {
  if (currentIdx < 0 || currentIdx >= Count() || currentIdx >= static_cast<int>(fruitsToPut.size()))
    return {};
  return stalls[currentIdx]->GetCenterPosition(fruitsToPut[currentIdx].type);
}

Engine::Vector3 StallGroup::GetFirstStallCenterPosition(FruitType type) const {
  return Count() > 0 && stalls[0] ? stalls[0]->GetCenterPosition(type) : Engine::Vector3{};
}

}  // namespace StemCountSort
