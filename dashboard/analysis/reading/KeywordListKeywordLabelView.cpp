#include "dashboard/analysis/reading/KeywordListKeywordLabelView.h"

#include "dashboard/widgets/DynamicBgColorLabel.h"
#include "dashboard/widgets/ScrollRectWithEvents.h"
#include "platform/input/EventSystem.h"
#include "platform/input/UIEvent.h"
#include "platform/runtime/Math.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

namespace VazDashboard {

void KeywordListKeywordLabelView::SetText(const std::string& text) {
  if (label) label->SetText(text);
}

void KeywordListKeywordLabelView::SetSelected(bool selected) {
  if (toggle) toggle->SetIsOnWithoutNotify(selected);
}

bool KeywordListKeywordLabelView::IsSelected() const { return toggle && toggle->isOn(); }

void KeywordListKeywordLabelView::SetFontSize(int size) {
  if (label) label->SetFontSize(size);
}

void KeywordListKeywordLabelView::SetColor(Engine::Color color) {
  if (label) label->SetColor(color);
}

void KeywordListKeywordLabelView::Awake() {
  if (selectButton)
    selectButton->onClick.AddListener([this] {
      if (onSelected) onSelected(!IsSelected());
    });
}

}  // namespace VazDashboard
