/*
 * Splits a round's sum into addends, lays them out as draggable bundles of logs on a plate, and
 * moves a released bundle onto the bridge or back to its place. The row hands the game to the
 * bundles it builds, and they report presses and releases through it. The game's canClick is the
 * shared gate: while it is off, presses, releases and the idle wiggle do nothing, and a bundle
 * sliding onto the bridge keeps it off until the sum is judged. Homes are remembered in world
 * space, so the row must be positioned before it is built.
 */
#include "activities/stem/log_bridge/AdditionInstanceCreator.h"

#include <algorithm>
#include <cmath>

#include "activities/stem/log_bridge/AdditionBridge.h"
#include "engine/debug/Debug.h"
#include "platform/anim/Animator.h"
#include "platform/physics/Collider.h"
#include "platform/render/Compositor.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Random.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/Screen.h"

namespace Addition {

using Engine::Vector3;

namespace {

// Depth is left out on purpose: a bundle slides home at world depth 0 while its remembered place
// has the row's -5, so a full 3D distance would never fall below 5 and the slide would not end.
float Distance2D(Vector3 a, Vector3 b) { return std::hypot(a.x - b.x, a.y - b.y); }

}  // namespace

// ---- A bundle

void AdditionLogGroup::Awake() {
  piece = Activities::DragPieceFor(this, &AdditionLogGroup::OnPress, &AdditionLogGroup::OnPress,
                                   &AdditionLogGroup::OnDrop);
  // A second press in the same drag is the drag's start: the first one did the work.
  piece->onBeginDrag = [](Activities::DragPiece&) {};
  // Presses are hit-tested on the box collider that BuildRow puts on the bundle.
  piece->settings.colliderMode = true;
  // The bundle sits on the finger, in front of the bridge.
  piece->settings.keepPressOffset = false;
  piece->settings.followZ = -5.0f;
  // The way home is GoBackOriginalPos, started from OnRelease, so the piece must not move the
  // bundle itself.
  piece->settings.returnHomeOnTap = false;
  piece->dropTest = Activities::DropOnComponent<AdditionBridge>();
  Engine::Ref<AdditionLogGroup> self = this;
  // The host is looked up at press time, not captured here, because BuildRow sets it after adding
  // the component.
  piece->mayPress = [self](const Activities::DragPiece&) {
    auto* m = self ? self->host.Get() : nullptr;
    return m && m->canClick;
  };
  piece->onFollow = [self](Activities::DragPiece&) {
    if (self) self->dragging = true;
  };
  // A release where it was pressed is judged like any other: not on the bridge.
  piece->onTap = [self](Activities::DragPiece&) {
    if (self) self->OnRelease(nullptr);
  };
}

int AdditionLogGroup::GetLogCount() const { return transform()->childCount(); }

// Stores the world position, so it must run after the row and the bundle have been placed.
void AdditionLogGroup::RememberCurrentPos() { originalPos = transform()->position(); }

void AdditionLogGroup::PlayScaleAnimation() {
  if (auto* animator = GetComponent<Engine::Animator>()) animator->SetTrigger("scale");
}

void AdditionLogGroup::OnPress() {
  auto* m = host.Get();
  if (!m || !m->canClick) return;
  clicked = true;
  m->ResetBundleWait();
  if (auto* animator = GetComponent<Engine::Animator>()) animator->SetTrigger("drag");
  m->UseTutorial();
  if (auto* bridge = m->Bridge())
    bridge->OnLogGuide(groupInfo.answerCount, m->gameType == AdditionHost::GameType::Addition);
  m->StartLine();
}

void AdditionLogGroup::OnDrop(Engine::GameObject* target) { OnRelease(target); }

void AdditionLogGroup::OnRelease(Engine::GameObject* target) {
  auto* m = host.Get();
  if (!m || !m->canClick) return;
  // Cleared before the slide home starts, since GoBackOriginalPos gives up as soon as it sees
  // dragging set.
  dragging = clicked = false;
  if (!m) return;
  m->ResetBundleWait();
  int size = groupInfo.answerCount;
  if (target) {
    // Just an overshoot is refused here: with a sum of 5 and 3 already added, a bundle of 4 gives
    // 7 and starts over, while a 1 gives 4 and still goes on to CheckAnswer.
    if (m->AddedNumber() + size > m->answer) {
      m->AdditionDataCollection(size, false);
      m->Sfx(m->gameInfo->WrongAnswerAudio.value_or(""));
      m->ResetAllState();
      return;
    }
    StartRoutine(OnBridgeAnswer());
    return;
  }
  if (auto* bridge = m->Bridge(); bridge && m->gameType == AdditionHost::GameType::Addition)
    bridge->OnLogGuide(size, false);
  if (auto* animator = GetComponent<Engine::Animator>()) animator->SetTrigger("reset");
  StartRoutine(GoBackOriginalPos({}));
}

// Covers a share of the remaining way each frame, so it slows down near the end and stops within
// 0.02 of home without snapping to it. onComplete may be empty and runs on arrival, not when a new
// drag cuts the slide short.
Engine::Routine AdditionLogGroup::GoBackOriginalPos(std::function<void()> onComplete) {
  for (;;) {
    Vector3 at = transform()->position();
    if (Distance2D(at, originalPos) <= 0.02f) {
      if (onComplete) onComplete();
      co_return;
    }
    if (dragging) co_return;
    // At 60 frames a second this is about 0.12 of the remaining way; the clamp keeps a frame
    // longer than 1/7 second from shooting past home.
    float k = std::clamp(7 * Engine::Time::deltaTime(), 0.0f, 1.0f);
    // The world depth becomes 0 on the way back.
    transform()->SetPosition({at.x + (originalPos.x - at.x) * k, at.y + (originalPos.y - at.y) * k, 0});
    co_await Engine::NextFrame();
  }
}

Engine::Routine AdditionLogGroup::OnBridgeAnswer() {
  auto* m = host.Get();
  if (!m) co_return;
  int size = groupInfo.answerCount;
  m->correct = true;
  // Blocks the other bundles, and this one, from being pressed while the slide and the check run.
  m->canClick = false;
  if (auto* bridge = m->Bridge()) {
    // The index is set before the target position is asked for, so the bridge knows the bundle's
    // size by then.
    bridge->SetPickingIndex(size);
    addingPosition = bridge->GetAddingPostion();
  }
  m->SetAddedNumber(size);
  for (;;) {
    Vector3 at = transform()->position();
    if (Distance2D(at, addingPosition) <= 0.02f) break;
    float k = std::clamp(5 * Engine::Time::deltaTime(), 0.0f, 1.0f);
    transform()->SetPosition(
        {at.x + (addingPosition.x - at.x) * k, at.y + (addingPosition.y - at.y) * k, at.z});
    auto local = transform()->localPosition();
    transform()->SetLocalPosition({local.x, local.y, 0});
    co_await Engine::NextFrame();
  }
  auto check = m->CheckAnswer(size);
  co_await check;
  // The game is looked up again because it may have gone during the wait. Hiding the bundle comes
  // last, as this routine runs on it.
  if (auto* again = host.Get()) again->canClick = true;
  gameObject()->SetActive(false);
}

// ---- The row of bundles

std::vector<AdditionLogGroup*> AdditionInstanceCreator::Bundles() const {
  return GetComponentsInChildren<AdditionLogGroup>();
}

// Draws 1 to 3 until the number differs from both addends, so the distractor plus either addend
// cannot make the sum. It ends because two addends leave at least one of the three numbers free;
// call it before a third entry is added.
int AdditionInstanceCreator::GetDummyCount() const {
  for (;;) {
    int n = Engine::Random::Range(1, 4);
    bool taken = false;
    for (const auto& g : questCounts) taken = taken || g.answerCount == n;
    if (!taken) return n;
  }
}

void AdditionInstanceCreator::MixQuestList() {
  int count = static_cast<int>(questCounts.size());
  // Makes as many random swaps as there are bundles; the result can be the same order as before.
  for (int i = 0; i < count; ++i) {
    int a = Engine::Random::Range(0, count), b = Engine::Random::Range(0, count);
    if (a != b) std::swap(questCounts[a], questCounts[b]);
  }
}

void AdditionInstanceCreator::CreateAllInstance(int answerCount) {
  if (!log) {
    Debug::LogError("Pz add log in inspector");
    return;
  }
  auto* m = host.Get();
  bool addition = m && m->gameType == AdditionHost::GameType::Addition;
  // The addition variant takes 2 or 3 first and so needs a sum of at least 4 to leave a second
  // addend; the other takes 1 to sum - 1 and needs at least 2.
  int first = addition ? Engine::Random::Range(2, 4) : Engine::Random::Range(1, answerCount);
  int second = answerCount - first;
  questCounts = {{first, false}, {second, false}};
  // Kept apart from questCounts, so the true addends stay readable in drawn order after shuffling.
  answerLogCounts = {first, second};
  if (!addition) questCounts.push_back({GetDummyCount(), true});
  MixQuestList();
  int total = 0;
  for (const auto& g : questCounts) total += g.answerCount;
  // Bundles of 2, 3 and 1 give x = -0.45 × (6 + 3 - 1) = -3.6, half of the 7.2 the row spans: 5.4
  // of logs and two gaps of 0.9.
  float aspect = static_cast<float>(Engine::Screen::width()) / static_cast<float>(Engine::Screen::height());
  // Centred for a log step of 0.9 (−0.5 × 0.9 a log and a gap).
  transform()->SetPosition({-0.45f * (total + static_cast<int>(questCounts.size()) - 1), aspect - 4.5f, -5});
  BuildRow();
}

// The counts stay the same, so the row's width and position still fit and need no new calculation.
void AdditionInstanceCreator::ReCreateLogs() {
  RemoveAllLogs();
  MixQuestList();
  BuildRow();
}

void AdditionInstanceCreator::BuildRow() {
  if (!log) return;
  float offset = 0;
  int total = 0;
  for (size_t i = 0; i < questCounts.size(); ++i) {
    const auto& g = questCounts[i];
    total += g.answerCount;
    auto* bundle = Engine::GameObject::Create(Engine::Format("Log_{0}", static_cast<int>(i)), transform());
    bundle->AddComponent<Engine::BoxCollider>()->size = {static_cast<float>(g.answerCount), 2, 1};
    // The offset is advanced by half a bundle before placing and by the other half plus a gap
    // after. With a step of 0.9, bundles of 2, 3 and 1 are centred at 0.9, 4.05 and 6.75.
    float half = logStep * g.answerCount * 0.5f;
    offset += half;
    bundle->transform()->SetLocalPosition({offset, 0, 0});
    bundle->AddComponent<Engine::Animator>()->set_runtimeAnimatorController(logAniController);
    auto* group = bundle->AddComponent<AdditionLogGroup>();
    group->host = host;
    group->groupInfo = g;
    for (int j = 0; j < g.answerCount; ++j) {
      auto* one = log->Instantiate(bundle->transform());
      // Logs sit one unit apart around the bundle's centre, at -1, 0 and 1 for three; the scaling
      // by logStep below shrinks spacing and collider together.
      one->transform()->SetLocalPosition({j - (g.answerCount - 1) * 0.5f, 0, 0});
    }
    auto scale = bundle->transform()->localScale();
    bundle->transform()->SetLocalScale(scale * logStep);
    offset += half + logStep;
  }
  CreateLogBackground(total);
  for (auto* group : Bundles()) group->RememberCurrentPos();
}

void AdditionInstanceCreator::CreateLogBackground(int allLogCount) {
  auto* plate = Engine::GameObject::Create("Background");
  plate->transform()->SetPosition({0, transform()->position().y, transform()->position().z});
  plate->transform()->SetParent(transform(), true);
  auto* renderer = plate->AddComponent<Engine::SpriteRenderer>();
  renderer->sprite = backImage;
  renderer->drawMode = Engine::SpriteDrawMode::Sliced;
  // One unit more than the row's logs and gaps: 6 logs in 3 bundles give 9 units, 8.1 after
  // scaling, which leaves 0.45 on both sides of a 7.2 row.
  renderer->size = {static_cast<float>(allLogCount + static_cast<int>(questCounts.size())), 2.5f};
  renderer->sortingOrder = kPlateOrder;
  auto local = plate->transform()->localPosition();
  plate->transform()->SetLocalPosition({local.x, 0, local.z + 0.5f});
  auto scale = plate->transform()->localScale();
  plate->transform()->SetLocalScale({scale.x * logStep, scale.y, scale.z});
}

// Takes the plate away too, which BuildRow makes anew. Walking from the last child keeps the
// remaining indices valid.
void AdditionInstanceCreator::RemoveAllLogs() {
  for (int i = transform()->childCount() - 1; i >= 0; --i) {
    auto* child = transform()->GetChild(i)->gameObject();
    // Gone at once: a rebuilt row must not find the old bundles.
    child->SetActive(false);
    Engine::Destroy(child);
  }
}

void AdditionInstanceCreator::PlayAllScaleAnimation() {
  for (auto* group : Bundles()) group->PlayScaleAnimation();
}

Engine::Vector3 AdditionInstanceCreator::GetFirstLogPosition() const {
  for (auto* group : Bundles()) return group->transform()->position();
  Debug::LogWarning("No logs in this transfrom");
  return {};
}

void AdditionInstanceCreator::Update() {
  auto* m = host.Get();
  if (!m || !m->canClick || Bundles().empty()) return;
  fTime += Engine::Time::deltaTime();
  // The wait advances while taps count and restarts at a press or an accepted release through
  // ResetBundleWait.
  if (fTime > fWaitTime) {
    fTime = 0;
    PlayAllScaleAnimation();
  }
}

void AdditionInstanceCreator::ResetAllBridge() {
  for (int i = 0; i < transform()->childCount(); ++i) {
    auto* child = transform()->GetChild(i);
    // Bundles laid on the bridge were hidden by OnBridgeAnswer and must be active again before a
    // routine can run on them. The plate has no group and is merely activated.
    child->gameObject()->SetActive(true);
    if (auto* group = child->GetComponent<AdditionLogGroup>())
      group->StartRoutine(group->GoBackOriginalPos({}));
  }
}

}  // namespace Addition
