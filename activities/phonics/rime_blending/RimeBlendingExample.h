#pragma once
// One letter block of rime blending: a tap says its letter (dimming the others while it speaks),
// a drag carries it over the slots and a drop on the blank slot is judged by that slot.
#include <string>
#include <vector>

#include "activities/phonics/rime_blending/RimeBlendingManager.h"
#include "platform/anim/Animator.h"
#include "platform/input/EventSystem.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"

class RimeBlendingBlockUIDragHandler;

class RimeBlendingExample : public Engine::MonoBehaviour {
 public:
  // Set in the scene.
  Engine::Ref<Engine::Image> ExampleImg;
  Engine::Ref<Engine::GameObject> shadow;
  Engine::Ref<Engine::GameObject> dimm;

  Engine::Ref<Engine::Animator> ExampleAnim;
  bool isDrag = false;
  std::string letter;
  std::string letterSound;
  std::string letterSoundBundle;
  bool isClickLetterSound = false;
  Engine::Ref<Engine::Canvas> canvas;
  Engine::Ref<Engine::RectTransform> componentRect;
  Engine::Vector3 oldPosition;
  std::vector<Engine::RaycastResult> raycastResult;
  std::string imageFileTempleteName = "rh01_pa_orb_d01_btn_{0}_n";
  RimeBlendingManager::DimmedAction onDimmed;
  Engine::Ref<RimeBlendingBlockUIDragHandler> dragHandler;

  void Open(const std::string& letter, const std::string& letterSound, const std::string& letterSoundBundle,
            const std::string& imagerootpath, RimeBlendingManager::DimmedAction onDimmed);
  // True when a blank slot under the drop took this block as its right part.
  bool OnCollectCheck();
  void OnAffordance();
  void OnDimmed(bool isDimm);
  void OnInteractable(bool interactable);

  // From the drag handler.
  void OnTap();
  void OnBeginDrag();
  void OnEndDrag(const std::vector<Engine::RaycastResult>& hits);

 protected:
  void Awake() override;
};
