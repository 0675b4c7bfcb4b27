#include "engine/popups/PopupTextAni.h"

#include "engine/popups/PopupText.h"

void PopupTextAni::OnEnable() {
  text = GetComponent<Engine::Text>();
  uiText = PopupText::Localized(uiTextKey);
  popup_coroution = StartRoutine(Animate());
}

void PopupTextAni::OnDisable() { StopRoutine(popup_coroution); }

Engine::Routine PopupTextAni::Animate() {
  static const char* const kDots[] = {"", ".", "..", "..."};
  for (;;) {
    for (const char* dots : kDots) {
      if (text) text->SetText(uiText + dots);
      co_await Engine::WaitForSeconds(0.2f);
    }
  }
}
