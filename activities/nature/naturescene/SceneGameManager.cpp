/*
 * Runs a photo walk: the mascot moves in, the backdrop scrolls to one keyword object after
 * another, a tap on the object takes its photo, and a word card flies into the backpack. Awake
 * reads the row and builds mascot and album, Start hands over to the intro, and from then on
 * NextGame picks the next routine from currentGameCount and isStartGame. Opening and Photo call
 * NextGame again as their last step, while Turn ends by waiting for a tap, which SceneActor passes
 * to TakePicture. currentGameCount indexes the keywords, pictures, audio and album slots alike, so
 * it must stay unchanged until a photo has finished.
 */
#include "activities/nature/naturescene/SceneGameManager.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "activities/common/SceneKit.h"
#include "engine/debug/Debug.h"
#include "engine/extensions/EngineExtension.h"
#include "engine/resources/Resources.h"
#include "engine/sound/SoundManager.h"
#include "engine/widgets/Theme.h"
#include "engine/widgets/ThemeProps.h"
#include "lessons/frame/SequenceManager.h"
#include "lessons/state/LessonRoot.h"
#include "platform/anim/AnimationClip.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/input/Input.h"
#include "platform/physics/Physics.h"
#include "platform/runtime/Format.h"
#include "platform/scene/Runtime.h"

using Lessons::LessonRoot;
using Lessons::SequenceManager;

namespace NatureScene {

namespace Kit = Activities::SceneKit;

namespace {
// Returns a reference to avoid a copy. For an empty optional it refers to one static empty string;
// otherwise it lives only as long as the optional passed in.
const std::string& Txt(const std::optional<std::string>& text) {
  static const std::string none;
  return text ? *text : none;
}
// An index outside the list gives an empty string, so a picture or audio list shorter than the
// keyword list leads to a warning at the caller instead of a bad read.
std::string At(const std::vector<std::string>& list, int i) {
  return i >= 0 && i < static_cast<int>(list.size()) ? list[i] : std::string();
}
// Turns a keyword into a resource name part: "pine cone" becomes "pinecone". The lambda takes
// unsigned char because isspace is undefined for negative values, which bytes of non-ASCII text
// can have as plain char.
std::string WithoutBlanks(std::string text) {
  text.erase(std::remove_if(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c); }),
             text.end());
  return text;
}
}  // namespace

// Polled each frame. The press must hit this actor's own root object, the one with the collider; a
// hit on anything else leaves the turn open for another try.
void SceneActor::Update() {
  auto* m = host.Get();
  if (!m || !m->canTouch || isTouched || !actor || !Engine::Input::GetMouseButtonDown(0)) return;
  // Comes before the hit test, so a press that misses also hides the hand. It does not stop a hint
  // that is still waiting; TakePicture does that.
  m->HideTutorialHand();
  auto p = Engine::Input::mousePosition();
  auto* hit = Engine::Physics2D::OverlapPoint({p.x, p.y});
  if (!hit || hit->gameObject() != actor.Get()) return;
  // Set before the photo starts, so further presses on the same object return at the top of Update
  // and the photo is taken and recorded once.
  isTouched = true;
  m->TakePicture();
}

// ---- the mascot ----

namespace {
// Depth-first search by name. The root itself is not compared, a child is compared before its own
// children, and with duplicate names the first one met wins. Null when nothing matches or the root
// is null.
Engine::Transform* Descendant(Engine::Transform* root, const std::string& name) {
  if (!root) return nullptr;
  for (int i = 0; i < root->childCount(); ++i) {
    auto* child = root->GetChild(i);
    if (child->gameObject()->name() == name) return child;
    if (auto* below = Descendant(child, name)) return below;
  }
  return nullptr;
}
// A shown copy of a template under `parent`, named `name`.
Engine::GameObject* CopyUnder(const Engine::GameObject* original, Engine::Transform* parent,
                              std::string name) {
  auto* copy = Engine::Instantiate(original, parent);
  copy->SetName(std::move(name));
  copy->SetActive(true);
  return copy;
}
// Null both for a null object and for one whose transform is not a RectTransform.
Engine::RectTransform* RectOf(Engine::GameObject* object) {
  return object ? dynamic_cast<Engine::RectTransform*>(object->transform()) : nullptr;
}
}  // namespace

