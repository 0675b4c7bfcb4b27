/*
 * Completes a passage's references as it wakes, keeping those the scene has set, then swaps the
 * listen button's picture between two remembered sprites.
 */
#include "activities/speaking/read_speaking/ReadSpeakingQuizTextObject.h"

#include "engine/debug/Debug.h"
#include "platform/scene/GameObject.h"

namespace ReadSpeaking {

void ReadSpeakingQuizTextObject::Awake() {
  if (!thisBody) thisBody = gameObject();
  if (!answerObject) {
    auto* box = transform()->Find("box");
    if (box && box->childCount() > 0)
      answerObject = box->GetChild(0)->gameObject();
    else
      Debug::LogError("######## Box or it's child is null");
  }
  if (listenButton && !listenButtonImage) listenButtonImage = listenButton->GetComponent<Engine::Image>();
  // Taken from the image as it stands now, replacing one set earlier, so the button must wake
  // showing its idle sprite.
  if (listenButtonImage) defaultListenButton_sprite = listenButtonImage->sprite();
  if (listenButton) playingListenButton_sprite = listenButton->spriteState.pressedSprite;
}

void ReadSpeakingQuizTextObject::ShiftListenButtonImage(bool playing) {
  if (listenButtonImage)
    listenButtonImage->SetSprite(playing ? playingListenButton_sprite : defaultListenButton_sprite);
}

}  // namespace ReadSpeaking
