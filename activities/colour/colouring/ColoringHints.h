#pragma once
// The companions of a colouring manager: the idle prompt that flashes crayon hints (affordance),
// the picture board whose part of the current plane zooms to the centre while the others fade
// (assistance), the showcase whose meshes take the planes' paint materials at the end (3D
// direction), and the animated hand (tutorial). Each serves both families; the differences are
// read from the manager's family.
#include <functional>
#include <memory>
#include <string>
#include <vector>
#include "activities/colour/colouring/ColoringHost.h"

#include "platform/anim/Animator.h"
#include "platform/anim/Material.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"

namespace Colouring {

class ColoringAffordance : public Engine::MonoBehaviour {
 public:
  // The colouring: handed by it when it wakes.
  PaintHost host;
  int FocusCount = 4;
  std::string SoundPath = "common_alarm";
  int AffordanceRepeat = 2;
  // Position p belongs to colour value p + 1.
  std::vector<Engine::Ref<Engine::Image>> images;
  float increaseDeltaTime = 0;
  float delay = 0.5f;
  int currentFocusCount = 0;
  bool isEnable = false;

  virtual void InitWithImages(const std::vector<Engine::Ref<Engine::Image>>& lines) { images = lines; }
  // Rhyme: enables the prompt.
  void Init() { isEnable = true; }
  bool IsEnable() const { return isEnable; }
  // Zentri: false stops and hides the prompt.
  void SetIsEnable(bool enable);
  virtual void ResetValue();
  virtual void Stop();
  virtual void Display(bool isShow);
  void DisplayHide();
  virtual int FindCurrent() const;
  // The end of a flicker.
  virtual void FinishFlickOutline();
  bool flickering() const { return static_cast<bool>(flicker_); }

 protected:
  void Update() override;
  void CancelFlicker();

 private:
  Engine::Routine DelayFlickOutline();
  Engine::RoutineHandle flicker_;
};

class ColoringAssistance : public Engine::MonoBehaviour {
 public:
  // The colouring: handed by it when it loads the template.
  PaintHost host;
  float FadeSpeed = 1.5f;
  std::string OutlinePath;
  // One part per plane: its image shows the plane's paint, its first child the outline.
  std::vector<Engine::Ref<Engine::Image>> assistances;
  std::vector<float> scales;
  std::vector<Engine::Ref<Engine::Image>> bgs;
  std::vector<Engine::Ref<Engine::GameObject>> covers;
  std::vector<int> revisionPercent;
  std::vector<Engine::Ref<Engine::Image>> images, imageOutlines, imageBGs;
  std::vector<Engine::Vector3> poses;
  float alpha = 1;
  bool isFadeOut = false, isFadeIn = false;

  const std::vector<float>& Scales() const { return scales; }
  const std::vector<int>& RevisionPercent() const { return revisionPercent; }
  bool IsInspectorNull() const { return assistances.empty(); }
  void Init();
  void ApplyMaterial(std::shared_ptr<Engine::Material> material);
  void MoveFocus();
  void MoveReset();
  void DisplayAlpha();

 protected:
  void Awake() override;
  void Update() override;

 private:
  Engine::Routine DelayApplyMaterial(int i, std::shared_ptr<Engine::Material> material);
};

class ColoringDirection3D : public Engine::MonoBehaviour {
 public:
  // The colouring: handed by it when it wakes.
  PaintHost host;
  std::string Key = "m{0}";
  std::string DirectionPath;
  std::string BGPath;
  Engine::Ref<Engine::Image> bg;
  Engine::Ref<Engine::GameObject> root;
  Engine::Ref<Engine::Transform> rootModel;
  Engine::Ref<Engine::Animator> animatorBlack;

  void Init();
  void ShowFade();
  void Show(const std::vector<std::shared_ptr<Engine::Material>>& paintMaterials);

 private:
  Engine::Routine FireRun();
};

// The renderer names the keys "m0" … "m{n−1}" are looked for in: the longest key first, so that
// "m10" is not taken for "m1". −1 when no key is in the name.
int MeshPlaneOf(const std::string& meshName, int planeCount, const std::string& keyFormat = "m{0}");

class ColoringTutorial : public Engine::MonoBehaviour {
 public:
  // The colouring: handed by it when it wakes.
  PaintHost host;
  std::string stateInfoName = "ColoringTutorial";
  Engine::Ref<Engine::Animator> animator;
  Engine::Ref<Engine::GameObject> root;
  bool isPlay = false;
  std::function<void()> finishAction;

  // The hand's targets (none here).
  virtual void Init(const std::vector<Engine::Vector3>&) {}
  virtual void Play(std::function<void()> callback);

 protected:
  void Awake() override;
  void Update() override;
};

}  // namespace Colouring

namespace Zentri {

// The colours board's prompt: the current rect's guide line blinks and otherwise stays shown.
class ColorsColoringAffordance : public Colouring::ColoringAffordance {
 public:
  void InitWithImages(const std::vector<Engine::Ref<Engine::Image>>& lines) override;
  void ResetValue() override;
  void Stop() override;
  int FindCurrent() const override;
  void Display(bool isShow) override;
  void FinishFlickOutline() override;
};

// The colours board's hand: it moves to the first rect, then plays.
class ColorsColoringTutorial : public Colouring::ColoringTutorial {
 public:
  float Duration = 1;
  Engine::Vector3 defaultPos{};
  std::vector<Engine::Vector3> targets;

  void Init(const std::vector<Engine::Vector3>& poses) override;
  void Play(std::function<void()> callback) override;

 protected:
  void Awake() override;
  void Update() override;

 private:
  // On its way to the first rect.
  bool moving_ = false;
};

}  // namespace Zentri