namespace {
// A keyword object's body springs up when it is started: a little larger, then its own size.
class SpringBehaviour : public Engine::StateMachineBehaviour {
 public:
  void OnStateUpdate(Engine::Animator& animator, const Engine::AnimatorStateInfo& info, int) override {
    Apply(animator, info.normalizedTime);
  }
  // The last update may come a little before the end of the clip, so the exit sets the scale to
  // exactly 1 and no object stays slightly enlarged.
  void OnStateExit(Engine::Animator& animator, const Engine::AnimatorStateInfo&, int) override {
    Apply(animator, 1);
  }

 private:
  // The sine gives the swell and the factor (1 - t) damps it. At t = 0.25 the scale is about
  // 1.095, at 0.5 it is 1.09, at 1 it is back to 1. The clamp is needed because normalizedTime can
  // run past 1.
  static void Apply(Engine::Animator& animator, float played) {
    const float t = std::clamp(played, 0.0f, 1.0f);
    const float s = 1 + 0.18f * std::sin(3.14159265f * t) * (1 - t);
    animator.transform()->SetLocalScale({s, s, 1});
  }
};

// A turn's keyword object: its root takes the taps (the collider), its body shows the picture and
// springs when started, its sparkles play, and "photo_pos" marks where the snapshot goes.
Engine::GameObject* MakeKeywordObject(const std::string& name, std::shared_ptr<Engine::Sprite> picture,
                                      Engine::Transform* parent) {
  auto* root = Kit::Rect(name, parent, {}, {150, 150});
  // The same size as the picture's rectangle, so the tap area matches what is seen. SceneActor
  // compares the hit object with this root, so the collider must not move to a child.
  root->gameObject()->AddComponent<Engine::BoxCollider2D>()->size = {150, 150};
  auto* body = Kit::Image("Body", root, {}, {150, 150});
  body->raycastTarget = false;
  body->preserveAspect = true;
  if (picture)
    body->SetSprite(std::move(picture));
  else
    body->SetEnabled(false);  // no picture: nothing shows, the root still takes the tap
  // Built on the first call and shared by all keyword objects, so nothing that belongs to a single
  // object may be put in it. The "start" trigger plays the 0.6 s state from any state, and after
  // one full pass it returns to "Entry".
  static std::shared_ptr<Engine::AnimatorController> spring = [] {
    auto controller = Engine::AnimatorController::Create("KeywordObject");
    auto& layer = controller->AddLayer("Base Layer");
    layer.AddState("Entry");
    controller->AddParameter("start", Engine::AnimatorControllerParameterType::Trigger);
    auto& state = layer.AddState("start", Engine::AnimationClip::Create("KeywordObject_start", 0.6f));
    state.AddBehaviour(std::make_shared<SpringBehaviour>());
    state.AddTransition("Entry").AfterExitTime(1);
    layer.AddAnyStateTransition("start").When("start");
    return controller;
  }();
  body->gameObject()->AddComponent<Engine::Animator>()->set_runtimeAnimatorController(spring);
  Kit::Effect("Sparkles", root, 1);
  // Photo looks this marker up by name; renaming it would send the snapshot to its default place.
  Kit::Rect("photo_pos", root, {0, 30}, {1, 1});
  return root->gameObject();
}
}  // namespace

