#pragma once
// The results panel of talk speaking: one house per round with its keyword (line breaks shown)
// and picture, in play order.
#include <string>
#include <vector>

#include "activities/speaking/talk_speaking/TalkSpeakingHost.h"
#include "platform/anim/Animator.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace TalkSpeaking {

class TalkSpeakingResultHouse : public Engine::MonoBehaviour {
 public:
  Engine::Ref<Engine::Text> keywordText;
  Engine::Ref<Engine::Image> keywordImage;
  std::string Keyword;

  void Initialize(const std::string& keyword, std::shared_ptr<Engine::Sprite> picture);
  std::string GetKeyword() const;
};

class TalkSpeakingResult : public Engine::MonoBehaviour {
 public:
  std::vector<Engine::Ref<TalkSpeakingResultHouse>> resultHouse;
  Engine::Ref<Engine::Animator> animator;
  // Taken when it starts, when the panel also hides itself.
  Host host;

  // Fills a house per row of the manager's rows; ends a frame later.
  Engine::Routine Initialize();
  void SetAniTrigger(const std::string& name);

 protected:
  void Start() override;
};

}  // namespace TalkSpeaking
