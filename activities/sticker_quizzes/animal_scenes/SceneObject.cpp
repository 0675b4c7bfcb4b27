/*
 * Looks up the child "Text" once on waking, keeps its text component and switches the label off.
 */
#include "activities/sticker_quizzes/animal_scenes/SceneObject.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace StickerQuiz {

void SceneObject::Awake() {
  auto* child = transform()->Find("Text");
  text_ = child ? child->GetComponent<Engine::Text>() : nullptr;
  if (text_) text_->gameObject()->SetActive(false);
}

}  // namespace StickerQuiz