// Builds the mascot with the props of its travel kind. It returns false before creating anything
// if a template is missing. Call it once, before Opening: it sets charType, on which Mover and the
// animations depend, and it may shift movePoints.
bool SceneCharacterController::LoadCharacterByType(const std::string& kind) {
  if (!kivo || !cameraPathObj || !backpackSkinObj || !skateObj) {
    Debug::LogError("object is null");
    return false;
  }
  auto* self = transform();
  // Working copies of the camera and the backpack; the mascot itself.
  auto* camera = Engine::Instantiate(cameraPathObj.Get(), self);
  auto* backpack = Engine::Instantiate(backpackSkinObj.Get(), self);
  auto* body = CopyUnder(kivo.Get(), self, "Kivo");
  character = RectOf(body);
  charAnim = body->GetComponent<Engine::Animator>();
  // The list is read by position: 0 for walking, 1 for the skateboard, 2 for the car. With a
  // shorter list the animator keeps the controller it has.
  auto useController = [this](size_t i) {
    if (charAnim && i < charAniController.size())
      charAnim->set_runtimeAnimatorController(charAniController[i]);
  };
  // A skin goes under the mascot as a part of it: the backpack behind it, the board at its feet.
  auto addSkin = [&](const Engine::GameObject* skin, const char* name, bool behind) {
    auto* part = CopyUnder(skin, character.Get(), name);
    if (behind) part->transform()->SetAsFirstSibling();
    return part;
  };
  // Called after the backpack has been added, so the shadow becomes the first child in its turn
  // and is drawn behind the backpack as well.
  auto addShadow = [&](Engine::Vector2 offset) {
    auto* shadow = Kit::Image("Shadow", character.Get(), {offset.x, offset.y - 100}, {150, 34});
    EngineCore::UI::Theme::SetProp(shadow, EngineCore::UI::Theme::Prop::Shadow, {0, 0, 0, 1});
    shadow->raycastTarget = false;
    shadow->transform()->SetAsFirstSibling();
  };
  // A "car" without a car template falls through to the last branch and walks, as does any unknown
  // kind.
  if (kind == "car" && carObj) {
    charType = CharacterType::Car;
    auto* made = CopyUnder(carObj.Get(), self, "Car");
    car = RectOf(made);
    if (!movePoints.empty()) car->SetAnchoredPosition(movePoints[0]);
    carAnim = made->GetComponent<Engine::Animator>();
    if (carAnim && carAniController) carAnim->set_runtimeAnimatorController(carAniController);
    // Seated under the car, the mascot is carried along when the car moves. Without a seat of that
    // name it stays directly under the controller.
    if (auto* seat = Descendant(car.Get(), carSeatName)) {
      character->SetParent(seat, false);
      character->SetAnchoredPosition({});
    }
    useController(2);
    if (backpackForCar)
      if (auto* seat = Descendant(car.Get(), carBackpackName)) {
        auto* pack = CopyUnder(backpackForCar.Get(), seat, "Backpack");
        RectOf(pack)->SetAnchoredPosition({});
        // The field changes its meaning here: it held the template, and from now on it holds the
        // placed copy, whose position GetBackpackPosition gives as the cards' target.
        backpackForCar = pack;
      }
    car->SetLocalScale({0.7f, 0.7f, 1});
  } else if (kind == "skate") {
    // The points are changed in place, so Opening and Ending need not know about the board.
    // Loading a second time would raise them again.
    charType = CharacterType::Skate;
    // On the board the mascot rides 0.06 higher all the way.
    for (auto& point : movePoints) point.y += 0.06f * SceneGameManager::kUnit;
    if (!movePoints.empty()) character->SetAnchoredPosition(movePoints[0]);
    useController(1);
    addSkin(backpack, "Backpack", true);
    // Lowered by the same amount the mascot was raised, which keeps the shadow at the height it
    // has for a walking mascot.
    addShadow({0, -0.06f * SceneGameManager::kUnit});
    addSkin(skateObj.Get(), "Skateboard", false);
  } else {
    charType = CharacterType::Basic;
    if (!movePoints.empty()) character->SetAnchoredPosition(movePoints[0]);
    addSkin(backpack, "Backpack", true);
    addShadow({});
    useController(0);
  }
  // The camera in the mascot's hand; in the car it waits hidden for the photos.
  auto* held = CopyUnder(camera, character.Get(), "Camera");
  if (charType == CharacterType::Car) {
    // Held up by the face, above the car's door.
    if (auto* rect = RectOf(held)) rect->SetAnchoredPosition({rect->anchoredPosition().x, 40});
    cameraForCar = held;
    held->SetActive(false);
  } else {
    cameraForCar = nullptr;
  }
  // These two only served as sources for CopyUnder, so they may go only after the last copy, the
  // held camera, has been made.
  Engine::Destroy(camera);
  Engine::Destroy(backpack);
  return true;
}

// The object to move along movePoints. In the car this must be the car itself, since the mascot is
// its child and follows.
Engine::RectTransform* SceneCharacterController::Mover() const {
  return charType == CharacterType::Car && car ? car.Get() : character.Get();
}

