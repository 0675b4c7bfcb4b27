#pragma once
// The five balls game: a tap on the ball calls the character in; then, five times, the ball is
// dragged onto the character, who catches it, dribbles and shoots it into the goal while the shot's
// number is spoken. Balls of shots 2 to 5 take shuffled colours; a ball of each colour joins the row
// of balls after the first four shots. After the fifth shot the outro follows.
#include <memory>
#include <optional>
#include <vector>

#include "activities/common/ActivityBase.h"
#include "masterdata/zentri/counting/CountingTables.h"
#include "platform/anim/Animator.h"
#include "platform/anim/Material.h"
#include "platform/assets/FontAsset.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

class ShaderFloatAccessor;

class FiveBalls_Controller;

class FiveBalls_GameManager : public Activities::ActivityManager<FiveBalls_GameManager> {
 public:
  using Row = Orvane::MasterInfoZentriCounting;

  std::optional<Row> dataInfo;
  Engine::Ref<Engine::Canvas> uiCanvas;
  Engine::Ref<Engine::RectTransform> handTransform, dragHandTransform;
  float firstTime = 0;

  std::shared_ptr<Engine::TemplateAsset> Object_3d;
  Engine::Ref<Engine::Transform> rusk;
  std::shared_ptr<Engine::AnimatorController> rusk_animator;
  Engine::Ref<Engine::Animator> rusk_controller;
  Engine::Ref<Engine::GameObject> rusk_shadow;
  Engine::Ref<ShaderFloatAccessor> rusk_shader;
  Engine::Ref<Engine::Animator> rusk_ball_shadow;

  Engine::Ref<FiveBalls_Controller> ballController;
  Engine::Ref<Engine::Transform> ballPoint;
  Engine::Ref<Engine::Animator> goal_controller;
  Engine::Ref<Engine::GameObject> shootBall;
  Engine::Ref<Engine::Transform> ruskPoint;
  std::shared_ptr<Engine::TemplateAsset> ruskball;
  Engine::Ref<Engine::GameObject> currentball;

  std::vector<Engine::Ref<Engine::Transform>> tutorialPoint;
  Engine::Ref<Engine::GameObject> fx_explosion;

  std::vector<std::shared_ptr<Engine::Material>> ball_newMaterials;
  std::vector<Engine::Ref<Engine::Renderer>> ball_MeshRenderer;
  std::vector<int> random_ball;
  std::vector<Engine::Ref<Engine::GameObject>> final_balls;
  std::vector<Engine::Ref<Engine::Renderer>> final_ball_MeshRenderer;

  bool isTutorial = false;
  int shootCount = 0;
  bool isAchieved = false;
  Engine::Rect canvasTransform{0, 0, 1000, 500};

  FiveBalls_GameManager();
  void SequenceCallBack();
  void BallClickEvent();
  void GameStart();
  void RuskShadow(float endScale, float duration);
  static void ChangeMaterials(const std::vector<Engine::Ref<Engine::Renderer>>& renderers,
                              const std::shared_ptr<Engine::Material>& material);
  Engine::Vector3 SetWorldPosition(Engine::Transform* point) const;
  void CheckTutorial();
  // Animation events.
  void ShootEnd();
  void DribbleExit();
  void GoalExit();
  void StartDelay();

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void ChangeStep(Engine::Routine step);
  void ClickStep();
  void CatchStep();
  void ListenToEvents(Engine::Animator* animator);
  Engine::Routine StepOnClickAnimation();
  Engine::Routine GameReady();
  Engine::Routine TutorialDrag();
  Engine::Routine RuskShoot();
  Engine::Routine ShadowFade(float duration);
  Engine::Routine DelayThen(float seconds, Action action);
  void PlayOn(const std::string& sound, int channel) const;

  Engine::RoutineHandle step_;
};
