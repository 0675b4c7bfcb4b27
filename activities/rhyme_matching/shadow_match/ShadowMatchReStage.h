#pragma once
// One wall of the gallery: three frames, each with the black shadow of a keyword picture and the
// dimmed word under it, revealed when its picture is dropped on it.
#include <string>
#include <vector>

#include "activities/rhyme_matching/shadow_match/ShadowMatchReHelper.h"
#include "activities/rhyme_matching/shadow_match/ShadowMatchReHost.h"
#include "platform/scene/GameObject.h"

// The name of the picture a frame's "keyword" image shows (on that image).
class ShadowMatchReFramePicture : public Engine::MonoBehaviour {
 public:
  std::string pictureName;
};

class ShadowMatchReStage : public Engine::MonoBehaviour {
 public:
  // The game: handed by it when it wakes.
  ShadowMatchReParts host;
  // Each frame object: a child "frame" with "keyword", "keyword_shadow", "right_Text" and "dim_Text",
  // and the icon glow (a particle effect) under the frame object.
  std::vector<Engine::Ref<Engine::GameObject>> frames;

  void SetStage(const std::string& assetPath, const std::vector<ShadowMatchReHelper::AnswerInfo>& answers);
  void ShowIconEffect();
  Engine::Vector3 GetPositionByIndex(int i) const;
  // The parts of frame i.
  static Engine::Transform* Part(Engine::GameObject* frame, const char* name);
};