// Maps one action to triggers for the mascot and, in the car, for the car's own animator. Each
// mascot trigger is also appended to characterTriggers, even when there is no animator.
void SceneCharacterController::PlayKivoAnimation(CharacterAni ani) {
  auto mascot = [this](const char* trigger) {
    characterTriggers.emplace_back(trigger);
    if (charAnim) charAnim->SetTrigger(trigger);
  };
  auto driven = [this](const char* trigger) {
    if (charType == CharacterType::Car && carAnim) carAnim->SetTrigger(trigger);
  };
  const bool inCar = charType == CharacterType::Car;
  switch (ani) {
    case CharacterAni::Idle:
      mascot("idle");
      driven("idle");
      break;
    case CharacterAni::Walk:
      // In the car the mascot sits still while the car does the moving.
      mascot(inCar ? "idle" : "walk");
      driven("drive");
      break;
    case CharacterAni::LookStart:
      mascot("lookstart");
      driven("idle");
      break;
    // The car needs no trigger here, because LookStart has already set it to "idle".
    case CharacterAni::LookEnd:
      mascot("lookend");
      break;
    case CharacterAni::TakePicture:
      // A trigger stays set until a transition uses it, so an "idle" left over from the end of
      // Turn could otherwise cut in on the photo.
      if (charAnim) charAnim->ResetTrigger("idle");
      mascot("take");
      if (inCar) StartRoutine(ShowCameraForCar());
      break;
  }
}

// The camera is visible from 0.09 s to 1.09 s after "take", which covers the moment at 0.5 s when
// Photo shows the snapshot. The field is tested again after each wait because the object may be
// gone by then.
Engine::Routine SceneCharacterController::ShowCameraForCar() {
  co_await Engine::WaitForSeconds(0.09f);
  if (cameraForCar) cameraForCar->SetActive(true);
  co_await Engine::WaitForSeconds(1);
  if (cameraForCar) cameraForCar->SetActive(false);
}

// Layer 1 holds the talking mouth. Its weight stays as set, so each switch on needs a matching
// switch off, as in Opening.
void SceneCharacterController::MouthTalkOn(bool on) {
  if (charAnim) charAnim->SetLayerWeight(1, on ? 1.0f : 0.0f);
}

// World position the photo card flies to: the car's backpack, else the mascot's spine node, else
// the mascot's own position. Without a mascot it logs a warning and returns zero.
Engine::Vector3 SceneCharacterController::GetBackpackPosition() const {
  if (charType == CharacterType::Car && backpackForCar) return backpackForCar->transform()->position();
  if (!character) {
    Debug::LogWarning("No character");
    return {};
  }
  auto* spine = Descendant(character.Get(), "D_spine_00");
  return spine ? spine->position() : character->position();
}

// ---- the snapshot, the bubble, the outlined text ----

void ScenePhoto::Awake() {
  // Records where "photo_1" rests before SetPhotoPos moves it. An originPos that is already
  // nonzero is kept; if the resting position is zero too, {292, -14} is used.
  if (auto* one = transform()->Find("photo_1"))
    if (originPos.x == 0 && originPos.y == 0) {
      auto* rect = dynamic_cast<Engine::RectTransform*>(one);
      originPos = rect ? rect->anchoredPosition() : Engine::Vector2{};
      if (originPos.x == 0 && originPos.y == 0) originPos = {292, -14};
    }
}

// An all-zero position means "no marker found" and puts the snapshot back at originPos. The two
// cases use different coordinates: originPos is anchored to the parent, while a marker's position
// is a world position.
void ScenePhoto::SetPhotoPos(Engine::Vector3 at) {
  auto* one = dynamic_cast<Engine::RectTransform*>(transform()->Find("photo_1"));
  if (!one) return;
  if (at.x == 0 && at.y == 0 && at.z == 0)
    one->SetAnchoredPosition(originPos);
  else
    one->SetPosition(at);
}

void ScenePhoto::ShowShoot() {
  // Activation comes first, since an animator on an inactive object does not play.
  gameObject()->SetActive(true);
  if (photoAnim) photoAnim->SetTrigger("take");
}

// Looked up on first use and cached, so it does not depend on an Awake having run on the bubble,
// which the manager deactivates in its own Awake.
Engine::Animator* SceneBubbleBox::FindAniamtor() {
  if (!ani) ani = GetComponent<Engine::Animator>();
  return ani.Get();
}

// Hiding leaves the object active, because the fade is played by its own animator. The caller
// passes the text again when hiding, so the words stay in place during the fade. Without an
// animator nothing changes, not even the text.
void SceneBubbleBox::ShowBubbleBox(bool show, const std::string& text) {
  auto* animator = FindAniamtor();
  if (!animator) return;
  if (!gameObject()->activeSelf()) gameObject()->SetActive(true);
  if (auto* label = transform()->Find("Text"))
    if (auto* t = label->GetComponent<Engine::Text>()) t->SetText(text);
  animator->SetTrigger(show ? "show" : "hide");
}

