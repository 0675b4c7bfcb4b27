#include "engine/widgets/UIVerticalScrollerV2.h"

#include <algorithm>
#include <cmath>

#include "engine/debug/Debug.h"
#include "platform/runtime/Log.h"
#include "platform/scene/Runtime.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"

namespace EngineCore::UI::Extensions {

namespace {
constexpr const char* kNoChildren = "No child content found, exiting..";
void WriteLog(const char* text) { Engine::Log::Write(Engine::LogType::Log, text, false); }
}  // namespace

UIVerticalScrollerV2::UIVerticalScrollerV2(Engine::RectTransform* scrollingPanel,
                                           std::vector<Engine::Ref<Engine::GameObject>> arrayOfElements,
                                           Engine::RectTransform* center,
                                           std::function<void(int, int)> buttonClicked)
    : _scrollingPanel(scrollingPanel),
      _arrayOfElements(std::move(arrayOfElements)),
      _center(center),
      ButtonClicked(std::move(buttonClicked)) {}

void UIVerticalScrollerV2::Awake() {
  scrollRect = GetComponent<Engine::ScrollRect>();
  if (!_scrollingPanel && scrollRect) _scrollingPanel = scrollRect->content;
  if (!_center)
    Debug::LogError("Please define the RectTransform for the Center viewport of the scrollable area");
  if (_arrayOfElements.empty() && _scrollingPanel)
    for (auto* child : _scrollingPanel->children()) _arrayOfElements.push_back(child->gameObject());
}

float UIVerticalScrollerV2::ElementHeight() const {
  if (_arrayOfElements.empty() || !_arrayOfElements[0]) return 0;
  auto* rect = dynamic_cast<Engine::RectTransform*>(_arrayOfElements[0]->transform());
  return rect ? rect->rect().height : 0;
}

float UIVerticalScrollerV2::PanelY() const {
  return _scrollingPanel ? _scrollingPanel->anchoredPosition().y : 0;
}

void UIVerticalScrollerV2::SetPanelY(float y) {
  if (!_scrollingPanel) return;
  auto p = _scrollingPanel->anchoredPosition();
  _scrollingPanel->SetAnchoredPosition({p.x, y});
}

void UIVerticalScrollerV2::Start() {
  if (_arrayOfElements.empty()) {
    WriteLog(kNoChildren);
    return;
  }
  elementLength = static_cast<int>(_arrayOfElements.size());
  distReposition.assign(elementLength, 0);
  distance.assign(elementLength, 0);
  PlaceAtStart();
  for (int i = 0; i < static_cast<int>(_arrayOfElements.size()); ++i) {
    auto* element = _arrayOfElements[i].Get();
    if (!element) continue;
    if (auto* button = element->GetComponentInChildren<Engine::Button>(true))
      button->onClick.AddListener([this, i] { DoSomething(i); });
    auto* group = element->GetComponent<Engine::CanvasGroup>();
    if (!group) group = element->AddComponent<Engine::CanvasGroup>();
    group->interactable = true;
  }
  SnapToStartingIndex();
}

void UIVerticalScrollerV2::PlaceAtStart() {
  float h = ElementHeight();
  deltaY = h * static_cast<float>(elementLength) / 3 * 2;
  SetPanelY(-deltaY);
}

void UIVerticalScrollerV2::SnapToStartingIndex() {
  if (StartingIndex < 0) return;
  if (StartingIndex > elementLength - 1) StartingIndex = elementLength - 1;
  SnapToElement(StartingIndex);
}

void UIVerticalScrollerV2::SnapToElement(int element) {
  SetPanelY(-(ElementHeight() * static_cast<float>(element)));
}

void UIVerticalScrollerV2::ScrollUp() { SetPanelY(PanelY() - ElementHeight() / 1.2f); }

void UIVerticalScrollerV2::ScrollDown() { SetPanelY(PanelY() + ElementHeight() / 1.2f); }

bool UIVerticalScrollerV2::AnchorCount(int count) {
  if (count < 1) {
    WriteLog(kNoChildren);
    return false;
  }
  // Never more than the elements there are.
  elementLength = std::min(count, static_cast<int>(_arrayOfElements.size()));
  if (static_cast<int>(distance.size()) != elementLength) {
    distReposition.assign(elementLength, 0);
    distance.assign(elementLength, 0);
  }
  if (minElementsNum >= elementLength) minElementsNum = elementLength - 1;
  return true;
}

void UIVerticalScrollerV2::ScrollInitAnchor(int monthperDay) { AnchorCount(monthperDay); }

void UIVerticalScrollerV2::ScrollInitAnchorAfterBasePos(int monthperDay) {
  if (!AnchorCount(monthperDay)) return;
  PlaceAtStart();
  SnapToStartingIndex();
}

void UIVerticalScrollerV2::Update() {
  if (_arrayOfElements.empty() || elementLength == 0 || !_center) return;
  float centreY = _center->position().y;
  for (int i = 0; i < elementLength; ++i) {
    auto* element = _arrayOfElements[i].Get();
    if (!element) continue;
    distReposition[i] = centreY - element->transform()->position().y;
    distance[i] = std::fabs(distReposition[i]);
    float s = std::max(0.7f, 1 / (distance[i] / 200 + 1));
    element->transform()->SetLocalScale({s, s, 1});
  }
  float least = *std::min_element(distance.begin(), distance.end());
  for (int i = 0; i < elementLength; ++i) {
    auto* element = _arrayOfElements[i].Get();
    if (!element) continue;
    auto* text = element->GetComponentInChildren<Engine::Text>(true);
    if (distance[i] == least) {
      minElementsNum = i;
      result = text ? text->text() : std::string();
      if (text) text->SetColor(SelectColor);
    } else if (text) {
      text->SetColor(ExceptColor);
    }
  }
  auto* selected = _arrayOfElements[minElementsNum].Get();
  auto* rect = selected ? dynamic_cast<Engine::RectTransform*>(selected->transform()) : nullptr;
  if (!rect) return;
  float target = -rect->anchoredPosition().y;
  float y = PanelY();
  SetPanelY(y + (target - y) * std::min(1.0f, Engine::Time::deltaTime() * 10));
}

void UIVerticalScrollerV2::DoSomething(int index) {
  if (ButtonClicked) ButtonClicked(index, minElementsNum);
}

}  // namespace EngineCore::UI::Extensions
