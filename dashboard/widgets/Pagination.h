#pragma once
// Paging on scroll views: a horizontal snap scroller of equally wide pages with page dots, a
// scroll view that reports its drags, and a pager that moves a row of level panels one per swipe.
#include <vector>

#include "platform/input/EventSystem.h"
#include "platform/input/UIEvent.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/ScrollRect.h"

namespace Engine {
class Toggle;
}

// The page dots of a snap scroller, one toggle per page.
class Pagination : public Engine::MonoBehaviour {
 public:
  std::vector<Engine::Ref<Engine::Toggle>> toggles;
  // Turns the page's dot on.
  void Select(int index);

 protected:
};