void SceneBubbleBox::HideImmediately() {
  if (auto* animator = FindAniamtor()) animator->SetTrigger("hidden");
}

// Overrides whatever colour the text had before Start. An Outline already on the object is reused,
// so no second one is added.
void SceneTextOutline::Start() {
  auto* text = GetComponent<Engine::Text>();
  if (!text) return;
  text->SetColor({0, 0, 1, 1});
  auto* outline = GetComponent<Engine::Outline>();
  if (!outline) outline = gameObject()->AddComponent<Engine::Outline>();
  outline->effectColor = {1, 1, 1, 1};
}

// ---- the walk ----

void SceneGameManager::Awake() {
  RegisterInstance();
  TakeExercise();
  BindBack();
  // Prefix for the pictures loaded by this class: background, album thumbnails, keyword objects
  // and cards. An exerciseID of 7 gives "Scene_7".
  assetPath = Engine::Format("Scene_{0}", exerciseID);
  if (frame) {
    frame->SetLocalScale({0, 0, 1});
    frame->gameObject()->SetActive(false);
  }
  if (photo) photo->HideShoot();
  if (tutoHand) tutoHand->gameObject()->SetActive(false);
  if (bubbleBox) bubbleBox->gameObject()->SetActive(false);
  sceneInfo = ReadRow<Orvane::MasterTableZentri2NatureScene>();
  if (sceneInfo) {
    const Row& r = *sceneInfo;
    Activities::RowChecks need;
    need(!r.ResultKeyword.empty(), "keywords");
    // Loading places the mascot at point 0, Opening moves it to 1 and Ending to 2. This check is
    // also what lets the code below use charController without testing it again.
    need(charController && charController->movePoints.size() == 3, "three move points");
    need.FrameColumns(Txt(r.IntroSentence), Txt(r.IntroSentenceAudio), r.OutroSentence, r.OutroSentenceAudio);
    Accept(need);
  }
  if (refused() || !sceneInfo) {
    // A refused row: back to the previous scene.
    LessonRoot::BeforeSceneChange();
    return;
  }
  const Row& r = *sceneInfo;
  if (auto bg = Resources::Load<Engine::Sprite>(assetPath + "/" + Txt(r.SceneBgImg)); bg && background)
    background->SetSprite(bg);
  if (!charController->LoadCharacterByType(Txt(r.KivoAct))) {
    LessonRoot::BeforeSceneChange();
    return;
  }
  // The keyword list alone sets the number of turns; the picture and audio lists are read through
  // At and may be shorter.
  allGameCount = static_cast<int>(r.ResultKeyword.size());
  InitializeCollector();
}

// Prepares the album strip. The background must be chosen first, because the slots are laid out
// from the strip's resulting size.
void SceneGameManager::InitializeCollector() {
  if (!collector) return;
  const Row& r = *sceneInfo;
  // The background for this many photos, at twice its pixels.
  if (backgrounds.empty()) Debug::LogWarning("No background images");
  // Three keywords look for "scene_img_main_photoempty_3". If no sprite has the name, the strip
  // keeps its present picture and size.
  const std::string name = Engine::Format("scene_img_main_photoempty_{0}", allGameCount);
  for (const auto& sprite : backgrounds) {
    if (!sprite || sprite->name() != name) continue;
    if (auto* strip = collector->GetComponent<Engine::Image>()) strip->SetSprite(sprite);
    const auto& texture = sprite->texture();
    collector->SetSizeDelta({2.0f * static_cast<float>(texture ? texture->width() : sprite->rect().width),
                             2.0f * static_cast<float>(texture ? texture->height() : sprite->rect().height)});
    break;
  }
  // The slots, one a photo, evenly over the strip.
  const float step = collector->sizeDelta().x / static_cast<float>(std::max(allGameCount, 1));
  // Example: a strip of 900 by 200 with three photos has a step of 300, slots of min(300, 200) *
  // 0.82 = 164, and centres at -300, 0 and 300.
  const float side = std::min(step, collector->sizeDelta().y) * 0.82f;
  // ShowFrame finds a slot by its child index, so slot i must be child i: the strip may have no
  // other children ahead of these.
  for (int i = 0; i < allGameCount; ++i) {
    auto* slot =
        dynamic_cast<Engine::Image*>(Kit::Image("Image_" + std::to_string(i), collector.Get(),
                                                {(i - 0.5f * (allGameCount - 1)) * step, 0}, {side, side}));
    slot->raycastTarget = false;
    if (auto small = Resources::Load<Engine::Sprite>(assetPath + "/" + At(r.ResultImg, i) + "_s"))
      slot->SetSprite(small);
    else
      Debug::LogWarning("No small image");
    slot->gameObject()->SetActive(false);
  }
}

