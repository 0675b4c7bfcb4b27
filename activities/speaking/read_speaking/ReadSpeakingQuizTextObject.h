#pragma once
// One passage of the read-speaking question page: its body, the highlight of the answer inside
// it (the first child of its "box" child) and its listen button, which shows a playing sprite
// while the passage is read.
#include <memory>

#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace ReadSpeaking {

class ReadSpeakingQuizTextObject : public Engine::MonoBehaviour {
 public:
  // Set in the scene; the body and answer object default as described above.
  Engine::Ref<Engine::GameObject> thisBody, answerObject;
  Engine::Ref<Engine::Button> listenButton;
  Engine::Ref<Engine::Image> listenButtonImage;
  std::shared_ptr<Engine::Sprite> defaultListenButton_sprite, playingListenButton_sprite;

  Engine::GameObject* ThisBody() const { return thisBody.Get(); }
  Engine::GameObject* AnswerObject() const { return answerObject.Get(); }
  Engine::Button* ListenButton() const { return listenButton.Get(); }

  void ShiftListenButtonImage(bool playing);

 protected:
  void Awake() override;
};

}  // namespace ReadSpeaking
