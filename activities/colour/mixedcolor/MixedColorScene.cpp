/*
 * Builds the colour-mixing scene in code and registers it together with the templates that supply
 * its mascot, bottle, cans and pour effect. RegisterScene hands over function pointers, so nothing
 * is created until the scene or a template is asked for. BuildScene then lays out camera,
 * backdrop, 3D layers and canvas, and wires them into the manager last. The template builders
 * share two helpers: one puts a picture on an object, the other makes an animator controller whose
 * states are switched by bools. Objects whose components depend on wired fields are kept inactive
 * until those fields are filled.
 */
#include "activities/colour/mixedcolor/MixedColorScene.h"

#include <memory>
#include <string>

#include "activities/colour/mixedcolor/LiquidPicture.h"
#include "activities/colour/mixedcolor/ZentriMixedColorGameManager.h"
#include "activities/common/SceneKit.h"
#include "engine/components/AnimationCallBack.h"
#include "engine/widgets/ThemeBackgrounds.h"
#include "engine/widgets/ThemeCharacters.h"
#include "engine/widgets/ThemeIcons.h"
#include "engine/widgets/ThemeProps.h"
#include "lessons/launch/ContentRowLookup.h"
#include "platform/anim/AnimationClip.h"
#include "platform/anim/AnimatorController.h"
#include "platform/assets/Resources.h"
#include "platform/audio/AudioSource.h"
#include "platform/runtime/HtmlColor.h"
#include "platform/scene/Camera.h"
#include "platform/scene/SceneManager.h"

