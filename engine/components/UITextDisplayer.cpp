#include "engine/components/UITextDisplayer.h"

#include "engine/debug/Debug.h"
#include "engine/extensions/CommonExtension.h"
#include "platform/ui/Text.h"

void UITextDisplayer::SetTextKey(std::string key, bool setDirect) {
  uiTextKey = std::move(key);
  if (setDirect) SetText();
}

void UITextDisplayer::SetText() {
  auto* label = GetComponent<Engine::Text>();
  if (!label) return;
  if (uiTextKey.empty()) Debug::LogErrorFormat("You didn't set uiTextKey in {0} gameObject!", name());
  label->SetText(CommonExtension::ToLocalizedText(uiTextKey));
}
