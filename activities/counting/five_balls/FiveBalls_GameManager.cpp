/*
 * Runs the game as a chain of routines, tweens and animation events, each starting the next. Start
 * builds the character and the balls' material lists and reads the row; after the intro
 * SequenceCallBack loops a tap hint until ClickStep brings the character in. GameReady leads,
 * through TutorialDrag in the tutorial, to GameStart, which opens the drag; a successful drop runs
 * CatchStep and RuskShoot. The ShootEnd event then schedules StartDelay for another round or
 * finishes the game. step_ holds the current main routine, and shootCount picks the sounds,
 * colours and finished balls.
 */
#include "activities/counting/five_balls/FiveBalls_GameManager.h"

#include <algorithm>

#include "activities/counting/five_balls/FiveBalls_Controller.h"
#include "appbase/scenes/SceneLevel.h"
#include "engine/components/ShadowCreator.h"
#include "engine/debug/Debug.h"
#include "engine/extensions/CommonExtension.h"
#include "engine/extensions/EngineExtension.h"
#include "engine/sound/SoundManager.h"
#include "platform/anim/Tween.h"
#include "platform/anim/TweenShortcuts.h"
#include "platform/physics/Collider.h"
#include "platform/runtime/Format.h"
#include "platform/scene/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "records/collection/CommonDataCollectionManager.h"

using Lessons::SequenceManager;

namespace {
std::string TextOf(const std::optional<std::string>& column) { return column.value_or(""); }
// An index past the end gives an empty string; it is static because the returned reference must
// outlive the call. An index of -1, from shootCount - 1 before the first shot, converts to the
// largest size_t and takes the same path.
const std::string& At(const std::vector<std::string>& list, size_t i) {
  static const std::string none;
  return i < list.size() ? list[i] : none;
}
Engine::Renderer* BallRenderer(Engine::GameObject* holder) {
  if (!holder) return nullptr;
  auto* child = EngineExtension::FindTrasnform(holder->transform(), "five_basket_ball");
  return child ? child->GetComponent<Engine::Renderer>() : nullptr;
}
}  // namespace

FiveBalls_GameManager::FiveBalls_GameManager()
    : ActivityManager("Sounds_zentri_counting", "FiveBalls_GameManager") {}

void FiveBalls_GameManager::Awake() {
  RegisterInstance();
  TakeExercise();
  BindBack(BackRule{SceneLevel::Zentri_Exercise_Numbers_FiveBalls});
}

void FiveBalls_GameManager::OnDestroy() {
  // Only this scene's tweens: objects kept across loads keep theirs.
  Engine::Tweens::KillInScene(gameObject()->scene());
  SoundManager::AllStop();
  ActivityManager::OnDestroy();
}

void FiveBalls_GameManager::CheckTutorial() { isTutorial = launch().tutorial; }

void FiveBalls_GameManager::PlayOn(const std::string& sound, int channel) const {
  EngineExtension::PlayOneShotSound(sound, soundFolder(), channel);
}

// The animators share one kind of receiver, so an event is handled by its name alone, whichever
// animator raises it. The receiver stays with the animator, so it tests the Ref in case the
// manager is gone.
void FiveBalls_GameManager::ListenToEvents(Engine::Animator* animator) {
  if (!animator) return;
  Engine::Ref<FiveBalls_GameManager> self = this;
  animator->eventReceiver = [self](const Engine::AnimationEvent& e) {
    if (!self) return;
    if (e.functionName == "ShootEnd") self->ShootEnd();
    if (e.functionName == "DribbleExit") self->DribbleExit();
    if (e.functionName == "GoalExit") self->GoalExit();
  };
}

