#include "web/region/ScrollingRegioinSelection.h"

#include "platform/runtime/Format.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Text.h"
#include "web/region/RegionSelectionPopup.h"

namespace {
constexpr float kEntryHeight = 80;
}  // namespace

int ScrollingRegioinSelection::PingStateImageSelect(float ping) {
  if (ping < 200) return 0;
  if (ping <= 500) return 1;
  return 2;
}

void ScrollingRegioinSelection::Initialization(
    const std::vector<std::pair<float, std::string>>& pingNRegionDic, RegionSelectionPopup* manager) {
  regionSelectionPopup = manager;
  if (!regionButtonPrefab || !regionScrollingPanel) return;
  int index = 0;
  for (const auto& [time, name] : pingNRegionDic) {
    auto* entry = Engine::Instantiate(regionButtonPrefab.Get(), regionScrollingPanel.Get());
    entry->SetActive(true);
    entry->SetName("Region_" + name);
    auto* rect = static_cast<Engine::RectTransform*>(entry->transform());
    rect->SetAnchoredPosition({0, -kEntryHeight * static_cast<float>(index)});
    rect->SetLocalScale({1, 1, 1});
    if (auto* label = entry->GetComponent<Engine::Text>()) label->SetText(name);
    if (entry->transform()->childCount() > 0)
      if (auto* pingText = entry->transform()->GetChild(0)->gameObject()->GetComponent<Engine::Text>())
        pingText->SetText(Engine::Format("{0}ms", time));
    if (entry->transform()->childCount() > 1) {
      auto* marks = entry->transform()->GetChild(1);
      int mark = PingStateImageSelect(time);
      if (mark < marks->childCount()) marks->GetChild(mark)->gameObject()->SetActive(true);
    }
    regionObjects.push_back(entry);
    names_.push_back(name);
    ++index;
  }
  regionVerticalScroller = gameObject()->AddComponent<EngineCore::UI::Extensions::UIVerticalScrollerV2>(
      regionScrollingPanel.Get(), regionObjects, regionCenter.Get(),
      [this](int clickIdx, int elementsNum) { ButtonClick(clickIdx, elementsNum); });
  if (selectButton) selectButton->onClick.AddListener([this] { OnclickSelectButton(); });
}

void ScrollingRegioinSelection::ButtonClick(int clickIdx, int elementsNum) {
  if (clickIdx < elementsNum)
    regionScrollUp();
  else if (clickIdx > elementsNum)
    RegionScrollDown();
}

void ScrollingRegioinSelection::regionScrollUp() {
  if (regionVerticalScroller) regionVerticalScroller->ScrollUp();
}

void ScrollingRegioinSelection::RegionScrollDown() {
  if (regionVerticalScroller) regionVerticalScroller->ScrollDown();
}

void ScrollingRegioinSelection::OnclickSelectButton() {
  if (!regionSelectionPopup || !regionVerticalScroller) return;
  int centred = regionVerticalScroller->MinElementsNum();
  if (centred >= 0 && centred < static_cast<int>(names_.size()))
    regionSelectionPopup->SetSelectedRegion(names_[centred]);
}
