/*
 * Runs a timed balloon-popping game and builds its scene in code. RegisterScene wires the camera,
 * canvas, spawn row and manager; Awake then picks one fun row and shuffles the template indices,
 * and Start launches Game, which runs Spawner beside its own clock. A tap goes from the balloon to
 * OnClickBalloon, which counts it at once and finishes the pop when a short punch tween ends.
 * Popped or missed, a balloon flies on to the top and is sent up again until isFinish_ is set;
 * after that it destroys itself there. balloonType_ ties the row, the looks and the index rules
 * together, so it must be chosen before any of them is used.
 */
#include "lessons/balloon/SequenceBalloonPopManager.h"

#include <algorithm>

#include "engine/debug/Debug.h"
#include "engine/extensions/EngineExtension.h"
#include "engine/popups/PopupSceneKit.h"
#include "engine/resources/Resources.h"
#include "engine/sound/SoundManager.h"
#include "engine/state/CommonGlobalStateData.h"
#include "engine/widgets/SceneBuilders.h"
#include "engine/widgets/Theme.h"
#include "engine/widgets/ThemeBackgrounds.h"
#include "engine/widgets/ThemeProps.h"
#include "lessons/balloon/ScreenShotData.h"
#include "lessons/frame/SequenceManager.h"
#include "lessons/state/ExerciseLaunch.h"
#include "lessons/state/Exercises.h"
#include "lessons/state/LearningEvents.h"
#include "masterdata/tables/AppTables.h"
#include "platform/anim/AnimationClip.h"
#include "platform/anim/AnimatorController.h"
#include "platform/anim/Material.h"
#include "platform/anim/TweenShortcuts.h"
#include "platform/physics/Collider.h"
#include "platform/runtime/PerWorld.h"
#include "platform/runtime/Random.h"
#include "platform/runtime/Text.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/ScreenPoint.h"