// After a refused row nothing is started. Otherwise NextGame is passed on as the callback that
// begins the walk.
void SceneGameManager::Start() {
  if (refused() || !sceneInfo) return;
  const Row& r = *sceneInfo;
  StartSequence(SequenceManager::CharacterIndex::kivo, Txt(r.IntroSentence), r.OutroSentence,
                Txt(r.IntroSentenceAudio), r.OutroSentenceAudio, [this] { NextGame(); });
}

// With three keywords: count 0 is Start until Opening sets isStartGame, then Doing; counts 1 and 2
// are Doing; count 3 is Finish.
GameState SceneGameManager::GetGameState() const {
  if (currentGameCount == 0) return isStartGame ? GameState::Doing : GameState::Start;
  return currentGameCount >= allGameCount ? GameState::Finish : GameState::Doing;
}

std::string SceneGameManager::GetCurrentKeyword() const {
  std::string word = At(sceneInfo->ResultKeyword, currentGameCount);
  if (word.empty()) Debug::LogWarning("No master data for result keyword");
  return word;
}

// Each call starts one routine without waiting for it, so call it only when the previous step has
// ended; an extra call during a turn would start a second Turn beside the first.
void SceneGameManager::NextGame() {
  switch (GetGameState()) {
    case GameState::Start:
      EngineExtension::PlaySound(Txt(sceneInfo->SoundBG), sceneSoundPath, true, 1);
      StartRoutine(Opening());
      break;
    case GameState::Doing:
      StartRoutine(Turn());
      break;
    case GameState::Finish:
      StartRoutine(Ending());
      break;
    case GameState::None:
      break;
  }
}

// Moves at one kUnit a second, so a distance of 3 units takes about 3 s. The target is taken by
// value because the routine outlives the caller's statement.
Engine::Routine SceneGameManager::MoveCharacter(Engine::Vector2 to) {
  auto* mover = charController ? charController->Mover() : nullptr;
  if (!mover) co_return;
  Engine::Ref<Engine::RectTransform> character = mover;
  // The reference is tested again every frame, as the object may be destroyed while the routine is
  // suspended. Stopping at 0.02 units also keeps the division by length away from zero, and the
  // min prevents overshooting.
  while (character) {
    Engine::Vector2 at = character->anchoredPosition();
    Engine::Vector2 d{to.x - at.x, to.y - at.y};
    float length = std::sqrt(d.x * d.x + d.y * d.y);
    if (length <= 0.02f * kUnit) break;
    float step = std::min(length, kUnit * Engine::Time::deltaTime());
    character->SetAnchoredPosition({at.x + d.x / length * step, at.y + d.y / length * step});
    co_await Engine::NextFrame();
  }
}

Engine::Routine SceneGameManager::Opening() {
  auto* c = charController.Get();
  co_await Engine::WaitForSeconds(1.5f);
  c->PlayKivoAnimation(CharacterAni::Walk);
  co_await MoveCharacter(c->movePoints[1]);
  c->PlayKivoAnimation(CharacterAni::LookStart);
  c->MouthTalkOn(true);
  if (bubbleBox) bubbleBox->ShowBubbleBox(true, Txt(sceneInfo->StartSentence));
  Say(Txt(sceneInfo->StartSentence), Txt(sceneInfo->StartSentenceAudio));
  // A fixed time: bubble and mouth stop after 3 s whatever the length of the recording.
  co_await Engine::WaitForSeconds(3);
  if (bubbleBox) bubbleBox->ShowBubbleBox(false, Txt(sceneInfo->StartSentence));
  c->PlayKivoAnimation(CharacterAni::LookEnd);
  c->MouthTalkOn(false);
  co_await Engine::WaitForSeconds(1);
  // Must be set before NextGame. With the count still 0 the state would otherwise be Start again,
  // and the opening and background sound would repeat.
  isStartGame = true;
  NextGame();
}

