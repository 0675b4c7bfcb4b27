#pragma once
// The base of the play scenes after a colouring: it makes one coloured item per handed-over
// picture under its item root and clears the hand-over when it goes. An item shows the plane's
// paint material under the picture's outline and can pulse as a reminder (every 5 s two pulses to
// 1.3, the reminder sound from the second cycle on).
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/anim/Animator.h"
#include "platform/assets/FontAsset.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"

namespace Colouring {

class ColoringItem : public Engine::MonoBehaviour {
 public:
  int DefaultSize = 256;
  int index = 0;
  Engine::Ref<Engine::Image> color;
  Engine::Ref<Engine::Image> outline;
  Engine::Ref<Engine::Image> rayArea;
  std::string affordanceSound = "common_alarm";
  bool isFirst = false;

  Engine::Image* Color() const { return color.Get(); }
  Engine::Image* RayArea() const { return rayArea.Get(); }
  void Apply(int pictureIndex);
  bool EnableApply() const;
  void ApplySize(float size);
  void ApplyRaySize(float width, float height);
  void AddEmotion(Engine::GameObject* emotion);
  Engine::Animator* FindEmotionAnimator() const;
  void AffordanceStart(bool start);

 protected:
  // A copy shows its own images and runs no reminder yet.
  void OnCloned(const Engine::CloneMap& map) override;

 private:
  Engine::Routine AffordanceAnimation();
  void Pulse(std::shared_ptr<int> count);
  Engine::RoutineHandle current_;
};

class ColoringPlay : public Engine::MonoBehaviour {
 public:
  Engine::Ref<Engine::Transform> coloringItemRoot;
  std::shared_ptr<Engine::TemplateAsset> itemTemplate;
  std::optional<std::vector<Engine::Ref<ColoringItem>>> coloringItems;

  virtual void CreateColoringItems();
  virtual void ChangeSizeColoringItems(float size);

 protected:
  void OnDestroy() override;
  // The hand-over whose count gives the items, and its clearing when the frame goes.
  virtual int HandedCount() const;
  virtual void ClearHandOver();
};

// The Rhyme colouring's twin frame: items are made and applied as above, but their number is the
// Rhyme colouring manager's own toss count, and leaving clears that manager's lists. Nothing
// fills those lists, so in play it makes no item.
class ColoringPlayManager : public ColoringPlay {
 protected:
  int HandedCount() const override;
  void ClearHandOver() override;
};

}  // namespace Colouring
