#pragma once
// A label on a coloured background that the code sets, such as a program's name in its colour on
// the learning path.
#include <string>

#include "platform/runtime/Math.h"
#include "platform/scene/GameObject.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

namespace VazDashboard {

class DynamicBgColorLabel : public Engine::MonoBehaviour {
 public:
  Engine::Ref<Engine::Text> label;
  Engine::Ref<Engine::Image> bgImage;
  virtual void SetText(const std::string& text);
  void SetBgColor(Engine::Color color);

 protected:
};

}  // namespace VazDashboard
