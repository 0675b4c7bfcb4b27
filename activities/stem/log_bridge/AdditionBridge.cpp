#include "activities/stem/log_bridge/AdditionBridge.h"

#include "activities/common/SceneKit.h"
#include "activities/stem/log_bridge/AdditionGameManager.h"
#include "engine/debug/Debug.h"
#include "platform/anim/Animator.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Runtime.h"

namespace Addition {

namespace Kit = Activities::SceneKit;

namespace {
const Engine::Color kNone{0.55f, 0.4f, 0.25f, 0.25f};
const Engine::Color kBasic{0.6f, 0.38f, 0.18f, 1};
const Engine::Color kSelect{1, 0.85f, 0.3f, 1};
}  // namespace

// ---- A bridge log

void AdditionLogBridge::SetTouchable(bool on) {
  if (thisRender) thisRender->raycastTarget = on;
}

bool AdditionLogBridge::touchable() const { return thisRender && thisRender->raycastTarget; }

void AdditionLogBridge::SetLogState(LogState state) {
  currentState = state;
  switch (state) {
    case LogState::BeforeCount:
      if (front) front->SetActive(true);
      if (thisRender) thisRender->SetColor(kNone);
      break;
    case LogState::AfterCount: {
      fTime = 0;
      if (front) front->SetActive(false);
      if (thisRender) thisRender->SetColor(kBasic);
      if (auto* animator = GetComponent<Engine::Animator>()) animator->SetTrigger("hide");
      ShowCountingNumber(true);
      if (auto* m = AdditionGameManager::Instance()) StartRoutine(m->FinishCounting(countingNumber));
      break;
    }
    case LogState::BeforeAdd:
      if (thisRender) thisRender->SetColor(kNone);
      break;
    case LogState::Adding:
      if (thisRender) thisRender->SetColor(kSelect);
      break;
    case LogState::Added:
      if (thisRender) thisRender->SetColor(kBasic);
      break;
    case LogState::None:
      break;
  }
}

void AdditionLogBridge::ShowCountingNumber(bool withSound) {
  auto* m = AdditionGameManager::Instance();
  if (!m) return;
  if (withSound) {
    const auto& sound = m->NumberSound(countingNumber);
    m->Sfx(sound, true);
    Activities::ActivityBase::ShowText(sound);
  }
  if (m->countPanel) {
    auto* pos = transform()->Find("Txtpos");
    m->countPanel->ShowNumber(countingNumber, (pos ? pos : transform())->position());
  }
}

void AdditionLogBridge::OnHighlight(bool isOn) {
  auto* animator = GetComponent<Engine::Animator>();
  if (!animator) return;
  animator->ResetTrigger("hide");
  if (isOn) animator->SetTrigger("back");
}

void AdditionLogBridge::ClickedThisNumber() {
  auto* m = AdditionGameManager::Instance();
  if (!m || countingNumber != m->currentCouting) return;
  ++m->currentCouting;
  SetTouchable(false);
  SetLogState(LogState::AfterCount);
}

void AdditionLogBridge::OnPointerClick(Engine::PointerEventData&) {
  if (touchable()) ClickedThisNumber();
}

void AdditionLogBridge::Update() {
  auto* m = AdditionGameManager::Instance();
  if (!m || m->currentCouting != countingNumber) return;
  fTime += Engine::Time::deltaTime();
  if (fTime > waitTime) {
    fTime = 0;
    if (auto* animator = GetComponent<Engine::Animator>()) animator->SetTrigger("tuto");
  }
}

// ---- The bridge

void AdditionBridge::SetBackground(int answerCount, bool withBridge) {
  if (left) left->SetLocalPosition({-answerCount * 0.5f, 0, 0});
  if (right) right->SetLocalPosition({answerCount * 0.5f, 0, 0});
  if (dropZone) dropZone->rectTransform()->SetSizeDelta({static_cast<float>(answerCount), 2});
  if (!withBridge) return;
  CreateBridge(answerCount);
  SetTouchType(Education::Count, true);
}

void AdditionBridge::CreateBridge(int answerCount) {
  RemoveBridge();
  if (!bridge) {
    Debug::LogWarning("No log in inspector");
    return;
  }
  for (int i = 0; i < answerCount; ++i) {
    auto* image = Kit::Image("BridgeLog_" + std::to_string(i), bridge.Get(),
                             {0.5f - answerCount * 0.5f + i, 0}, {0.92f, 1.6f});
    Kit::TriggerAnimator(image->gameObject(), "BridgeLog",
                         {{"tuto", 0.5f, ""}, {"hide", 0.3f, ""}, {"back", 0.3f, ""}});
    auto* front = Kit::Image("Front", image->transform(), {}, {0.92f, 1.6f});
    front->SetColor({0.85f, 0.75f, 0.55f, 1});
    front->raycastTarget = false;
    auto* txt = Kit::Rect("Txtpos", image->transform(), {0, 1.4f}, {0.1f, 0.1f});
    (void)txt;
    auto* log = image->gameObject()->AddComponent<AdditionLogBridge>();
    log->thisRender = image;
    log->front = front->gameObject();
    log->countingNumber = i + 1;
    logs.emplace_back(log);
  }
}

void AdditionBridge::RemoveBridge() {
  for (auto& log : logs)
    if (log) Engine::Destroy(log->gameObject());
  logs.clear();
}

void AdditionBridge::ResetTouchType() {
  if (dropZone) dropZone->raycastTarget = false;
  for (auto& log : logs)
    if (log) log->SetTouchable(false);
}

void AdditionBridge::SetTouchType(Education eduType, bool initialize) {
  ResetTouchType();
  if (eduType == Education::Count) {
    for (auto& log : logs) {
      if (!log) continue;
      log->SetTouchable(true);
      if (initialize) log->SetLogState(LogState::BeforeCount);
    }
  } else {
    if (dropZone) dropZone->raycastTarget = true;
    if (initialize)
      for (auto& log : logs)
        if (log) log->SetLogState(LogState::BeforeAdd);
  }
  currentEducationType = eduType;
}

void AdditionBridge::SetPickingIndex(int onCount) {
  auto* m = AdditionGameManager::Instance();
  int added = m ? m->AddedNumber() : 0;
  startIndex = added;
  endIndex = added + onCount - 1;
}

void AdditionBridge::OnLogGuide(int onCount, bool isOn) {
  SetPickingIndex(onCount);
  for (int i = startIndex; i <= endIndex && i < static_cast<int>(logs.size()); ++i)
    if (i >= 0 && logs[i]) logs[i]->SetLogState(isOn ? LogState::Adding : LogState::BeforeAdd);
}

void AdditionBridge::OnHighlight() {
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
  if (logs.empty() || startIndex < 0 || endIndex >= static_cast<int>(logs.size()) || !logs[startIndex] ||
      !logs[endIndex])
    return {};
  auto a = logs[startIndex]->transform()->position(), b = logs[endIndex]->transform()->position();
  auto first = logs[0]->transform()->position();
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
  for (auto [side, name] : {std::pair{left, "Pos_0"}, {left, "Pos_1"}, {right, "Pos_2"}, {right, "Pos_3"}})
    if (side)
      if (auto* pos = side->Find(name)) out.push_back(pos);
  return out;
}

Engine::Routine AdditionBridge::ShowAllBridgeNumber() {
  for (size_t i = 0; i < logs.size(); ++i) {
    if (logs[i]) logs[i]->ShowCountingNumber(false);
    co_await Engine::WaitForSeconds(0.45f);
  }
}

}  // namespace Addition