void SceneGameManager::SetNextActor(int turn) {
  if (currentActor) {
    // The previous object is left to scroll out of sight and is destroyed 10 s later. This is the
    // holder, so the object below it goes too. The captured Ref lets the callback notice if it is
    // already gone.
    Engine::Ref<Engine::GameObject> old = currentActor->gameObject();
    EngineExtension::WaitForSeconds(this, 10, [old] {
      if (old) Engine::Destroy(old.Get());
    });
  }
  std::string word = GetCurrentKeyword();
  // A child of backView, so it scrolls with the scenery. Being added last, it is drawn over the
  // scenery.
  auto* holder = Kit::Rect("Actor" + std::to_string(turn), backView.Get(),
                           {(10.0f * turn + 6) * kUnit, -0.12f * kUnit}, {10, 10});
  auto* actor = holder->gameObject()->AddComponent<SceneActor>();
  actor->host = this;
  actor->keyword = word;
  std::string name = "pf_" + WithoutBlanks(word);
  auto* object = MakeKeywordObject(name, Resources::Load<Engine::Sprite>(assetPath + "/" + name), holder);
  // Its parts come alive: each with an animator of its own is started, each sparkle plays.
  for (auto* animator : object->GetComponentsInChildren<Engine::Animator>())
    if (const auto& controller = animator->runtimeAnimatorController();
        controller && !controller->parameters.empty())
      animator->SetTrigger("start");
  for (auto* particles : object->GetComponentsInChildren<Engine::ParticleSystem>()) particles->Play();
  actor->actor = object;
  currentActor = actor;
}

Engine::Routine SceneGameManager::Turn() {
  int turn = currentGameCount;
  SetNextActor(turn);
  // The object of turn n sits at 10n + 6 units and the backdrop stops at -(10n + 4.5), so the
  // object always halts 1.5 units from backView's starting origin. For turn 2 that is 26 - 24.5.
  // Change this together with the position in SetNextActor.
  float destination = -(10.0f * turn + 4.5f) * kUnit;
  while (backView && backView->anchoredPosition().x > destination + 0.02f * kUnit) {
    float x = std::max(destination,
                       backView->anchoredPosition().x - characterSpeed * kUnit * Engine::Time::deltaTime());
    backView->SetAnchoredPosition({x, backView->anchoredPosition().y});
    co_await Engine::NextFrame();
  }
  charController->PlayKivoAnimation(CharacterAni::Idle);
  canTouch = true;
  // Drops an earlier hint, so at most one is waiting. The first turn gives its hint after 1 s,
  // later turns after 10 s.
  StopRoutine(tutorial_);
  tutorial_ = StartRoutine(TutorialAfter(turn == 0 ? 1.0f : 10.0f, turn));
}

Engine::Routine SceneGameManager::TutorialAfter(float seconds, int turn) {
  co_await Engine::WaitForSeconds(seconds);
  // The situation may have changed during the wait: the hint is dropped if the count has moved on
  // from the turn it was started for, or if the object has been tapped.
  if (turn != currentGameCount || !currentActor || currentActor->isTouched || !tutoHand) co_return;
  tutoHand->gameObject()->SetActive(true);
  tutoHand->SetPosition(currentActor->actor->transform()->position());
  EngineExtension::PlayOneShotSound(Txt(sceneInfo->SoundAllert), sceneSoundPath, 0);
}

void SceneGameManager::HideTutorialHand() {
  if (tutoHand && tutoHand->gameObject()->activeSelf()) tutoHand->gameObject()->SetActive(false);
}

// The record is written at the tap, not after the animation, so it is kept even if the scene is
// left while the card is still flying.
void SceneGameManager::TakePicture() {
  StopRoutine(tutorial_);
  if (tutoHand) tutoHand->gameObject()->SetActive(false);
  std::string word = GetCurrentKeyword();
  LogRecord(SceneData{word});
  ShowText(word);
  StartRoutine(Photo());
}