void FiveBalls_GameManager::Start() {
  if (fx_explosion) fx_explosion->SetActive(false);
  CheckTutorial();
  if (rusk_ball_shadow) rusk_ball_shadow->gameObject()->SetActive(false);

  // The model is created under rusk, so moving or hiding rusk carries the model, its collider and
  // the ball in its hand along. rusk stays hidden until ClickStep.
  if (Object_3d && rusk) {
    auto* model = Object_3d->Instantiate(rusk.Get());
    model->SetName("rusk");
    EngineExtension::ResetTransform(model->transform());
    auto* capsule = model->AddComponent<Engine::CapsuleCollider>();
    capsule->center = {-0.13f, 0.55f, 0};
    capsule->radius = 0.5f;
    capsule->height = 1.46f;
    rusk_controller = model->GetComponentInChildren<Engine::Animator>(true);
    if (!rusk_controller) rusk_controller = model->AddComponent<Engine::Animator>();
    rusk_controller->set_runtimeAnimatorController(rusk_animator);
    if (ruskball)
      if (auto* hand = EngineExtension::FindTrasnform(model->transform(), "D_lhand_00")) {
        currentball = ruskball->Instantiate(hand);
        currentball->transform()->SetLocalPosition({});
        currentball->transform()->SetLocalEulerAngles({-330, 56.4f, 41.9f});
        currentball->transform()->SetLocalScale(Engine::Vector3::one() * 1.4f);
        currentball->SetActive(false);
      }
    rusk->gameObject()->SetActive(false);
  }
  if (rusk_shadow) rusk_shader = rusk_shadow->GetComponentInChildren<ShaderFloatAccessor>(true);
  ListenToEvents(rusk_controller.Get());
  ListenToEvents(goal_controller.Get());
  ListenToEvents(rusk_ball_shadow.Get());

  // Point 0 is where both hint hands begin, the drag hand 20 lower; points 1 and 2 form the path
  // used by TutorialDrag.
  if (!tutorialPoint.empty()) {
    Engine::Vector3 at = SetWorldPosition(tutorialPoint[0].Get());
    if (handTransform) handTransform->SetAnchoredPosition({at.x, at.y});
    if (dragHandTransform) dragHandTransform->SetAnchoredPosition({at.x, at.y - 20});
  }
  if (shootBall) shootBall->SetActive(false);

  // The three balls that change colour together: in the hand, draggable and shot. Entries can be
  // null, and ChangeMaterials skips those.
  ball_MeshRenderer.clear();
  if (currentball) ball_MeshRenderer.push_back(currentball->GetComponentInChildren<Engine::Renderer>(true));
  if (ballController) ball_MeshRenderer.push_back(BallRenderer(ballController->gameObject()));
  ball_MeshRenderer.push_back(BallRenderer(shootBall.Get()));

  // A shuffled list of the material indices from 1 up, leaving out index 0. Five materials give
  // some order of 1 to 4, with no index repeated.
  random_ball.clear();
  for (int i = 1; i < static_cast<int>(ball_newMaterials.size()); ++i) random_ball.push_back(i);
  CommonExtension::Shuffle(random_ball);
  final_ball_MeshRenderer.clear();
  for (auto& ball : final_balls) final_ball_MeshRenderer.push_back(BallRenderer(ball.Get()));
  // Ball j of the row gets the colour used for shot j + 1: after shot 1 ShootEnd applies
  // random_ball[0] for shot 2, and final_balls[1], shown after shot 2, has random_ball[0] too. The
  // first and last balls keep their own material. Writing j + 1 < size() avoids the wrap that
  // size() - 1 would give on an empty list.
  for (size_t j = 1; j + 1 < final_balls.size(); ++j)
    if (j - 1 < random_ball.size() && final_ball_MeshRenderer[j])
      final_ball_MeshRenderer[j]->SetSharedMaterial(ball_newMaterials[random_ball[j - 1]]);

  if (!Orvane::MasterTableZentriCounting::GetInfo(exerciseID))
    Debug::LogError(Engine::Format("not found MasterInfoZentriCounting id : {0}", exerciseID));
  auto row = ReadRow<Orvane::MasterTableZentriCounting>();
  if (!row) return;
  // Must be filled before StartSequence, since SequenceCallBack and the steps after it dereference
  // dataInfo without a test.
  dataInfo = *row;
  RowChecks checks;
  // The counts follow the indices used later: EffectsAudio 0 and 1 in RuskShoot and 2 in ShootEnd,
  // and one CompleteAudio with its narration for each of the five shots.
  checks(row->EffectsAudio.size() >= 3, "three EffectsAudio");
  checks(row->CompleteAudio.size() >= 5 && row->CompleteAudioNarration.size() >= 5,
         "five CompleteAudio and CompleteAudioNarration");
  checks(!row->CorrectAnswerAudio.empty(), "one CorrectAnswerAudio");
  if (!Accept(checks)) return;
  Engine::Ref<FiveBalls_GameManager> self = this;
  StartSequence(SequenceManager::CharacterIndex::rusk, TextOf(row->IntroSentence), row->CloseSentence,
                TextOf(row->IntroSentenceAudio), row->CloseSentenceAudio, [self] {
                  if (self) self->SequenceCallBack();
                });
  if (ballController) ballController->SetWrongAnswerSoundPath(TextOf(row->WrongAnswerAudio), canvasTransform);
}

