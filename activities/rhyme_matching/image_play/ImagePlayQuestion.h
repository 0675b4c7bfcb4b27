#pragma once
// The question picture of the picture-slot play and its slots: each slot lights up when its
// picture is dropped on it, shows its word bubble, flickers in the review and answers taps.
#include <string>
#include <vector>

#include "activities/rhyme_matching/image_play/ImagePlayHost.h"
#include "platform/anim/Animator.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace ImagePlay {

class ImagePlayQuestionItem : public Engine::MonoBehaviour {
 public:
  // Handed by the game.
  Host host;
  // Set in the template.
  Engine::Ref<Engine::GameObject> on;
  Engine::Ref<Engine::GameObject> outline;
  Engine::Ref<Engine::Animator> bubble;
  Engine::Ref<Engine::Text> bubbleText;

  int index() const { return index_; }
  void Init(int index);
  void Clear();
  void Review();
  void OnClickItem();
  void OnClickBubble();
  int FindIndex() const { return index_; }

 private:
  Engine::Routine Flicker();
  int index_ = 0;
};

class ImagePlayQuestion : public Engine::MonoBehaviour {
 public:
  // Handed by the game.
  Host host;
  std::vector<Engine::Ref<ImagePlayQuestionItem>> items;

  void Init();
  void ClearIndex(int index);
  Engine::Vector3 FindPos(int index) const;
  void Review();
};

}  // namespace ImagePlay
