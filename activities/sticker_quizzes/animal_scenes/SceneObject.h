#pragma once
// A small 2D element of an animal-scene stage (scenery), with a word label, its child "Text", that
// it hides when it is made.
#include "platform/scene/GameObject.h"
#include "platform/ui/Text.h"

namespace StickerQuiz {

class SceneObject : public Engine::MonoBehaviour {
 public:
  // The label found when the element was made; none without a child "Text" carrying a text.
  Engine::Text* TextObject() const { return text_.Get(); }

 protected:
  void Awake() override;

 private:
  Engine::Ref<Engine::Text> text_;
};

}  // namespace StickerQuiz