// Keeps one main step at a time by stopping the old routine before storing the new one. ShadowFade
// and DelayThen are started directly, so a change of step does not stop them.
void FiveBalls_GameManager::ChangeStep(Engine::Routine step) {
  if (step_.IsRunning()) StopRoutine(step_);
  step_ = StartRoutine(std::move(step));
}

// In the tutorial the hint hand shows at once and the tap is held back until the hand has
// finished; otherwise the tap is open from the start and the hint waits four seconds.
void FiveBalls_GameManager::SequenceCallBack() {
  if (isTutorial) {
    firstTime = 0;
    if (ballController) ballController->Step_Click(nullptr, false);
  } else {
    firstTime = 4;
    BallClickEvent();
  }
  ChangeStep(StepOnClickAnimation());
  std::string bgm = TextOf(dataInfo->Bgm);
  if (bgm.empty())
    Debug::LogError("Bgm IsNullOrEmpty");
  else
    EngineExtension::PlaySound(bgm, soundFolder(), true, 2);
}

void FiveBalls_GameManager::BallClickEvent() {
  if (!ballController) return;
  Engine::Ref<FiveBalls_GameManager> self = this;
  ballController->Step_Click(
      [self] {
        if (self) self->ClickStep();
      },
      true);
}

// Loops until it is stopped from outside, as ClickStep does. firstTime is read on each pass, so
// after the tutorial's immediate start the later rounds wait 4 s; with 1.7 s shown and 1 s of
// fading, such a round takes 6.7 s.
Engine::Routine FiveBalls_GameManager::StepOnClickAnimation() {
  for (;;) {
    co_await Engine::WaitForSeconds(firstTime);
    if (isTutorial && ballController) ballController->Step_Click(nullptr, false);
    auto* hand = handTransform.Get();
    Engine::Animator* animator = hand ? hand->GetComponent<Engine::Animator>() : nullptr;
    if (hand) hand->gameObject()->SetActive(true);
    if (animator) animator->SetBool("fadein", true);
    co_await Engine::WaitForSeconds(1.7f);
    if (animator) animator->SetBool("fadeout", true);
    co_await Engine::WaitForSeconds(1);
    if (animator) {
      animator->SetBool("fadeout", false);
      animator->SetBool("fadein", false);
    }
    if (hand) hand->gameObject()->SetActive(false);
    firstTime = 4;
    if (isTutorial) BallClickEvent();
  }
}

void FiveBalls_GameManager::ClickStep() {
  CommonDataCollectionManager::AudioPlayed(TextOf(dataInfo->ObjectImage));
  PlayOn(TextOf(dataInfo->ObjectAudio), 0);
  // The hint routine can be stopped halfway, before its own line that hides the hand, so the hand
  // is hidden here.
  if (handTransform) handTransform->gameObject()->SetActive(false);
  if (step_.IsRunning()) StopRoutine(step_);
  if (!rusk) return;
  rusk->gameObject()->SetActive(true);
  if (rusk_controller) rusk_controller->SetBool("run", true);
  Engine::Ref<FiveBalls_GameManager> self = this;
  Engine::Vector3 to = ruskPoint ? ruskPoint->localPosition() : rusk->localPosition();
  Engine::TweenLocalMove(rusk.Get(), to, 1).OnComplete([self] {
    if (!self) return;
    if (self->rusk_controller) self->rusk_controller->SetBool("run", false);
    self->ChangeStep(self->GameReady());
  });
}

Engine::Routine FiveBalls_GameManager::GameReady() {
  co_await Engine::WaitForSeconds(0.5f);
  if (isTutorial)
    ChangeStep(TutorialDrag());
  else
    GameStart();
}