namespace Lessons {

namespace {
namespace Theme = EngineCore::UI::Theme;

Engine::PerWorld<FunRows> funRows;

// The view of the balloon camera (world units): 100 screen pixels a unit on a 1920 x 1080 screen.
constexpr float kViewHeight = 10.8f;
// The spawn row lies just below the view and is turned so that a balloon's way along its local
// -z axis goes up the screen; scaled so that the way to the top position leaves the view.
constexpr float kRowY = -6.8f;
// With topZPos at -5 the way is 5 * 2.7 = 13.5 world units, from y -6.8 to 6.7. There the
// picture's lower edge is at 6.7 - 1.23 = 5.47, just past the view's edge at 5.4. Change scale,
// row position, balloon height and topZPos together.
constexpr float kRowScale = 2.7f;
constexpr int kSpawnPoints = 6;
// A balloon's picture (world units), its body's middle above the picture's middle.
constexpr float kBalloonWidth = 1.76f, kBalloonHeight = 2.46f, kBodyRise = 0.37f;
// The balloons of the kinds the fun table holds: numbers 1 to 10, then two sets of 26 letters.
constexpr int kBalloonsPerKind[] = {10, 26, 26};

const Engine::Color kSky{0.6f, 0.8f, 1, 1};
const Engine::Color kBalloonColors[] = {
    {0.95f, 0.3f, 0.3f, 1}, {1.0f, 0.6f, 0.15f, 1},  {1.0f, 0.85f, 0.2f, 1}, {0.4f, 0.8f, 0.3f, 1},
    {0.2f, 0.7f, 0.85f, 1}, {0.35f, 0.5f, 0.95f, 1}, {0.65f, 0.4f, 0.9f, 1}, {0.95f, 0.45f, 0.7f, 1},
    {0.2f, 0.75f, 0.6f, 1}, {0.9f, 0.5f, 0.35f, 1},
};

// The balloons' idle animations: "idleChange" moves to the idle state "idleState" names.
std::shared_ptr<Engine::AnimatorController> IdleController() {
  // The state names, the range of idleState and the random draw in ResetBalloonAni must agree:
  // three states, numbered 0 to 2.
  auto controller = Engine::AnimatorController::Create("SequenceBalloon");
  controller->AddParameter("idleState", Engine::AnimatorControllerParameterType::Int);
  controller->AddParameter("idleChange", Engine::AnimatorControllerParameterType::Trigger);
  auto& layer = controller->AddLayer("Base Layer");
  for (int state = 0; state < 3; ++state) {
    std::string name = "idle_" + std::to_string(state);
    layer.AddState(name, Engine::AnimationClip::Create("balloon_" + name, 1.0f + 0.25f * state, true));
    // The transition needs both the trigger and a matching number, so writing idleState alone
    // changes nothing.
    layer.AddAnyStateTransition(name)
        .When("idleChange")
        .AddCondition(Engine::AnimatorConditionMode::Equals, static_cast<float>(state), "idleState");
  }
  return controller;
}

// The aspect is held at 1 or more, so the picture is never narrower than it is high: 16:9 gives
// 19.2 x 10.8, a portrait screen 10.8 x 10.8.
Engine::Vector2 ViewSize() {
  const Engine::Camera* camera = Engine::Camera::main();
  float aspect = camera ? camera->aspect() : 16.0f / 9.0f;
  return {kViewHeight * std::max(aspect, 1.0f), kViewHeight};
}

// A missing row and a row without text both end as an empty string, which SplitList turns into an
// empty list.
std::string Constant(const char* key) {
  auto row = Orvane::MasterTableConstantValue::GetInfo(key);
  return row ? row->ConstantText.value_or("") : std::string();
}

std::vector<std::string> SplitList(const std::string& text) {
  if (text.empty()) return {};
  return Engine::Strings::Split(text, ";");
}

// Returns a pointer into the list, or null for an index outside it, negative ones included. The
// pointer holds only while the list is alive and unchanged.
const std::string* At(const std::vector<std::string>& list, int index) {
  return index >= 0 && index < static_cast<int>(list.size()) ? &list[static_cast<std::size_t>(index)]
                                                             : nullptr;
}
}  // namespace

FunRows& FunRows::Current() { return *funRows; }

// ---- balloon ---------------------------------------------------------------------------------

void SequenceBalloon::Awake() {
  manager = Engine::FindObjectOfType<SequenceBalloonPopManager>();
  // These lookups include inactive children. Spawner adds the collider, the animator and the burst
  // before this component, so that they are there to be found.
  animator = GetComponentInChildren<Engine::Animator>(true);
  MyCollider = GetComponentInChildren<Engine::Collider>(true);
  Particle = GetComponentInChildren<Engine::ParticleSystem>(true);
  if (Particle) Particle->Stop(true, Engine::ParticleSystemStopBehavior::StopEmittingAndClear);
}

void SequenceBalloon::Init(const std::shared_ptr<Engine::TemplateAsset>& look,
                           const Engine::Gradient* gradient, int index) {
  NumberIndex = index;
  // Without an animator the look hangs directly below the balloon, so it is still shown but not
  // under an animated object.
  if (look) look->Instantiate(animator ? animator->transform() : transform());
  // Looked up here and not in Awake, because the picture only comes into being with the look.
  renderer = GetComponentInChildren<Engine::Renderer>(true);
  ResetSpeed();
  ResetBalloonAni();
  if (gradient && Particle)
    for (auto* effect : Particle->GetComponentsInChildren<Engine::ParticleSystem>(true)) {
      // Only effects whose object name contains "Explosion" are tinted; the others keep their own
      // start colour.
      if (effect->gameObject()->name().find("Explosion") == std::string::npos) continue;
      Engine::MinMaxGradient colour(*gradient);
      colour.mode = Engine::ParticleSystemGradientMode::RandomColor;
      effect->main.startColor = colour;
    }
}

void SequenceBalloon::ResetBalloonAni() {
  if (!animator) return;
  // The number is written before the trigger, so that the transition compares against the new
  // value. The upper bound of the draw is exclusive, giving 0, 1 or 2.
  animator->SetInteger("idleState", Engine::Random::Range(0, 3));
  animator->SetTrigger("idleChange");
}

void SequenceBalloon::Burst() {
  if (Particle) Particle->Play(true);
}

// Switches the drawing components and leaves the object active, so Update keeps moving a popped
// balloon and its burst can still play.
void SequenceBalloon::ShowLook(bool shown) {
  if (renderer) renderer->SetEnabled(shown);
  // The words on the balloon are drawn by a canvas of their own.
  for (auto* words : GetComponentsInChildren<Engine::Canvas>(true)) words->SetEnabled(shown);
}

void SequenceBalloon::ResetSpeed() { speed = Engine::Random::Range(minSpeed, maxSpeed); }

// The collider's enabled flag is the one record of whether a balloon can be popped. The click
// handler, StopMove and the end of the game clear it; StartMove sets it again.
bool SequenceBalloon::Pressable() const { return MyCollider && MyCollider->enabled(); }

// Undoes StopMove for a balloon sent up again. A newly spawned one does not pass through here:
// Init gives it its speed, and its collider has not been switched off.
void SequenceBalloon::StartMove() {
  SetEnabled(true);
  if (MyCollider) MyCollider->SetEnabled(true);
  ShowLook(true);
  ResetBalloonAni();
}

// Stops touches and drawing, not the movement: speed and Update are left alone, so the hidden
// balloon travels on to the top, where BalloonReachedTop brings it back.
void SequenceBalloon::StopMove() {
  if (MyCollider) MyCollider->SetEnabled(false);
  ShowLook(false);
}

void SequenceBalloon::OnPointerDown(Engine::PointerEventData&) {
  if (manager && Pressable()) manager->OnClickBalloon(this);
}

void SequenceBalloon::Update() {
  // The way up runs towards negative z, so "past the top" means smaller than topZPos. A balloon
  // that steps from -4.95 to -5.05 is dealt with on its next Update.
  if (transform()->localPosition().z < topZPos) {
    // Once the game is over a balloon still in the air finishes its flight and is removed here,
    // which is why the entries of balloons_ are tested before use.
    if (manager && manager->isFinish()) return Engine::Destroy(gameObject());
    if (manager) manager->BalloonReachedTop(this);
    return;
  }
  auto p = transform()->localPosition();
  // Speed is in the spawn point's local units. At 3 to 6 units a second the 5 units take about 1.7
  // to 0.8 seconds.
  p.z -= speed * Engine::Time::deltaTime();
  transform()->SetLocalPosition(p);
}

// ---- manager ---------------------------------------------------------------------------------

void SequenceBalloonPopManager::Awake() {
  isFinish_ = false;
  std::string upper = Constant("lesson_outro_upper");
  std::string upperSound = Constant("lesson_outro_upper_audio");
  std::string lower = Constant("lesson_outro_lower");
  if (background) {
    // Without a picture of the lesson's last screen the balloons fly over a day sky.
    auto shot = ScreenShotData::ScreenShotTextrue();
    background->sprite = shot ? Engine::Sprite::FromTexture(shot) : Theme::DaySceneSprite(kSky);
    // The size set below applies to a sliced sprite; in the simple draw mode the sprite would keep
    // its own measures.
    background->drawMode = Engine::SpriteDrawMode::Sliced;
    background->size = ViewSize();
  }
  // No source, no table and an empty table are handled alike: ready_ stays false, so Start
  // launches nothing and the frame is not hidden. The background is already set by then.
  auto rows = funRows->source ? funRows->source() : std::nullopt;
  if (!rows || rows->empty()) {
    Debug::LogError("not found MasterTableCommonAdditionalFun.");
    return;
  }
  funInfoList_ = *rows;
  // The upper bound is exclusive, so each row can be drawn and the index is always in range. The
  // same number later selects the look set.
  balloonType_ = Engine::Random::Range(0, static_cast<int>(funInfoList_.size()));
  const FunRow& f = funInfoList_[static_cast<std::size_t>(balloonType_)];
  std::string content = f.activityId;
  std::string app = Engine::Strings::ToLower(*CommonGlobalStateData::appIdentificationMid);
  // The search goes on behind the inserted text, so an inserted "{0}" could not make it loop
  // forever. With "ab", "x_{0}_{0}" is hit at 2, searched again from 4, hit at 5 and ends as
  // "x_ab_ab".
  for (auto at = content.find("{0}"); at != std::string::npos; at = content.find("{0}", at + app.size()))
    content.replace(at, 3, app);
  ExerciseLaunch::SetCurrent(ExerciseOfPage(content, ExerciseType::common_additional_fun, f.mid, f.version));
  LearningEvents::UnitOpen();
  // Loaded once for the whole game. With an empty list correctSfx_ stays null and a tap plays no
  // such sound.
  if (!f.correctAnswerAudio.empty())
    correctSfx_ = ::Resources::Load<Engine::AudioClip>("Sounds_common/" + f.correctAnswerAudio.front());
  // Looks reads balloonType_, so it can only be asked after the row has been drawn.
  const SequenceBalloonObjects* looks = Looks();
  int count = looks ? static_cast<int>(looks->balloons.size()) : 10;
  balloonIndex_.clear();
  for (int i = 0; i < count; ++i) balloonIndex_.push_back(i);
  // Shuffles in place: each i swaps with a position from 0 to i. For ten balloons i runs from 9
  // down to 1. Every template index still occurs exactly once, so no balloon is created twice.
  for (int i = count - 1; i > 0; --i)
    std::swap(balloonIndex_[i], balloonIndex_[Engine::Random::Range(0, i + 1)]);
  // Hands over the closing lines now; Game only starts the outro at the end, so this has to come
  // first.
  SequenceManager::SetSequence(SequenceManager::CharacterIndex::kivo, SplitList(upper), SplitList(lower),
                               "Sounds_common", "Sounds_common", SplitList(upperSound), nullptr);
  HideFrameWhilePlaying(true);
  ready_ = true;
}

// Does nothing when there is no frame or it has no canvas group.
void SequenceBalloonPopManager::HideFrameWhilePlaying(bool hidden) {
  SequenceManager* frame = SequenceManager::Instance();
  auto* group = frame ? frame->GetComponent<Engine::CanvasGroup>() : nullptr;
  if (!group) return;
  // The closing cheer fades the frame in from nothing itself.
  if (hidden) group->alpha = 0;
  // An invisible group can still catch touches, so raycasts are switched off as well; otherwise
  // the frame could keep taps from the balloons.
  group->blocksRaycasts = !hidden;
  group->interactable = !hidden;
}

void SequenceBalloonPopManager::Start() {
  if (ready_) StartRoutine(Game());
}

void SequenceBalloonPopManager::OnDestroy() {
  // Tweens are killed so that none goes on with a transform that is being torn down. Balloons that
  // removed themselves at the top are skipped by the test.
  for (auto& balloon : balloons_)
    if (balloon) Engine::Tweens::Kill(balloon->transform());
  if (resultPrefab) Engine::Tweens::Kill(resultPrefab->transform());
  SoundManager::AllStop();
}

Engine::Routine SequenceBalloonPopManager::Game() {
  const FunRow& f = funInfoList_[static_cast<std::size_t>(balloonType_)];
  EngineExtension::PlaySound(f.bgm, "Sounds_common", false, 3);
  // Runs alongside this routine; the handle is kept so that spawning can be cut off when time is
  // up.
  spawner_ = StartRoutine(Spawner());
  co_await Engine::WaitForSeconds(PlayTime);
  // A kind of 26 is never finished by now: its 25 pauses of at least 0.3 seconds need 7.5, and at
  // most 17 balloons appear in 5. Left running, the spawner would go on adding balloons with live
  // colliders behind the result.
  StopRoutine(spawner_);
  // Set before the count is read: from here OnClickBalloon refuses taps, so the number shown is
  // final, and balloons reaching the top are destroyed instead of sent up again.
  isFinish_ = true;
  for (auto& balloon : balloons_)
    if (balloon && balloon->MyCollider) balloon->MyCollider->SetEnabled(false);
  // Zero and one both take the singular word; the plural starts at two.
  if (balloonText) balloonText->SetText(balloonCount_ < 2 ? "balloon!" : "balloons!");
  if (totalText) totalText->SetText(std::to_string(balloonCount_));
  if (resultPrefab) resultPrefab->SetActive(true);
  co_await Engine::WaitForSeconds(CloseWaitTime);
  // The count makes room for the character and its cheer: below the bubble, right of it.
  if (auto* card = resultPrefab ? resultPrefab->GetComponent<Engine::RectTransform>() : nullptr) {
    Engine::TweenAnchorPos(card, {480, -90}, 0.5f);
    Engine::TweenScale(card, 0.8f, 0.5f);
  }
  // Gives the frame its touches back before the outro starts, while its alpha is left for the
  // outro to raise.
  HideFrameWhilePlaying(false);
  SequenceManager::S_Outro(std::nullopt, 1);
}

Engine::Routine SequenceBalloonPopManager::Spawner() {
  // This pointer into balloonObjects, and the walk over balloonIndex_ below, are held across
  // waits, so neither list may change while the routine runs.
  const SequenceBalloonObjects* looks = Looks();
  bool first = true;
  for (int k : balloonIndex_) {
    // The first balloon comes at once, the later ones after a random pause. Ten balloons have nine
    // pauses, 2.7 to 4.5 seconds in all, so a kind of ten is complete within the default play
    // time.
    nextSpawnDelay_ = first ? 0 : Engine::Random::Range(minSpawnTime, maxSpawnTime);
    if (!first) co_await Engine::WaitForSeconds(nextSpawnDelay_);
    first = false;
    Engine::Transform* parent = transform();
    int points = positionParent ? positionParent->childCount() : 0;
    // The balloon starts at its spawn point's origin and takes over the row's turn and scale;
    // without spawn points it hangs below the manager instead.
    if (points > 0) parent = positionParent->GetChild(NextSpawnPoint());
    auto* go = Engine::GameObject::Create("Balloon", parent);
    // The body of the balloon (the string hangs below it), in the turned, scaled row's units.
    auto* collider = go->AddComponent<Engine::BoxCollider>();
    // In the turned row local z is the height on the screen and y the depth. Times 2.7 this gives
    // a box 1.76 wide and 1.97 high; the negative z of the centre moves it up by 0.37.
    collider->size = {kBalloonWidth / kRowScale, 0.5f, (kBalloonHeight * 0.8f) / kRowScale};
    collider->center = {0, 0, -kBodyRise / kRowScale};
    // The look goes under the animator; the burst, stopped, waits beside it.
    auto* idle = Engine::GameObject::Create("Animator", go->transform())->AddComponent<Engine::Animator>();
    // Built for the first balloon and shared by all later ones.
    if (!idleController_) idleController_ = IdleController();
    idle->set_runtimeAnimatorController(idleController_);
    // Made inactive so that nothing plays before the pop.
    auto* burstObject = Engine::GameObject::Create("Particle", go->transform());
    burstObject->SetActive(false);
    auto* burst = burstObject->AddComponent<Engine::ParticleSystem>();
    burst->main.loop = false;
    burst->main.playOnAwake = false;
    burst->main.duration = 0.3f;
    burst->main.startLifetime = 0.5f;
    auto* explosion =
        Engine::GameObject::Create("Explosion", burst->transform())->AddComponent<Engine::ParticleSystem>();
    // Copied after the settings above are made, so that the explosion too neither loops nor plays
    // by itself.
    explosion->main = burst->main;
    burstObject->SetActive(true);
    // Added after its parts, whose lookup happens in the balloon's Awake. The manager is then set
    // directly, so it does not depend on the search through the scene.
    auto* balloon = go->AddComponent<SequenceBalloon>();
    balloon->manager = this;
    std::shared_ptr<Engine::TemplateAsset> look;
    const Engine::Gradient* gradient = nullptr;
    if (looks && k < static_cast<int>(looks->balloons.size()))
      look = looks->balloons[static_cast<std::size_t>(k)];
    // Looks and colours are checked separately: a set with fewer gradients than templates still
    // gives complete balloons, only without a tinted burst.
    if (looks && k < static_cast<int>(looks->fxColors.size()))
      gradient = &looks->fxColors[static_cast<std::size_t>(k)];
    balloon->Init(look, gradient, k);
    // The text belongs to the look, so it can be filled only after Init. A balloon without a look
    // has no label.
    if (auto* words = go->GetComponentInChildren<Engine::Text>(true)) words->SetText(LabelOf(k));
    balloons_.push_back(balloon);
  }
}

const SequenceBalloonObjects* SequenceBalloonPopManager::Looks() const {
  if (balloonObjects.empty() || balloonType_ < 0) return nullptr;
  std::size_t kind = static_cast<std::size_t>(balloonType_);
  return &balloonObjects[kind < balloonObjects.size() ? kind : 0];
}

std::string SequenceBalloonPopManager::LabelOf(int index) const {
  if (balloonType_ < 0 || balloonType_ >= static_cast<int>(funInfoList_.size())) return {};
  const FunRow& f = funInfoList_[static_cast<std::size_t>(balloonType_)];
  // Row 0 has one keyword per balloon; the other rows are read at every second entry, so index 3
  // takes keyword 6 and index 27 takes keyword 2. OnClickBalloon must use the same rule, or the
  // word recorded would differ from the one on the balloon.
  int j = balloonType_ != 0 ? (index % 26) * 2 : index;
  const std::string* keyword = At(f.keywords, j);
  return keyword ? *keyword : std::string();
}

void SequenceBalloonPopManager::ShowPopMarker(Engine::Vector2 screen) {
  if (!onePrefab || !overlayCanvas) return;
  Engine::GameObject* marker = onePrefab->Instantiate(overlayCanvas.Get());
  Engine::Vector2 local;
  auto* rect = marker->GetComponent<Engine::RectTransform>();
  // If the point cannot be converted, the marker stays where its template placed it.
  if (rect && Engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(overlayCanvas.Get(), screen,
                                                                               nullptr, local))
    rect->SetAnchoredPosition(local);
  auto* words = marker->GetComponentInChildren<Engine::Text>(true);
  // Without text there is nothing to fade, and the fade's end is what removes the marker, so it is
  // removed at once.
  if (!words) return Engine::Destroy(marker);
  // The marker can be gone before the fade ends, for example with its scene, so the callback tests
  // a reference instead of holding a bare pointer.
  Engine::Ref<Engine::GameObject> kept = marker;
  Engine::TweenFade(words, 0, 0.3f).OnComplete([kept] {
    if (kept) Engine::Destroy(kept.Get());
  });
}

int SequenceBalloonPopManager::NextSpawnPoint() {
  int n = positionParent ? positionParent->childCount() : 0;
  if (n <= 1) return 0;
  // prevParentIndex_ starts at 0, so with two or more points even the first balloon does not start
  // from point 0.
  int s = Engine::Random::Range(0, n);
  int p = prevParentIndex_;
  int chosen = s;
  // The steps of two below need four points: with three, going from 1 to 1 + 2 would leave the
  // range.
  if (n < 4) {
    // Too few points for the neighbour rule: only the last one is avoided.
    if (s == p) chosen = (s + 1) % n;
  } else if (s == p) {
    // The same point was drawn again, so move two along, inwards near the ends. With six points 0
    // and 1 go up, 4 and 5 go down, and 2 and 3 go either way.
    chosen = s <= 1 ? s + 2 : s > n - 3 ? s - 2 : (Engine::Random::Range(0, 2) == 0 ? s - 2 : s + 2);
  } else if (s == p - 1 && s <= n - 3) {
    // The draw fell just below the last point, so jump to its other side: last 3 and drawn 2 gives
    // 4 or 5.
    chosen = Engine::Random::Range(s + 2, n);
  } else if (s == p + 1 && s >= 2) {
    // The draw fell just above the last point, so take one further down: last 3 and drawn 4 gives
    // 0 or 1. Drawn 2 has only 0 left, since the general range would be empty.
    chosen = s == 2 ? 0 : Engine::Random::Range(0, s - 2);
  }
  // New balloons and returning ones share this memory, so the rule holds across both.
  prevParentIndex_ = chosen;
  return chosen;
}

// Index into numberLetter, which has one entry per letter where keywords is read in steps of two:
// balloon 27 takes voice 1 but keyword 2.
int SequenceBalloonPopManager::GetIndexToPop(const SequenceBalloon* balloon) const {
  return balloonType_ != 0 ? balloon->NumberIndex % 26 : balloon->NumberIndex;
}

// The balloon keeps its look, label and NumberIndex, so the same word rises again with a new
// speed, and one popped earlier can be popped and counted again.
void SequenceBalloonPopManager::BalloonReachedTop(SequenceBalloon* balloon) {
  int points = positionParent ? positionParent->childCount() : 0;
  if (points > 0) balloon->transform()->SetParent(positionParent->GetChild(NextSpawnPoint()), false);
  // Update measures z from the parent point. If the old position stayed below topZPos, the balloon
  // would land here again on its next Update.
  EngineExtension::ResetTransform(balloon->transform());
  balloon->ResetSpeed();
  balloon->StartMove();
}

void SequenceBalloonPopManager::OnClickBalloon(SequenceBalloon* balloon) {
  if (!balloon || isFinish_) return;
  ++balloonCount_;
  // Switched off now and not at the end of the punch, so that a second tap within that 0.1 second
  // is not counted twice.
  if (balloon->MyCollider) balloon->MyCollider->SetEnabled(false);
  const FunRow& f = funInfoList_[static_cast<std::size_t>(balloonType_)];
  int i = GetIndexToPop(balloon);
  int j = balloonType_ != 0 ? (balloon->NumberIndex % 26) * 2 : balloon->NumberIndex;
  const std::string* keyword = At(f.keywords, j);
  // A missing keyword is logged but does not cancel the pop: the balloon still counts, and an
  // empty answer is recorded.
  if (!keyword) {
    Debug::LogErrorFormat("*** keyword index : {0}", j);
    Debug::LogErrorFormat("*** actually keyword index : {0}", i);
    Debug::LogErrorFormat("*** balloon NumberIndex : {0}", balloon->NumberIndex);
  }
  std::string answer = keyword ? *keyword : std::string();
  const std::string* voice = At(f.numberLetter, i);
  if (correctSfx_) SoundManager::PlayOneShot(correctSfx_, 1.0f, 1);
  // The tween can outlive the balloon or the manager, so its callback gets references it can test,
  // and copies of the texts instead of pointers into the row.
  Engine::Ref<SequenceBalloon> self = balloon;
  Engine::Ref<SequenceBalloonPopManager> manager = this;
  std::string sound = voice ? *voice : std::string();
  Engine::TweenPunchScale(balloon->transform(), {0.5f, 0.5f, 0.5f}, 0.1f, 10, 1)
      .OnComplete([self, manager, sound, answer] {
        if (!self || !manager) return;
        if (!sound.empty()) EngineExtension::PlayOneShotSound(sound, "Sounds_common", 1);
        LearningEvents::AudioPlayed(answer);
        manager->popped_.push_back(answer);
        // The marker's place is read now because the balloon has moved on since the tap. StopMove
        // hides the picture but leaves the burst playing.
        self->Burst();
        if (auto at = Engine::ScreenPointOf(self->gameObject())) manager->ShowPopMarker(*at);
        self->StopMove();
      });
  // Logged right at the tap with the balloon's position at that moment, or 0, 0 when it has no
  // screen point. popped_ is filled only after the punch, so it can lag behind balloonCount_.
  Engine::Vector2 screen = Engine::ScreenPointOf(balloon->gameObject()).value_or(Engine::Vector2{});
  LearningEvents::LogClick(screen.x, screen.y, answer, balloonCount_);
}

// ---- scene ----------------------------------------------------------------------------------

namespace {

// A balloon of `tint` with its words (set by the game) on its body, facing the camera from the
// turned row and drawn in world units whatever the row's scale.
std::shared_ptr<Engine::TemplateAsset> BalloonLook(Engine::Color tint) {
  // The tint is captured by value because the template builds its object later, once for each
  // Instantiate.
  return std::make_shared<Engine::TemplateAsset>("BalloonLook", [tint](Engine::Transform* parent) {
    auto* look = Engine::GameObject::Create("Look", parent);
    // Turning by -90 degrees cancels the row's +90, and the scale of 1 / 2.7 cancels its 2.7, so
    // the sizes below are plain world units.
    look->transform()->SetLocalRotation(Engine::Quaternion::Euler(-90, 0, 0));
    look->transform()->SetLocalScale(Engine::Vector3::one() * (1 / kRowScale));
    auto* body =
        Engine::GameObject::Create("Body", look->transform())->AddComponent<Engine::SpriteRenderer>();
    body->sprite = Theme::PropSprite(Theme::Prop::Balloon, tint);
    body->drawMode = Engine::SpriteDrawMode::Sliced;
    body->size = {kBalloonWidth, kBalloonHeight};
    auto* label = Engine::GameObject::Create("Label", look->transform());
    auto* rect = label->AddComponent<Engine::RectTransform>();
    auto* canvas = label->AddComponent<Engine::Canvas>();
    canvas->renderMode = Engine::RenderMode::WorldSpace;
    canvas->worldCamera = Engine::Camera::main();
    // Placed after the canvas: a new canvas first lays itself over the whole screen.
    rect->SetLocalPosition({0, kBodyRise, -0.01f});
    // One canvas unit becomes 0.01 world units, so the width of 176 set below matches the
    // picture's 1.76.
    rect->SetLocalScale({0.01f, 0.01f, 0.01f});
    rect->SetSizeDelta({kBalloonWidth * 100, 120});
    auto* words = PopupSceneKit::MakeText("Text", rect, {0, 0}, {kBalloonWidth * 100, 120}, 84);
    words->alignment = Engine::TextAnchor::MiddleCenter;
    words->horizontalOverflow = Engine::HorizontalWrapMode::Overflow;
    Theme::StyleLabel(words, tint);
    return look;
  });
}

// The order of the kinds must follow the rows of the fun table, since both are picked with
// balloonType_.
std::vector<SequenceBalloonObjects> BalloonLooks() {
  std::vector<SequenceBalloonObjects> kinds;
  constexpr int colors = static_cast<int>(std::size(kBalloonColors));
  for (int count : kBalloonsPerKind) {
    SequenceBalloonObjects kind;
    for (int i = 0; i < count; ++i) {
      // Ten colours serve all kinds by repeating: balloon 10 has the colour of balloon 0, balloon
      // 25 that of balloon 5.
      const Engine::Color tint = kBalloonColors[i % colors];
      kind.balloons.push_back(BalloonLook(tint));
      // The burst: the balloon's colour, lightening to white.
      Engine::Gradient burst;
      burst.SetKeys({{tint, 0}, {Engine::Color::white(), 1}}, {});
      kind.fxColors.push_back(burst);
    }
    kinds.push_back(std::move(kind));
  }
  return kinds;
}

// "+1" where a balloon burst.
std::shared_ptr<Engine::TemplateAsset> PopMarker() {
  return std::make_shared<Engine::TemplateAsset>("One", [](Engine::Transform* parent) {
    auto* words = PopupSceneKit::MakeText("One", parent, {0, 0}, {240, 140}, 96, "+1");
    words->alignment = Engine::TextAnchor::MiddleCenter;
    Theme::StyleLabel(words, kSky);
    // The text's own object is the marker, so ShowPopMarker finds both the rectangle to place and
    // the words to fade on it.
    return words->gameObject();
  });
}

void BalloonCamera() {
  auto* object = Engine::GameObject::Create("Main Camera");
  // Camera::main finds the camera by this tag; ViewSize and the balloon labels depend on it.
  object->SetTag("MainCamera");
  object->transform()->SetPosition({0, 0, -10});
  auto* camera = object->AddComponent<Engine::Camera>();
  camera->orthographic = true;
  // The orthographic size is half the view's height, here 5.4.
  camera->orthographicSize = kViewHeight / 2;
  camera->clearFlags = Engine::CameraClearFlags::SolidColor;
  camera->backgroundColor = kSky;
  // The balloons are pressed through their colliders.
  object->AddComponent<Engine::PhysicsRaycaster>();
  EngineCore::UI::SceneBuilders::EnsureEventSystem();
}

// The result card: a balloon, the count and its word.
Engine::RectTransform* BuildResult(Engine::Transform* canvas, Engine::Text*& word, Engine::Text*& total) {
  auto* result = PopupSceneKit::MakeRect("Result", canvas, {0, 40}, {760, 420});
  Theme::SetProp(PopupSceneKit::MakeImage("Card", result, {0, 0}, {760, 420}), Theme::Prop::Card,
                 Theme::kAccent);
  auto* balloon = PopupSceneKit::MakeImage("Balloon", result, {-220, 10}, {200, 280});
  Theme::SetProp(balloon, Theme::Prop::Balloon, kBalloonColors[0]);
  total = PopupSceneKit::MakeText("TotalText", result, {110, 55}, {400, 200}, 160);
  word = PopupSceneKit::MakeText("BalloonText", result, {110, -105}, {440, 100}, 72);
  for (auto* text : {total, word}) text->alignment = Engine::TextAnchor::MiddleCenter;
  // The card stays up beside the closing cheer, so its images are kept from catching touches.
  for (auto* image : result->GetComponentsInChildren<Engine::Image>(true)) image->raycastTarget = false;
  return result;
}

}  // namespace

void SequenceBalloonPopManager::RegisterScene() {
  Engine::SceneManager::RegisterScene(kSceneName, [](Engine::Scene) {
    BalloonCamera();
    auto* backdrop = Engine::GameObject::Create("Background");
    backdrop->transform()->SetPosition({0, 0, 10});
    auto* picture = backdrop->AddComponent<Engine::SpriteRenderer>();
    picture->sortingOrder = -100;
    // The result and the pop markers over the balloons; nothing else there takes a touch.
    auto* root = Engine::GameObject::Create("BalloonCanvas");
    auto* canvas = root->AddComponent<Engine::RectTransform>();
    auto* overlay = root->AddComponent<Engine::Canvas>();
    overlay->overrideSorting = true;
    root->AddComponent<Engine::GraphicRaycaster>();
    EngineCore::UI::SceneBuilders::ScaleWithScreen(overlay, PopupSceneKit::kLayoutSize);
    Engine::Text* word = nullptr;
    Engine::Text* total = nullptr;
    auto* result = BuildResult(canvas, word, total);
    // Hidden until Game has filled in the count and its word.
    result->gameObject()->SetActive(false);
    auto* game = Engine::GameObject::Create("SequenceBalloonPopManager");
    // Kept inactive while it is put together: Awake already needs the background and the look
    // sets, so it must not run before the fields below are set. Activating the object at the end
    // starts the game.
    game->SetActive(false);
    auto* points = Engine::GameObject::Create("Positions", game->transform())->transform();
    points->SetPosition({0, kRowY, 0});
    // This turn points local -z up the screen, the direction in which Update moves the balloons.
    points->SetRotation(Engine::Quaternion::Euler(90, 0, 0));
    points->SetLocalScale(Engine::Vector3::one() * kRowScale);
    // Six points across the view, a balloon's width apart and more.
    for (int i = 0; i < kSpawnPoints; ++i) {
      auto* point = Engine::GameObject::Create("Spawn" + std::to_string(i), points)->transform();
      // Dividing by the row's scale puts the points at world x -7, -4.2, -1.4, 1.4, 4.2 and 7,
      // which leaves about one unit free between neighbouring balloons.
      point->SetLocalPosition({(-7.0f + 2.8f * i) / kRowScale, 0, 0});
    }
    auto* manager = game->AddComponent<SequenceBalloonPopManager>();
    manager->balloonObjects = BalloonLooks();
    manager->positionParent = points;
    manager->resultPrefab = result->gameObject();
    manager->balloonText = word;
    manager->totalText = total;
    manager->background = picture;
    manager->overlayCanvas = canvas;
    manager->onePrefab = PopMarker();
    game->SetActive(true);
  });
}

}  // namespace Lessons
