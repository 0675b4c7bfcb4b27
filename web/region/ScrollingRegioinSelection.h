#pragma once
// The region list of the region popup: one entry per answered region, 80 units apart from the
// top, each showing the region's name, its ping time ("{0}ms", the entry's first child) and one
// of three signal marks (children of its second child), in a vertical snap scroller whose
// centred entry the select button takes.
#include <string>
#include <utility>
#include <vector>

#include "engine/widgets/UIVerticalScrollerV2.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"

class RegionSelectionPopup;

class ScrollingRegioinSelection : public Engine::MonoBehaviour {
 public:
  Engine::Ref<Engine::RectTransform> regionScrollingPanel;
  Engine::Ref<Engine::GameObject> regionButtonPrefab;
  Engine::Ref<Engine::RectTransform> regionCenter;
  Engine::Ref<Engine::Button> selectButton;
  Engine::Ref<RegionSelectionPopup> regionSelectionPopup;
  std::vector<Engine::Ref<Engine::GameObject>> regionObjects;
  Engine::Ref<EngineCore::UI::Extensions::UIVerticalScrollerV2> regionVerticalScroller;

  // Builds the entries for the ordered (time, name) list and starts the scroller.
  void Initialization(const std::vector<std::pair<float, std::string>>& pingNRegionDic,
                      RegionSelectionPopup* manager);
  // The signal mark of a ping time: 0 below 200 ms, 1 up to 500 ms, 2 above.
  static int PingStateImageSelect(float ping);

  // The scroller's click: an entry above the centred one scrolls up one entry, one below scrolls
  // down one entry, the centred one does nothing.
  void ButtonClick(int clickIdx, int elementsNum);
  void regionScrollUp();
  void RegionScrollDown();
  // The centred entry's region becomes the popup's selected region.
  void OnclickSelectButton();

 private:
  std::vector<std::string> names_;
};