Engine::Routine FiveBalls_GameManager::TutorialDrag() {
  if (dragHandTransform) dragHandTransform->gameObject()->SetActive(true);
  co_await Engine::WaitForSeconds(0.5f);
  // The flag is shared with the tween's callback, which may still run after this routine was
  // stopped. With fewer than three points there is no path to follow, so the flag is set at once
  // and the drag still opens.
  auto done = std::make_shared<bool>(false);
  if (dragHandTransform && tutorialPoint.size() >= 3) {
    Engine::TweenLocalPath(
        dragHandTransform.Get(),
        {SetWorldPosition(tutorialPoint[1].Get()), SetWorldPosition(tutorialPoint[2].Get())}, 1,
        Engine::PathType::CatmullRom, 10)
        .OnComplete([done] { *done = true; });
  } else {
    *done = true;
  }
  Engine::WaitUntil moved([done] { return *done; });
  co_await moved;
  if (dragHandTransform) dragHandTransform->gameObject()->SetActive(false);
  GameStart();
}

// Opens one round. OnActionEnd is set before isDragging so that a drop finds its handler in place.
void FiveBalls_GameManager::GameStart() {
  if (!ballController) return;
  ballController->ScaleAnimation();
  Engine::Ref<FiveBalls_GameManager> self = this;
  ballController->OnActionEnd = [self] {
    if (self) self->CatchStep();
  };
  ballController->isDragging = true;
}

void FiveBalls_GameManager::CatchStep() {
  if (rusk_ball_shadow) {
    rusk_ball_shadow->gameObject()->SetActive(true);
    rusk_ball_shadow->SetBool("dribble", true);
  }
  if (currentball) currentball->SetActive(true);
  if (rusk_controller) rusk_controller->SetBool("catch", true);
  PlayOn(TextOf(dataInfo->StartsoundAudio), 0);
  ChangeStep(RuskShoot());
}

Engine::Routine FiveBalls_GameManager::RuskShoot() {
  const Row& row = *dataInfo;
  auto bools = [this](std::initializer_list<std::pair<const char*, bool>> values) {
    if (rusk_controller)
      for (auto [name, value] : values) rusk_controller->SetBool(name, value);
  };
  co_await Engine::WaitForSeconds(1);
  bools({{"shoot", true}, {"catch", false}});
  co_await Engine::WaitForSeconds(0.4f);
  RuskShadow(0.75f, 0.27f);
  co_await Engine::WaitForSeconds(0.1f);
  if (currentball) currentball->SetActive(false);
  if (shootBall) shootBall->SetActive(true);
  PlayOn(At(row.EffectsAudio, 0), 0);
  // From here shootCount is the number of the current shot, and shootCount - 1 is its index: the
  // first shot plays CompleteAudio[0]. ShootEnd and StartDelay rely on the same offset.
  ++shootCount;
  co_await Engine::WaitForSeconds(0.42f);
  if (goal_controller) goal_controller->SetBool("goal", true);
  PlayOn(At(row.CorrectAnswerAudio, 0), 0);
  co_await Engine::WaitForSeconds(0.08f);
  CommonDataCollectionManager::AudioPlayed(At(row.CompleteAudioNarration, shootCount - 1));
  PlayOn(At(row.CompleteAudio, shootCount - 1), 1);
  if (rusk_shadow) rusk_shadow->SetActive(true);
  bools({{"win", true}});
  EngineExtension::PlaySound(At(row.EffectsAudio, 1), soundFolder(), false, 0);
  co_await Engine::WaitForSeconds(1.41f);
  RuskShadow(0.75f, 0.26f);
  co_await Engine::WaitForSeconds(0.69f);
  if (shootBall) shootBall->SetActive(false);
  if (ballController) {
    ballController->gameObject()->SetActive(true);
    if (ballPoint) ballController->transform()->SetLocalPosition(ballPoint->localPosition());
  }
  co_await Engine::WaitForSeconds(0.5f);
  bools({{"win", false}, {"shoot", false}});
}