// From the tap: 0.5 s to the snapshot, 2 s more to the card, which grows, rests 1 s and flies into
// the backpack, then 1 s before the next step. All list reads use currentGameCount, which must not
// change before the end.
Engine::Routine SceneGameManager::Photo() {
  charController->PlayKivoAnimation(CharacterAni::TakePicture);
  co_await Engine::WaitForSeconds(0.5f);
  // The snapshot over the thing's photo position.
  if (photo) {
    Engine::Vector3 at{};
    if (currentActor && currentActor->actor)
      if (auto* marker = currentActor->actor->transform()->Find("photo_pos")) at = marker->position();
    photo->SetPhotoPos(at);
  }
  EngineExtension::PlayOneShotSound(Txt(sceneInfo->PictureSound), sceneSoundPath, 0);
  if (photo) photo->ShowShoot();
  co_await Engine::WaitForSeconds(2);
  // Without a card the routine ends here: the count stays and NextGame is not called, so the walk
  // goes no further.
  if (!ShowFrame()) co_return;
  const Row& r = *sceneInfo;
  std::string image = At(r.ResultImg, currentGameCount);
  if (image.empty()) Debug::LogWarning("No master data for result keyword image");
  if (auto sprite = Resources::Load<Engine::Sprite>(assetPath + "/" + image); sprite && framePicture)
    framePicture->SetSprite(sprite);
  std::string word = GetCurrentKeyword();
  if (frameText) frameText->SetText(word);
  // The previous turn left the card at the backpack, so it is centred again before it grows.
  frame->SetAnchoredPosition({0, 0});
  frame->SetLocalScale({0, 0, 1});
  std::string audio = At(r.ResultKeywordAudio, currentGameCount);
  if (audio.empty())
    Debug::LogWarning("No master data for result keyword audio");
  else
    Say(word, audio);
  // Each frame covers a share of what remains. If the share is 0.1, the scale runs 0.1, 0.19,
  // 0.271 and ends after about 110 frames. The clamp stops a long frame from overshooting 1.
  while (true) {
    float s = frame->localScale().x;
    if (std::abs(1 - s) < 1e-5f) break;
    s += (1 - s) * std::clamp(showFrameSpeed * Engine::Time::deltaTime(), 0.0f, 1.0f);
    frame->SetLocalScale({s, s, 1});
    co_await Engine::NextFrame();
  }
  co_await Engine::WaitForSeconds(1);
  // Into the backpack.
  const Engine::Vector3 target = charController->GetBackpackPosition();
  while (true) {
    Engine::Vector3 at = frame->position();
    Engine::Vector3 d{target.x - at.x, target.y - at.y, 0};
    // The approach slows down as it nears the target, so 10 counts as arrived. With showFrameSpeed
    // 5 and frames of 0.02 s, a card 300 away moves 10% and shrinks 16% a frame, and arrives after
    // 33 frames at about 0.3% of its size.
    if (std::sqrt(d.x * d.x + d.y * d.y) < 10) break;
    float k = std::clamp(showFrameSpeed * Engine::Time::deltaTime(), 0.0f, 1.0f);
    frame->SetPosition({at.x + d.x * k, at.y + d.y * k, at.z});
    float s = frame->localScale().x;
    s += (0 - s) * std::clamp((showFrameSpeed + 3) * Engine::Time::deltaTime(), 0.0f, 1.0f);
    frame->SetLocalScale({s, s, 1});
    co_await Engine::NextFrame();
  }
  frame->SetLocalScale({0, 0, 1});
  co_await Engine::WaitForSeconds(1);
  // The one place where a turn is completed. It must come before NextGame, which reads the count
  // to choose between another Turn and Ending.
  ++currentGameCount;
  NextGame();
}

// Swaps the snapshot for the card and reveals the album slot of this turn. The test for the card
// comes first, so without one the slot stays hidden too.
bool SceneGameManager::ShowFrame() {
  if (!frame) {
    Debug::Log("Pz add frame object");
    return false;
  }
  if (photo) photo->HideShoot();
  frame->gameObject()->SetActive(true);
  if (collector && currentGameCount < collector->childCount())
    collector->GetChild(currentGameCount)->gameObject()->SetActive(true);
  return true;
}

Engine::Routine SceneGameManager::Ending() {
  charController->PlayKivoAnimation(CharacterAni::Walk);
  co_await MoveCharacter(charController->movePoints[2]);
  charController->PlayKivoAnimation(CharacterAni::Idle);
  isCompleted = true;
  co_await Engine::WaitForSeconds(1);
  // Hidden before the outro begins, so the scene can no longer be left by this button while it
  // plays.
  if (backButton) backButton->gameObject()->SetActive(false);
  SequenceManager::S_Outro(std::nullopt, 1.0f);
}

// Stops the background sound begun in NextGame, which would otherwise play on after the scene.
// OnDestroy does the same for an end that does not pass through here.
void SceneGameManager::OnLeaving() { SoundManager::AllStop(); }

void SceneGameManager::OnDestroy() {
  SoundManager::AllStop();
  ActivityManager::OnDestroy();
}

}  // namespace NatureScene
