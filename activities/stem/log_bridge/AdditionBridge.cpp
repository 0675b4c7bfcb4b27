/*
 * Builds a row of logs between two banks and moves it through two phases: counting by taps, then
 * filling by dropped groups. In the counting phase a tapped log compares its number with the
 * host's shared counter, advances it, shows its label and starts the host's FinishCounting. In the
 * adding phase the bridge turns a dropped count into an index range, and the guide, highlight and
 * position methods work on that range. SetPickingIndex therefore has to run before OnHighlight or
 * GetAddingPostion, which reuse the stored range.
 */
#include "activities/stem/log_bridge/AdditionBridge.h"

#include "activities/common/ActivityBase.h"
#include "activities/stem/log_bridge/AdditionCountingPanel.h"
#include "engine/debug/Debug.h"
#include "platform/anim/Animator.h"
#include "platform/physics/Collider.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Runtime.h"

namespace Addition {

namespace {

void RemoveCollider(Engine::Component* owner) {
  // Removed at once rather than deferred, because SetTouchType goes on to call AddCollider on the
  // same logs, and that reuses a box it still finds.
  if (auto* box = owner ? owner->GetComponent<Engine::BoxCollider>() : nullptr) Engine::DestroyImmediate(box);
}

Engine::BoxCollider* AddCollider(Engine::Component* owner, Engine::Vector3 size) {
  auto* box = owner->GetComponent<Engine::BoxCollider>();
  if (!box) box = owner->gameObject()->AddComponent<Engine::BoxCollider>();
  box->size = size;
  return box;
}

AdditionBridge* BridgeOf(const BridgeHost& host) {
  auto* m = host.Get();
  return m ? m->Bridge() : nullptr;
}

}  // namespace

// ---- A bridge log

void AdditionLogBridge::FindObjects() {
  if (!front)
    if (auto* f = transform()->Find("Front")) front = f->gameObject();
  // The guard makes the switch-off happen on the first lookup alone. SetLogState calls this method
  // on each change, and without the guard it would hide a log that AfterCount has already made
  // visible.
  if (!thisRender) {
    thisRender = GetComponent<Engine::SpriteRenderer>();
    if (thisRender) thisRender->SetEnabled(false);
  }
}

void AdditionLogBridge::SetLogState(LogState state) {
  FindObjects();
  currentState = state;
  auto* b = BridgeOf(host);
  auto look = [&](const std::shared_ptr<Engine::Sprite>& sprite) {
    if (thisRender) thisRender->sprite = sprite;
  };
  switch (state) {
    // BeforeCount and BeforeAdd share the empty look, but just this state brings the front back. A
    // log that was counted keeps its front hidden through the adding states.
    case LogState::BeforeCount:
      if (front) front->SetActive(true);
      if (b) look(b->none);
      break;
    case LogState::AfterCount: {
      fTime = 0;
      if (front) front->SetActive(false);
      if (thisRender) thisRender->SetEnabled(true);
      if (auto* animator = GetComponent<Engine::Animator>()) animator->SetTrigger("hide");
      ShowCountingNumber(true);
      // Started for each counted log; FinishCounting returns at once until the number reaches the
      // round's sum, so the last log is the one that ends the counting phase.
      if (auto* m = host.Get()) StartRoutine(m->FinishCounting(countingNumber));
      break;
    }
    case LogState::BeforeAdd:
      if (b) look(b->none);
      break;
    case LogState::Adding:
      if (b) look(b->select);
      break;
    case LogState::Added:
      if (b) look(b->basic);
      break;
    case LogState::None:
      break;
  }
}

void AdditionLogBridge::ShowCountingNumber(bool withSound) {
  auto* m = host.Get();
  if (!m) return;
  if (withSound) {
    const auto& sound = m->NumberSound(countingNumber);
    m->Sfx(sound, true);
    Activities::ActivityBase::ShowText(sound);
  }
  if (auto* panel = m->CountPanel()) {
    // The label stands at the "Txtpos" child if there is one, otherwise at the log's own position.
    auto* pos = transform()->Find("Txtpos");
    panel->ShowNumber(countingNumber, (pos ? pos : transform())->position());
  }
}

void AdditionLogBridge::OnHighlight(bool isOn) {
  auto* animator = GetComponent<Engine::Animator>();
  if (!animator) return;
  // A "hide" trigger still pending from the count could otherwise fire after "back" and hide the
  // log again.
  animator->ResetTrigger("hide");
  if (isOn) animator->SetTrigger("back");
}

void AdditionLogBridge::ClickedThisNumber() {
  auto* m = host.Get();
  // Enforces counting in order: with the counter at 3, a tap on log 4 or log 2 does nothing, while
  // a tap on log 3 moves the counter to 4 and takes away that log's collider.
  if (!m || countingNumber != m->currentCouting) return;
  ++m->currentCouting;
  RemoveCollider(this);
  SetLogState(LogState::AfterCount);
}

void AdditionLogBridge::Destroy() { Engine::Destroy(gameObject()); }

void AdditionLogBridge::OnPointerClick(Engine::PointerEventData&) { ClickedThisNumber(); }

void AdditionLogBridge::Update() {
  auto* m = host.Get();
  // The idle hint runs on the log whose turn it is. It repeats after each waitTime seconds without
  // the right tap, and stops for good once the counter has passed the last log.
  if (!m || m->currentCouting != countingNumber) return;
  fTime += Engine::Time::deltaTime();
  if (fTime > waitTime) {
    fTime = 0;
    if (auto* animator = GetComponent<Engine::Animator>()) animator->SetTrigger("tuto");
  }
}

// ---- The bridge

void AdditionBridge::SetBackground(int answerCount, bool withBridge) {
  if (!left)
    if (auto* t = transform()->Find("Left")) left = t;
  if (!right)
    if (auto* t = transform()->Find("Right")) right = t;
  if (!bridge)
    if (auto* t = transform()->Find("Bridge")) bridge = t;
  // The banks stand half the sum from the centre: for a sum of 7, at x = 3.5 and x = -3.5, which
  // leaves seven units for seven logs.
  if (right) right->SetLocalPosition({answerCount * 0.5f, 0, 0});
  if (left) left->SetLocalPosition({-answerCount * 0.5f, 0, 0});
  if (!withBridge) return;
  CreateBridge(answerCount);
  SetTouchType(Education::Count, true);
}

void AdditionBridge::CreateBridge(int answerCount) {
  if (!logPrefab) {
    Debug::LogWarning("No log in inspector");
    return;
  }
  RemoveBridge();
  for (int i = 0; i < answerCount; ++i) {
    auto* object = logPrefab->Instantiate(bridge ? bridge.Get() : transform());
    // Centres the row on the parent: five logs get x = -2, -1, 0, 1 and 2. The half unit accounts
    // for a log's position being its middle.
    object->transform()->SetLocalPosition({0.5f - answerCount * 0.5f + i, 0, 0});
    auto* log = object->GetComponent<AdditionLogBridge>();
    if (!log) log = object->AddComponent<AdditionLogBridge>();
    log->host = host;
    log->countingNumber = i + 1;
    log->FindObjects();
    logs.emplace_back(log);
  }
}

void AdditionBridge::RemoveBridge() {
  for (auto& log : logs)
    if (log) log->Destroy();
  logs.clear();
}

void AdditionBridge::ResetTouchType() {
  if (bridge) RemoveCollider(bridge.Get());
  for (auto& log : logs) RemoveCollider(log.Get());
}

void AdditionBridge::SetTouchType(Education eduType, bool initialize) {
  // Counting needs a box on each log, adding needs one box on the bridge object as wide as the
  // row. The old boxes go first so that the two kinds don't compete for the pointer. With
  // `initialize` false the touch areas change but the logs keep their current state.
  ResetTouchType();
  if (eduType == Education::Count) {
    RemoveCollider(this);
    for (auto& log : logs) {
      if (!log) continue;
      AddCollider(log.Get(), {1, 2, 1});
      if (initialize) log->SetLogState(LogState::BeforeCount);
    }
  } else {
    AddCollider(this, {static_cast<float>(logs.size()), 2, 1});
    if (initialize)
      for (auto& log : logs)
        if (log) log->SetLogState(LogState::BeforeAdd);
  }
  currentEducationType = eduType;
}

void AdditionBridge::SetPickingIndex(int onCount) {
  auto* m = host.Get();
  int added = m ? m->AddedNumber() : 0;
  // Indices are zero-based and the end is inclusive: with 4 already added and 3 picked, the range
  // is 4 to 6, meaning the logs numbered 5 to 7. Without a host the range starts at 0.
  startIndex = added;
  endIndex = added + onCount - 1;
}

void AdditionBridge::OnLogGuide(int onCount, bool isOn) {
  SetPickingIndex(onCount);
  // A group may be larger than the space left, so the range is cut at the end of the row here,
  // while endIndex itself keeps the uncut value.
  for (int i = startIndex; i <= endIndex && i < static_cast<int>(logs.size()); ++i)
    if (i >= 0 && logs[i]) logs[i]->SetLogState(isOn ? LogState::Adding : LogState::BeforeAdd);
}

void AdditionBridge::OnHighlight() {
  // Marks the row from its start through the latest range as filled, but plays the "back"
  // animation just for logs from startIndex on, so earlier groups don't animate again.
  for (int i = 0; i <= endIndex && i < static_cast<int>(logs.size()); ++i) {
    if (!logs[i]) continue;
    logs[i]->SetLogState(LogState::Added);
    logs[i]->OnHighlight(i >= startIndex);
  }
}

void AdditionBridge::ResetAddingState() {
  for (auto& log : logs)
    if (log) log->SetLogState(LogState::BeforeAdd);
}

Engine::Vector3 AdditionBridge::GetAddingPostion() const {
  // A range that runs past the row, or a destroyed end log, gives the zero vector, which callers
  // can't tell from a real position at the origin.
  if (logs.empty() || startIndex < 0 || endIndex >= static_cast<int>(logs.size()) || !logs[startIndex] ||
      !logs[endIndex])
    return {};
  auto a = logs[startIndex]->transform()->position(), b = logs[endIndex]->transform()->position();
  auto first = logs[0]->transform()->position();
  // The x is the middle of the range's two end logs: the range 4 to 6 gives the x of log index 5.
  // Height and depth come from the first log.
  return {(a.x + b.x) / 2, first.y, first.z};
}

Engine::Vector3 AdditionBridge::GetBridgePosition() const {
  if (!bridge) {
    Debug::LogWarning("No bridge pz add");
    return {};
  }
  return bridge->position();
}

std::vector<Engine::Transform*> AdditionBridge::GetPostionObjects() const {
  std::vector<Engine::Transform*> out;
  // The order is the walking route from left to right, and AdditionCharacter uses it by index. A
  // point that isn't found is left out, so those after it move down one place.
  for (auto [side, name] : {std::pair{left, "Pos_0"}, {left, "Pos_1"}, {right, "Pos_2"}, {right, "Pos_3"}})
    if (side)
      if (auto* pos = side->Find(name)) out.push_back(pos);
  return out;
}

Engine::Routine AdditionBridge::ShowAllBridgeNumber() {
  for (size_t i = 0; i < logs.size(); ++i) {
    if (logs[i]) logs[i]->ShowCountingNumber(false);
    // The size is read again after each wait, so the loop ends by itself if the row is cleared
    // meanwhile. Seven logs take about 3.2 seconds.
    co_await Engine::WaitForSeconds(0.45f);
  }
}

void AdditionLogBridge::GoForward() {
  auto p = transform()->localPosition();
  transform()->SetLocalPosition({p.x, p.y, -0.1f});
}

void AdditionLogBridge::GoOrigin() {
  auto p = transform()->localPosition();
  transform()->SetLocalPosition({p.x, p.y, 0});
}

bool AdditionBridge::IsOnFirstLogs() const {
  for (const auto& log : logs)
    if (log && !log->gameObject()->activeSelf()) return true;
  return false;
}

}  // namespace Addition