// The shadow goes to endScale and back to 1, each over duration, while ShadowFade runs beside it.
// Within a shot RuskShoot's two calls lie 2.01 s apart and a fade there takes about 1.4 s, so the
// fades do not overlap.
void FiveBalls_GameManager::RuskShadow(float endScale, float duration) {
  if (!rusk_shadow) return;
  auto* shadow = rusk_shadow->transform();
  auto sequence = Engine::Tweens::CreateSequence();
  sequence.Append(Engine::TweenScale(shadow, endScale, duration))
      .Append(Engine::TweenScale(shadow, 1.0f, duration))
      .SetTarget(shadow);
  StartRoutine(ShadowFade(duration));
}

// The counter rises by 0.04 for each 0.1 s wait, so duration sets the number of steps, not the
// seconds. For 0.27 the counter runs from 0 to 0.24, which gives 7 steps: alpha falls from 1 to
// 0.755 in about 0.7 s and climbs back in 7 more. The 0.4 floor would take 18 steps to reach.
Engine::Routine FiveBalls_GameManager::ShadowFade(float duration) {
  float alpha = 1, counter = 0;
  while (counter <= duration) {
    co_await Engine::WaitForSeconds(0.1f);
    alpha = std::max(0.4f, alpha - 0.035f);
    counter += 0.04f;
    if (rusk_shader) rusk_shader->Set(alpha);
  }
  counter = 0;
  while (counter <= duration) {
    co_await Engine::WaitForSeconds(0.1f);
    alpha = std::min(1.0f, alpha + 0.035f);
    counter += 0.04f;
    if (rusk_shader) rusk_shader->Set(alpha);
  }
}

void FiveBalls_GameManager::ChangeMaterials(const std::vector<Engine::Ref<Engine::Renderer>>& renderers,
                                            const std::shared_ptr<Engine::Material>& material) {
  for (const auto& renderer : renderers)
    if (renderer) renderer->SetSharedMaterial(material);
}

// The result is a canvas position, not a world one: the point is projected through the main camera
// onto uiCanvas. A null point gives the origin.
Engine::Vector3 FiveBalls_GameManager::SetWorldPosition(Engine::Transform* point) const {
  if (!point) return {};
  Engine::Vector2 at =
      EngineExtension::WorldToCanvas(uiCanvas.Get(), point->position(), Engine::Camera::main());
  return {at.x, at.y, 0};
}

// Relies on RuskShoot having raised shootCount for this shot. Shots 1 to 4 recolour the balls for
// the next shot and open a new round after 0.7 s; the fifth ends the game.
void FiveBalls_GameManager::ShootEnd() {
  if (shootCount < 5) {
    if (dataInfo) PlayOn(At(dataInfo->EffectsAudio, 2), 0);
    if (fx_explosion) fx_explosion->SetActive(true);
    size_t pick = static_cast<size_t>(shootCount - 1);
    if (pick < random_ball.size()) ChangeMaterials(ball_MeshRenderer, ball_newMaterials[random_ball[pick]]);
    if (ballController && ballPoint)
      ballController->transform()->SetLocalPosition(ballPoint->localPosition());
    Engine::Ref<FiveBalls_GameManager> self = this;
    StartRoutine(DelayThen(0.7f, [self] {
      if (self) self->StartDelay();
    }));
    return;
  }
  isAchieved = true;
  FinishWithOutro();
}

// action is taken by value so that the routine's own frame keeps it through the wait.
Engine::Routine FiveBalls_GameManager::DelayThen(float seconds, Action action) {
  co_await Engine::WaitForSeconds(seconds);
  action();
}

// The ball just scored joins the row as the next drag opens: after shot 1 that is final_balls[0].
void FiveBalls_GameManager::StartDelay() {
  GameStart();
  size_t shown = static_cast<size_t>(shootCount - 1);
  if (shown < final_balls.size() && final_balls[shown]) final_balls[shown]->SetActive(true);
}

void FiveBalls_GameManager::DribbleExit() {
  if (!rusk_ball_shadow) return;
  rusk_ball_shadow->SetBool("dribble", false);
  rusk_ball_shadow->gameObject()->SetActive(false);
}

// Without this reset the flag would stay true, and setting it for the next shot would change
// nothing.
void FiveBalls_GameManager::GoalExit() {
  if (goal_controller) goal_controller->SetBool("goal", false);
}
