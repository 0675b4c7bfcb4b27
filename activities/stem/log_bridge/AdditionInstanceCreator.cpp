#include "activities/stem/log_bridge/AdditionInstanceCreator.h"

#include <algorithm>
#include <cmath>

#include "activities/common/SceneKit.h"
#include "activities/stem/log_bridge/AdditionGameManager.h"
#include "platform/anim/Animator.h"
#include "platform/runtime/Random.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/Screen.h"

namespace Addition {

namespace Kit = Activities::SceneKit;
using Engine::Vector3;

namespace {

float Distance2D(Vector3 a, Vector3 b) { return std::hypot(a.x - b.x, a.y - b.y); }

}  // namespace

// ---- A bundle

void AdditionLogGroup::Awake() {
  piece = Activities::DragPieceFor(this, &AdditionLogGroup::OnPress, &AdditionLogGroup::OnPress,
                                   &AdditionLogGroup::OnDrop);
  // A second press in the same drag is the drag's start: the first one did the work.
  piece->onBeginDrag = [](Activities::DragPiece&) {};
  piece->dropTest = Activities::DropOnComponent<AdditionBridge>();
  piece->mayPress = [](const Activities::DragPiece&) {
    auto* m = AdditionGameManager::Instance();
    return m && m->canClick;
  };
  piece->onFollow = [self = Engine::Ref<AdditionLogGroup>(this)](Activities::DragPiece&) {
    if (self) self->dragging = true;
  };
}

void AdditionLogGroup::RememberCurrentPos() { originalPos = transform()->position(); }

void AdditionLogGroup::PlayScaleAnimation() {
  if (auto* animator = GetComponent<Engine::Animator>()) animator->SetTrigger("scale");
}

void AdditionLogGroup::OnPress() {
  auto* m = AdditionGameManager::Instance();
  if (!m || !m->canClick) return;
  clicked = true;
  if (m->logCreator) m->logCreator->fTime = 0;
  if (auto* animator = GetComponent<Engine::Animator>()) animator->SetTrigger("drag");
  m->UseTutorial();
  if (m->bridge)
    m->bridge->OnLogGuide(groupInfo.answerCount, m->gameType == AdditionGameManager::GameType::Addition);
  if (m->lineData) m->lineData->StartDataCollection();
}

void AdditionLogGroup::OnDrop(Engine::GameObject* target) {
  auto* m = AdditionGameManager::Instance();
  dragging = clicked = false;
  if (!m) return;
  if (m->logCreator) m->logCreator->fTime = 0;
  int size = groupInfo.answerCount;
  if (target) {
    if (m->AddedNumber() + size > m->answer) {
      m->AdditionDataCollection(size, false);
      m->Sfx(m->gameInfo->WrongAnswerAudio.value_or(""));
      m->ResetAllState();
      return;
    }
    StartRoutine(OnBridgeAnswer());
    return;
  }
  if (m->gameType == AdditionGameManager::GameType::Addition && m->bridge) m->bridge->OnLogGuide(size, false);
  if (auto* animator = GetComponent<Engine::Animator>()) animator->SetTrigger("reset");
  StartRoutine(GoBackOriginalPos({}));
}

Engine::Routine AdditionLogGroup::GoBackOriginalPos(std::function<void()> onComplete) {
  for (;;) {
    Vector3 at = transform()->position();
    if (Distance2D(at, originalPos) <= 0.02f) {
      if (onComplete) onComplete();
      co_return;
    }
    if (dragging) co_return;
    float k = std::clamp(7 * Engine::Time::deltaTime(), 0.0f, 1.0f);
    transform()->SetPosition({at.x + (originalPos.x - at.x) * k, at.y + (originalPos.y - at.y) * k, 0});
    co_await Engine::NextFrame();
  }
}

Engine::Routine AdditionLogGroup::OnBridgeAnswer() {
  auto* m = AdditionGameManager::Instance();
  if (!m) co_return;
  int size = groupInfo.answerCount;
  m->correct = true;
  m->canClick = false;
  if (m->bridge) {
    m->bridge->SetPickingIndex(size);
    addingPosition = m->bridge->GetAddingPostion();
  }
  m->SetAddedNumber(size);
  for (;;) {
    Vector3 at = transform()->position();
    if (Distance2D(at, addingPosition) <= 0.02f) break;
    float k = std::clamp(5 * Engine::Time::deltaTime(), 0.0f, 1.0f);
    transform()->SetPosition(
        {at.x + (addingPosition.x - at.x) * k, at.y + (addingPosition.y - at.y) * k, at.z});
    co_await Engine::NextFrame();
  }
  auto check = m->CheckAnswer(size);
  co_await check;
  if (auto* again = AdditionGameManager::Instance()) again->canClick = true;
  gameObject()->SetActive(false);
}

// ---- The row of bundles

std::vector<AdditionLogGroup*> AdditionInstanceCreator::Bundles() const {
  return GetComponentsInChildren<AdditionLogGroup>();
}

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
  for (int i = 0; i < count; ++i) {
    int a = Engine::Random::Range(0, count), b = Engine::Random::Range(0, count);
    if (a != b) std::swap(questCounts[a], questCounts[b]);
  }
}

