#pragma once
// A vertical snap picker of text elements (the day, month and year wheels of the calendar
// pickers). The element nearest the centre marker is the selection: full size in the selection
// colour, the others shrinking with their distance in the other colour, and the panel eases so
// that the selection sits on the marker.
#include <functional>
#include <string>
#include <vector>

#include "platform/scene/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"

namespace EngineCore::UI::Extensions {

class UIVerticalScrollerV2 : public Engine::MonoBehaviour {
 public:
  UIVerticalScrollerV2() = default;
  UIVerticalScrollerV2(Engine::RectTransform* scrollingPanel,
                       std::vector<Engine::Ref<Engine::GameObject>> arrayOfElements,
                       Engine::RectTransform* center, std::function<void(int, int)> buttonClicked);

  Engine::Ref<Engine::RectTransform> _scrollingPanel;
  std::vector<Engine::Ref<Engine::GameObject>> _arrayOfElements;
  Engine::Ref<Engine::RectTransform> _center;
  int StartingIndex = -1;
  std::function<void(int, int)> ButtonClicked;
  std::vector<float> distReposition;
  std::vector<float> distance;
  int minElementsNum = 0;
  int elementLength = 0;
  float deltaY = 0;
  std::string result;
  Engine::Ref<Engine::ScrollRect> scrollRect;
  std::function<void(const std::string&)> OnValueChanged;
  Engine::Color SelectColor{0.5f, 0.5f, 0.5f, 1};
  Engine::Color ExceptColor{0, 1, 1, 1};

  void SnapToElement(int element);
  void ScrollUp();
  void ScrollDown();
  // Uses only the first `monthperDay` elements (short months).
  void ScrollInitAnchor(int monthperDay);
  void ScrollInitAnchorAfterBasePos(int monthperDay);
  const std::string& GetResults() const { return result; }
  int MinElementsNum() const { return minElementsNum; }

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  void DoSomething(int index);
  float ElementHeight() const;
  float PanelY() const;
  void SetPanelY(float y);
  void PlaceAtStart();
  void SnapToStartingIndex();
  bool AnchorCount(int count);
};

}  // namespace EngineCore::UI::Extensions
