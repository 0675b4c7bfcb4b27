#pragma once
// The cow farm's play step: three cows stand on the farm and the child drags each into the cowshed
// ("CowshedCollider"); a cow that enters walks in and is counted with a number; after the third
// the step ends. A cow let go anywhere else jumps back to where it was pressed.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/assets/AudioClip.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Text.h"
#include "records/detail/CountDataCollection.h"

namespace ZentriExerciseNumbers {
class DragHandler;
}

namespace CowFarmCounting {

class CowFarmPlayManager : public Engine::MonoBehaviour {
 public:
  Engine::Ref<Engine::Transform> cow1, cow2, cow3;
  Engine::Ref<Engine::Transform> cowshedPos1_0, cowshedPos1_1, cowshedPos2_0, cowshedPos2_1, cowshedPos3_0,
      cowshedPos3_1;
  Engine::Ref<Engine::Transform> cowshedParent;
  Engine::Ref<Engine::GameObject> tutorialCow;
  std::vector<Engine::Ref<Engine::Transform>> cowsFarmList;
  std::vector<Engine::Ref<Engine::Transform>> cowshedList;
  Engine::Vector3 originPos;
  std::function<void()> OnFinish;
  std::vector<std::string> countClipsstr;
  std::vector<std::shared_ptr<Engine::AudioClip>> countClips;
  std::shared_ptr<Engine::AudioClip> appearSound, correctSound, wrongSound, countNarr;
  int guidancePlayCount = 0;
  bool isTutorial = true;
  Engine::Ref<::CountDataCollection> CountDataCollectionMgr;
  Engine::Ref<Engine::Text> countText;

  void Open(std::function<void()> onFinish, bool tutorial, std::vector<std::string> countTexts,
            std::vector<std::shared_ptr<Engine::AudioClip>> counts, std::shared_ptr<Engine::AudioClip> appear,
            std::shared_ptr<Engine::AudioClip> correct, std::shared_ptr<Engine::AudioClip> wrong,
            std::shared_ptr<Engine::AudioClip> dragInstruction);
  void PlayCowSet();
  void Tutorial();
  void Affordance();
  void AffordanceScaleAni();
  void CowPress(ZentriExerciseNumbers::DragHandler* handle);
  void CowReleaseDropToCowshed(ZentriExerciseNumbers::DragHandler* handle, Engine::Transform* to);
  void CowshedInFinishAni();
  void Tutorialonoff(const std::string& onoff);

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  Engine::Routine CowshedEnterAni(Engine::Transform* cow, Engine::Transform* door, Engine::Transform* place);
  std::vector<Engine::Transform*> Cows() const;
  void SetCows(bool collider, bool draggable);
  int pressToken_ = 0, releaseToken_ = 0;
};

}  // namespace CowFarmCounting