namespace ZentriExerciseMixedColor {

namespace Kit = Activities::SceneKit;
using Engine::AnimatorConditionMode;
using Engine::AnimatorControllerParameterType;

namespace {

// `sprite` drawn on `object`, `size` world units across.
Engine::SpriteRenderer* Picture(Engine::GameObject* object, std::shared_ptr<Engine::Sprite> sprite,
                                Engine::Vector2 size) {
  // The sprite may be null: the bottle and the can pass nullptr and hand the returned renderer to
  // their LiquidPicture as `picture`.
  auto* renderer = object->AddComponent<Engine::SpriteRenderer>();
  renderer->sprite = std::move(sprite);
  renderer->drawMode = Engine::SpriteDrawMode::Sliced;
  renderer->size = size;
  return renderer;
}

// The colour names a row may use; each has its keyword picture.
constexpr const char* kKeywordColors[] = {"red",  "yellow", "blue",  "green", "orange", "purple",
                                          "pink", "brown",  "black", "white", "gray"};

// States reached from `rest` while their bool holds, each playing its clip once (with its end event)
// and going back; mask layers start at weight 0.
struct BoolClip {
  std::string name;
  float length;
  // Empty means that the clip gets no event.
  std::string endEvent;
};

// Each clip name serves as bool, state and transition target at once, so a SetBool call must use
// exactly that name. A bool that is still true when its clip ends sends the controller from `rest`
// into the clip again, so "shake" repeats until MixedBottle clears it.
std::shared_ptr<Engine::AnimatorController> BoolController(const std::string& name, const std::string& rest,
                                                           const std::vector<BoolClip>& clips,
                                                           const std::vector<std::string>& maskLayers = {}) {
  auto controller = Engine::AnimatorController::Create(name);
  auto& layer = controller->AddLayer("Base Layer");
  auto& idle = layer.AddState(rest);
  for (const auto& c : clips) {
    controller->AddParameter(c.name, AnimatorControllerParameterType::Bool);
    idle.AddTransition(c.name).AddCondition(AnimatorConditionMode::If, 0, c.name);
  }
  for (const auto& c : clips) {
    auto clip = Engine::AnimationClip::Create(name + "_" + c.name, c.length);
    // The event sits on the clip's last moment: "wonder" is 2.0 seconds long and fires
    // CallSendMessage at 2.0.
    if (!c.endEvent.empty()) clip->AddEvent(Engine::AnimationEvent(c.length, c.endEvent));
    // Exit time 1 is the clip's full length, so the way back to `rest` needs no condition and does
    // not cut the clip short.
    layer.AddState(c.name, clip).AddTransition(rest).AfterExitTime(1);
  }
  for (const auto& mask : maskLayers) {
    auto& maskLayer = controller->AddLayer(mask, 0);
    maskLayer.AddState("blink", Engine::AnimationClip::Create(name + "_" + mask, 0.8f));
  }
  return controller;
}

Engine::GameObject* Mascot(Engine::Transform* parent) {
  auto* kivo = Engine::GameObject::Create("kivo_mixedcolor", parent);
  auto* animator = kivo->AddComponent<Engine::Animator>();
  animator->set_runtimeAnimatorController(BoolController(
      "kivo_mixedcolor", "idle_01",
      {{"wonder", 2.0f, "CallSendMessage"}, {"great", 2.0f, ""}, {"clap", 2.0f, ""}}, {"eye"}));
  // The end event of "wonder" is meant for this component, which is told to address the object
  // "GameManager" and its method "WonderEnd". The first string has to stay equal to the name
  // BuildScene gives the manager's object, or the wonder is not ended by the animation.
  auto* relay = kivo->AddComponent<AnimationEventController>();
  relay->gameObjectName = "GameManager";
  relay->methodName = "WonderEnd";
  auto* equipment = kivo->AddComponent<EquipmentManager>();
  equipment->mainAnimator = animator;
  Picture(kivo, EngineCore::UI::Theme::CharacterSprite("kivo"), {9, 9});
  return kivo;
}

Engine::GameObject* Bottle(Engine::Transform* parent) {
  auto* object = Engine::GameObject::Create("mixed_color_bottle", parent);
  // Inactive while it is put together, so that the bottle's Awake runs after its fields are set.
  // Awake returns early when it has no liquid volume, and the starting turbulence and foam would
  // then not be applied.
  object->SetActive(false);
  auto* liquid = Engine::GameObject::Create("Liquid", object->transform());
  auto* volume = liquid->AddComponent<Engine::LiquidVolume>();
  volume->level = 1;
  // Drawn empty until the first paint is poured in.
  volume->liquidColor1 = Engine::Color(0.86f, 0.93f, 0.98f, 1);
  auto* look = object->AddComponent<LiquidPicture>();
  look->liquid = volume;
  // Drawn below the bottle's place, so that its cork stands clear under the cans and a hand
  // pointing at a can does not reach it.
  auto* drawn = Engine::GameObject::Create("BottlePicture", object->transform());
  drawn->transform()->SetLocalPosition({0, -2.2f, 0});
  look->picture = Picture(drawn, nullptr, {5.2f, 7.8f});
  auto* animator = object->AddComponent<Engine::Animator>();
  // The two names are the bools that ShakeAnimation and MixedBottle set.
  animator->set_runtimeAnimatorController(
      BoolController("mixed_color_bottle", "Idle", {{"shake", 1.0f, ""}, {"mixed", 1.0f, ""}}));
  auto* bottle = object->AddComponent<ZentriMixedColorBottle>();
  bottle->liquidVolObj = liquid;
  bottle->liquidVol = volume;
  bottle->bottleAnimator = animator;
  object->SetActive(true);
  return object;
}

Engine::GameObject* Can(Engine::Transform* parent) {
  auto* object = Engine::GameObject::Create("mixed_color_paint", parent);
  // Held inactive, like the bottle, until the paint component has its liquid and renderer.
  object->SetActive(false);
  auto* body = Engine::GameObject::Create("Paint", object->transform());
  auto* renderer = body->AddComponent<Engine::MeshRenderer>();
  renderer->SetSharedMaterial(Engine::Material::Create("Standard"));
  auto* liquid = Engine::GameObject::Create("Liquid", object->transform());
  auto* volume = liquid->AddComponent<Engine::LiquidVolume>();
  // Half full: the pour lowers it to 0.35.
  volume->level = 0.5f;
  // The collider is on the liquid child and not on the can's root, so a tap is aimed at the
  // liquid's position.
  auto* capsule = liquid->AddComponent<Engine::CapsuleCollider>();
  capsule->radius = 1.2f;
  capsule->height = 3;
  auto* look = object->AddComponent<LiquidPicture>();
  look->liquid = volume;
  // The renderer given here is the same one the paint component gets as `paint`, so both work on
  // one object.
  look->fadeWith = renderer;
  look->can = true;
  look->picture = Picture(object, nullptr, {4.5f, 4.5f});
  auto* paint = object->AddComponent<ZentriMixedColorPaint>();
  paint->liquidVolObj = liquid;
  paint->paint = renderer;
  object->SetActive(true);
  return object;
}

Engine::GameObject* PourEffect(Engine::Transform* parent) {
  auto* effect = Kit::Effect("FX_paint", parent, 1);
  return effect->gameObject();
}

void RegisterTemplate(const std::string& path, Engine::TemplateAsset::Builder builder) {
  Engine::Resources::Register(path, std::make_shared<Engine::TemplateAsset>(path, std::move(builder)));
}

}  // namespace

// The manager's object has to be activated at the very end, since its fields point at objects made
// throughout this function.
void BuildScene(Engine::Scene) {
  // Close enough, low enough and left enough (the mascot stands left of the cans) that the
  // mascot, the cans and the bottle fill the screen from near its top to near its bottom, the
  // mascot whole at 4:3.
  Kit::PerspectiveCamera({-2.8f, -4.3f, 35.6f});
  auto* backdrop = Engine::GameObject::Create("Backdrop");
  // At depth 60 the backdrop lies behind the mascot and the cans, which stand at depth 50. Its
  // negative sorting order also marks it as background, and the screen-shape test skips it by that
  // sign.
  backdrop->transform()->SetPosition({-3, -1.8f, 60});
  Picture(backdrop, EngineCore::UI::Theme::DaySceneSprite({0.95f, 0.85f, 0.7f, 1}), {80, 45})->sortingOrder =
      -100;

  // The cans and the bottle stand about 50 units before the camera.
  auto* layer3d = Engine::GameObject::Create("Layer3D")->transform();
  // The layer's height offsets the cans' own: a can at local (-1.8, -16, 50) stands at world
  // height 0 and depth 50.
  layer3d->SetPosition({0, 16, 0});
  auto* layerKivo = Engine::GameObject::Create("Layer3D_Kivo")->transform();
  layerKivo->SetPosition({-9, -6, 50});
  auto* layerBottle = Engine::GameObject::Create("Layer3D_Bottle")->transform();
  layerBottle->SetPosition({0, 16, 0});

  auto* canvas = Kit::Canvas("Canvas");
  auto* root = canvas->transform();
  auto* keyword = Kit::Rect("KeywordGroup", root, {300, 120}, {200, 120});
  Kit::Text("Keyword", keyword, {0, 70}, {200, 30})->SetText("");
  // One colour name serves as object name, lamp tint and label text. A name that does not parse as
  // an HTML colour gives a white lamp instead of failing.
  for (const char* color : kKeywordColors) {
    auto* picture = Kit::Image(color, keyword, {}, {100, 100});
    EngineCore::UI::Theme::SetProp(picture, EngineCore::UI::Theme::Prop::Lamp,
                                   Engine::TryParseHtmlColor(color).value_or(Engine::Color::white()));
    // The picture is for looking at only and must not catch taps meant for something beneath it.
    picture->raycastTarget = false;
    auto* label = Kit::Text("Label", picture->transform(), {0, -75}, {200, 50});
    label->SetText(color);
    // Hidden at first, so that a colour's picture appears only once it is switched on. The label
    // stays active in itself and is hidden through its parent.
    picture->gameObject()->SetActive(false);
  }
  auto* hand = Kit::HandImage("Hand", root, {}, {80, 80});
  hand->gameObject()->AddComponent<Engine::Animator>()->set_runtimeAnimatorController(
      BoolController("Hand", "Idle", {{"fadein", 1.0f, ""}}));
  auto* shake = Kit::Image("ShakeHand", root, {0, -120}, {220, 76});
  EngineCore::UI::Theme::SetProp(shake, EngineCore::UI::Theme::Prop::Plate, {1.0f, 0.8f, 0.3f, 1});
  shake->raycastTarget = false;
  Kit::Text("ShakeText", shake->transform(), {}, {200, 66})->SetText("Shake!");
  auto* back = Kit::BackButton(root);

  auto* managerObject = Engine::GameObject::Create("GameManager");
  // Activated again after the last field is set, so that the manager does not start up with
  // references still null.
  managerObject->SetActive(false);
  auto* fade = managerObject->AddComponent<FadeInOutScript>();
  auto* m = managerObject->AddComponent<ZentriMixedColorGameManager>();
  m->layer3d = layer3d;
  m->layer3d_kivo = layerKivo;
  m->layer3d_bottle = layerBottle;
  m->uiCanvas = canvas;
  m->fade = fade;
  m->hand = hand->rectTransform();
  m->shakeHand = shake->gameObject();
  m->keyWord = keyword;
  m->backButton = back;
  managerObject->SetActive(true);
}

// Has to run before the scene is loaded by name. The paths and the scene name are the keys under
// which the builders are found, so a changed string must be changed where it is looked up too.
void RegisterScene() {
  RegisterTemplate("common_paintbucket_mix/kivo_mixedcolor", &Mascot);
  RegisterTemplate("common_paintbucket_mix/mixed_color_bottle", &Bottle);
  RegisterTemplate("common_paintbucket_mix/mixed_color_paint", &Can);
  RegisterTemplate("FX/FX_paint", &PourEffect);
  Engine::SceneManager::RegisterScene(kSceneName, &BuildScene);
  ContentRowLookup::Use<Orvane::MasterTableZentriPaintBucketMix>("MasterTableZentriPaintBucketMix");
}

}  // namespace ZentriExerciseMixedColor