void AdditionInstanceCreator::CreateAllInstance(int answerCount) {
  auto* m = AdditionGameManager::Instance();
  bool addition = m && m->gameType == AdditionGameManager::GameType::Addition;
  int first = addition ? Engine::Random::Range(2, 4) : Engine::Random::Range(1, answerCount);
  int second = answerCount - first;
  questCounts = {{first, false}, {second, false}};
  answerLogCounts = {first, second};
  if (!addition) questCounts.push_back({GetDummyCount(), true});
  MixQuestList();
  int total = 0;
  for (const auto& g : questCounts) total += g.answerCount;
  float aspect = static_cast<float>(Engine::Screen::width()) / static_cast<float>(Engine::Screen::height());
  transform()->SetLocalPosition(
      {-0.45f * (total + static_cast<int>(questCounts.size()) - 1), aspect - 4.5f, 0});
  BuildRow();
}

void AdditionInstanceCreator::ReCreateLogs() {
  RemoveAllLogs();
  MixQuestList();
  BuildRow();
}

void AdditionInstanceCreator::BuildRow() {
  float offset = 0;
  int total = 0;
  for (size_t i = 0; i < questCounts.size(); ++i) {
    const auto& g = questCounts[i];
    total += g.answerCount;
    float half = logStep * g.answerCount * 0.5f;
    offset += half;
    auto* image = Kit::Image("Log_" + std::to_string(i), transform(), {offset, 0},
                             {static_cast<float>(g.answerCount), 1.2f});
    image->SetColor({1, 1, 1, 0.01f});
    Kit::TriggerAnimator(image->gameObject(), "LogGroup",
                         {{"scale", 0.4f, ""}, {"drag", 0.2f, ""}, {"reset", 0.2f, ""}});
    auto* group = image->gameObject()->AddComponent<AdditionLogGroup>();
    group->groupInfo = g;
    for (int j = 0; j < g.answerCount; ++j) {
      auto* log = Kit::Image("log", image->transform(), {j - (g.answerCount - 1) * 0.5f, 0}, {0.9f, 1.1f});
      log->SetColor({0.6f, 0.38f, 0.18f, 1});
      log->raycastTarget = false;
    }
    auto scale = image->transform()->localScale();
    image->transform()->SetLocalScale({scale.x * logStep, scale.y * logStep, 1});
    offset += half + logStep;
  }
  CreateLogBackground(total);
  for (auto* group : Bundles()) group->RememberCurrentPos();
}

void AdditionInstanceCreator::CreateLogBackground(int allLogCount) {
  auto* plate = Kit::Image("Background", transform(), {}, {(allLogCount + questCounts.size()) * 1.0f, 2.5f});
  plate->SetColor({0.95f, 0.9f, 0.75f, 0.8f});
  plate->raycastTarget = false;
  plate->transform()->SetAsFirstSibling();
  float centre = 0.45f * (allLogCount + static_cast<int>(questCounts.size()) - 1);
  plate->transform()->SetLocalPosition({centre, 0, 0});
  auto scale = plate->transform()->localScale();
  plate->transform()->SetLocalScale({scale.x * logStep, scale.y, 1});
}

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
  return {};
}

void AdditionInstanceCreator::Update() {
  auto* m = AdditionGameManager::Instance();
  if (!m || !m->canClick || Bundles().empty()) return;
  fTime += Engine::Time::deltaTime();
  if (fTime > fWaitTime) {
    fTime = 0;
    PlayAllScaleAnimation();
  }
}

}  // namespace Addition
