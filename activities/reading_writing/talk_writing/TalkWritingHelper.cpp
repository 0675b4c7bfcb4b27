/*
 * Holds small stateless helpers for the other parts of the activity; the case changes work byte by
 * byte on a copy of the text.
 */
#include "activities/reading_writing/talk_writing/TalkWritingHelper.h"

#include <cctype>

#include "platform/ui/Image.h"

namespace TalkWritingHelper {

void ShowHand(Engine::Animator* hand, bool show) {
  if (auto* image = hand->GetComponent<Engine::Image>()) image->SetEnabled(show);
  hand->SetTrigger(show ? "drag" : "hide");
}

std::string Lower(std::string text) {
  // The cast matters because tolower is undefined for a negative char other than EOF; Upper needs
  // it too.
  for (auto& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

std::string Upper(std::string text) {
  for (auto& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

Engine::RectTransform* RectOf(Engine::Component* c) {
  return c ? c->GetComponent<Engine::RectTransform>() : nullptr;
}

}  // namespace TalkWritingHelper
