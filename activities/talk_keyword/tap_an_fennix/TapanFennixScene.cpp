/*
 * Builds the object trees for two versions of the game and registers them under the sound and the
 * read scene's names. A file-wide variant, looked at when a scene is built, picks the version. The
 * renewed one is a canvas of four holes whose components find their parts among their children, so
 * children and their names must be in place before those components are added. The earlier one is
 * laid out in world space, and its manager is handed its parts through its fields while still
 * inactive.
 */
#include "activities/talk_keyword/tap_an_fennix/TapanFennixScene.h"

#include <string>

#include "activities/common/SceneKit.h"
#include "activities/talk_keyword/tap_an_fennix/TapanFennixEarlier.h"
#include "activities/talk_keyword/tap_an_fennix/TapanFennixManager.h"
#include "engine/widgets/ThemeBackgrounds.h"
#include "engine/widgets/ThemeCharacters.h"
#include "engine/widgets/ThemeIcons.h"
#include "engine/widgets/ThemeProps.h"
#include "lessons/launch/ContentRowLookup.h"
#include "masterdata/read/ReadContentTables.h"
#include "masterdata/sound/SoundContentTables.h"
#include "platform/assets/Texture2D.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/Camera.h"
#include "platform/scene/SceneManager.h"

using Lessons::ContentRowLookup;

namespace TapanFennix {

namespace Kit = Activities::SceneKit;
namespace Theme = EngineCore::UI::Theme;

namespace {
// The names have to contain "tapanfennix" and the fragments the click object searches for, such as
// "apper" or "idle_01"; a renamed entry would no longer be found.
const std::vector<std::pair<std::string, float>> kAnimations = {
    {"tapanfennix_apper", 0.5f}, {"tapanfennix_idle_01", 1.0f}, {"tapanfennix_idle_02", 1.2f},
    {"tapanfennix_exit", 0.4f},  {"tapanfennix_happy", 0.8f},   {"tapanfennix_wrong", 0.8f}};
// Each figure gets all of these as skins, and UpdateClickObject later selects one by name.
const char* const kHairs[] = {"hair_brown", "hair_red", "hair_blond", "hair_black"};
// Indexed by the hole's number, so there must be at least as many colours as holes.
const Engine::Color kFurs[] = {
    {0.93f, 0.55f, 0.25f}, {0.85f, 0.40f, 0.30f}, {0.95f, 0.75f, 0.35f}, {0.60f, 0.45f, 0.35f}};

// A hole: its pit, Fennix as the kit draws him (the button's own fill would hide him) with the
// figure that keeps his animations, his word panel and their effects.
void BuildHole(int h, Engine::Transform* holes) {
  // The offset centres four holes on their parent: holes 0 to 3 land at -337.5, -112.5, 112.5 and
  // 337.5. With a width of 210 and a step of 225, 15 units stay free between neighbours.
  auto* hole = Kit::Rect("Hole_" + std::to_string(h), holes, {(h - 1.5f) * 225, 0}, {210, 340});
  auto* pit = Kit::Image("Pit", hole, {0, -130}, {180, 50});
  Theme::SetProp(pit, Theme::Prop::Shadow, {0.35f, 0.25f, 0.18f, 1});
  // Keeps the pit from catching taps meant for the character.
  pit->raycastTarget = false;
  auto* fennix = Kit::Button("Fennix", hole, {0, -30}, {130, 160});
  auto* look = fennix->GetComponent<Engine::Image>();
  look->SetSprite(Theme::CharacterSprite("fennix"));
  look->type = Engine::Image::Type::Simple;
  look->preserveAspect = true;
  look->SetColor(Engine::Color::white());
  auto* figure = Kit::Figure("FennixFigure", fennix->transform(), kAnimations);
  for (const char* hair : kHairs) figure->skeletonDataAsset->AddSkin(hair);
  // The figure keeps the animations; the button's picture shows him.
  figure->SetColor({kFurs[h].r, kFurs[h].g, kFurs[h].b, 0});
  // Added after the figure, because Awake decides by the skeleton it finds below; without one the
  // character would register as a panel.
  fennix->gameObject()->AddComponent<TapanFennixClickObject>();
  // The name matters: the hole's parent object assigns an effect to the panel when the name of the
  // object above it contains "panel".
  auto* panelParent = Kit::Rect("word_panel", hole, {0, 100}, {200, 70});
  auto* panel = Kit::Button("Panel", panelParent, {}, {200, 70});
  auto* word = Kit::Text("Word", panel->transform(), {}, {190, 64});
  word->alignment = Engine::TextAnchor::MiddleCenter;
  word->SetFontSize(34);
  // The word's text must already be below the button, since Awake looks it up there.
  panel->gameObject()->AddComponent<TapanFennixClickObject>();
  Kit::Effect("panel_good", panelParent);
  Kit::Effect("panel_wrong", panelParent);
  // The spelling "apear" is the one the hole's parent object searches for when it fills
  // FennixAppearFX.
  Kit::Effect("fennix_apear", hole);
  Kit::Effect("fennix_good", hole);
  Kit::Effect("fennix_wrong", hole);
  // Comes last, because its Awake collects the click objects and effects that exist below the hole
  // at that moment.
  hole->gameObject()->AddComponent<TapanFennixObjectParent>();
}

// The timer on its plate.
TimerCountCountingUI* BuildClock(Engine::Transform* root) {
  auto* clockRect = Kit::Image("TimerCount", root, {380, 200}, {160, 60});
  // The clock is display only and lets taps through.
  clockRect->raycastTarget = false;
  Theme::SetProp(clockRect, Theme::Prop::Plate, {1, 0.8f, 0.35f, 1});
  auto* clock = clockRect->gameObject()->AddComponent<TimerCountCountingUI>();
  auto* count = Kit::Text("CountText", clockRect->transform(), {}, {150, 56});
  count->alignment = Engine::TextAnchor::MiddleCenter;
  count->SetFontSize(32);
  clock->CountText = count;
  return clock;
}

// The tutorial hand, hidden: the hand's picture is its child's; the holder only carries the
// animations.
Engine::GameObject* BuildHand(Engine::Transform* root) {
  auto* hand = Kit::Image("TutorialHand", root, {}, {70, 70});
  hand->raycastTarget = false;
  // Alpha 0 hides the holder's own picture, while the child image keeps its own colour.
  hand->SetColor({1, 1, 1, 0});
  auto* handImage = Kit::HandImage("HandImage", hand->transform(), {}, {70, 70});
  handImage->preserveAspect = true;
  auto handController = Kit::TriggerController("TutorialHand", {{"fadein", 0.5f, ""}, {"fadeout", 0.5f, ""}});
  // An integer beside the two triggers; the idle tutorial leaves it at 0 for the hand's first
  // pose.
  handController->AddParameter("type", Engine::AnimatorControllerParameterType::Int);
  hand->gameObject()->AddComponent<Engine::Animator>()->set_runtimeAnimatorController(handController);
  hand->gameObject()->SetActive(false);
  return hand->gameObject();
}

void Build(ProjectType type) {
  auto* root = Kit::Canvas("Canvas")->transform();
  auto* background = Kit::Image("Background", root, {}, {1000, 500});
  Theme::SetDayScene(background, {0.80f, 0.92f, 0.75f, 1});
  background->raycastTarget = false;
  auto* holes = Kit::Rect("Holes", root, {0, -30}, {960, 360});
  for (int h = 0; h < 4; ++h) BuildHole(h, holes);
  auto* clock = BuildClock(root);
  auto* hand = BuildHand(root);
  auto* back = Kit::BackButton(root);
  auto* manager = Engine::GameObject::Create("GameManager")->AddComponent<TapanFennixManagerRenewal>();
  manager->projectType = type;
  manager->timerCountUI = clock;
  // The manager's canvas field gets the "Holes" rect, not the canvas object itself, so what the
  // manager reaches through it is the row of holes.
  manager->canvas = holes;
  manager->backButton = back;
  manager->tutoHand = hand;
}
// Shared by both scene builders and kept between scene loads until SetVariant changes it.
Variant variant_ = Variant::Renewed;

std::shared_ptr<Engine::Texture2D> PlainTexture(Engine::Color32 fill) {
  auto texture = Engine::Texture2D::Create(4, 4);
  // The list needs one colour for each pixel, 4 x 4 = 16; a change of the texture's size has to
  // change this count too. Apply then makes the written pixels take effect.
  texture->SetPixels32(std::vector<Engine::Color32>(16, fill));
  texture->Apply();
  return texture;
}

Engine::MeshRenderer* Quad(const std::string& name, Engine::Transform* parent, Engine::Vector3 at,
                           Engine::Vector3 scale, std::shared_ptr<Engine::Texture2D> texture) {
  auto* object = Engine::GameObject::Create(name, parent);
  object->transform()->SetLocalPosition(at);
  object->transform()->SetLocalScale(scale);
  auto* renderer = object->AddComponent<Engine::MeshRenderer>();
  // Each quad gets a material of its own, so a texture set on one later doesn't show on the
  // others. The texture may be null, as for a sign's word face and hair.
  auto material = Engine::Material::Create("Standard");
  material->SetMainTexture(std::move(texture));
  renderer->SetSharedMaterials({material});
  return renderer;
}

Engine::ParticleSystem* WorldEffect(const std::string& name, Engine::Transform* parent) {
  auto* effect = Engine::GameObject::Create(name, parent)->AddComponent<Engine::ParticleSystem>();
  // Keeps the effect silent until someone plays it.
  effect->Stop();
  return effect;
}

// A character holding a sign: the body (board and word), the character with its hair, the
// collider and the sign's effects; its animations report their ends to the manager.
Engine::GameObject* Sign(Engine::Transform* parent) {
  auto* root = Engine::GameObject::Create("Sign", parent);
  auto* body = Engine::GameObject::Create("Body", root->transform())->transform();
  body->SetLocalPosition({0, 0.9f, 0});
  Quad("Board", body, {}, {2.8f, 1.1f, 1}, PlainTexture({235, 205, 150, 255}));
  auto* text = Engine::GameObject::Create("SignText", body);
  // Slightly towards the camera, which stands at z -10, so the word is drawn in front of the
  // board; the hair below gets +0.01 and lies behind it.
  text->transform()->SetLocalPosition({0, 0, -0.01f});
  auto* mesh = text->AddComponent<Engine::TextMesh>();
  mesh->anchor = Engine::TextAnchor::MiddleCenter;
  mesh->alignment = Engine::TextAlignment::Center;
  auto* face = Quad("WordFace", text->transform(), {}, {2.4f, 0.9f, 1}, nullptr);
  auto* hair = Quad("Hair", root->transform(), {0, -0.55f, 0.01f}, {1.2f, 1.2f, 1}, nullptr);
  auto* colliderObject = Engine::GameObject::Create("Collider", root->transform());
  auto* box = colliderObject->AddComponent<Engine::BoxCollider>();
  // With its centre at 0.3 the box reaches from y -1.0 to 1.6. That takes in the whole board (0.35
  // to 1.45) and nearly all of the hair quad (-1.15 to 0.05), so a tap on either hits the sign.
  box->size = {2.8f, 2.6f, 0.5f};
  box->center = {0, 0.3f, 0};
  auto* good = WorldEffect("good", root->transform());
  auto* wrong = WorldEffect("wrong", root->transform());
  // The third value names the event sent for that animation and has to match a method name of
  // TapanFennixSignHost. Good and Wrong have an empty one and report nothing.
  Kit::TriggerAnimator(root, "Sign",
                       {{"Show", 0.4f, "AniAppearCheck"},
                        {"Hide", 0.3f, "AniHideCheck"},
                        {"Good", 0.5f, ""},
                        {"Wrong", 0.5f, ""},
                        {"End", 0.3f, "AniEndCheck"}});
  // The sign gets its parts through fields instead of searching for them, so a new part has to be
  // assigned here as well.
  auto* sign = root->AddComponent<TapanFennixSign>();
  sign->sign = body;
  sign->signText = text->transform();
  sign->keyword = mesh;
  sign->wordFace = face;
  sign->hairRenderer = hair;
  sign->goodParticle = good;
  sign->wrongParticle = wrong;
  good->Stop();
  wrong->Stop();
  return root;
}

// The five holes of the meadow, each with its pit and effects, the signs' template and hairs, and
// the hand's place.
void BuildEarlierHoles(TapanFennixManager* m) {
  struct Spot {
    Engine::Vector3 at;
    float scale;
    bool facingBack;
  };
  // Position, scale and facing of each hole. The camera is orthographic and doesn't shrink what is
  // farther away, so the scale does it: 1 at depth 0, 0.9 at depth 1, 0.8 at depth 2.
  const Spot spots[5] = {{{0, -2.4f, 0}, 1, false},
                         {{-3.6f, -0.7f, 1}, 0.9f, false},
                         {{3.6f, -0.7f, 1}, 0.9f, true},
                         {{-5.9f, 1.1f, 2}, 0.8f, false},
                         {{5.9f, 1.1f, 2}, 0.8f, true}};
  auto* holes = Engine::GameObject::Create("Holes")->transform();
  for (int h = 0; h < 5; ++h) {
    auto* hole = Engine::GameObject::Create("Hole_" + std::to_string(h), holes)->transform();
    hole->SetPosition(spots[h].at);
    hole->SetLocalScale(Engine::Vector3::one() * spots[h].scale);
    // Half a turn about the vertical axis mirrors the hole and whatever is placed in it later.
    if (spots[h].facingBack) hole->SetLocalRotation(Engine::Quaternion::Euler(0, 180, 0));
    Quad("Pit", hole, {0, -1.2f, 0.5f}, {2.2f, 0.5f, 1}, PlainTexture({110, 80, 55, 255}));
    // The two hole lists and the three effect lists grow together, so one index means the same
    // hole in all five.
    m->holes.emplace_back(hole);
    m->DatacollectionHoles.emplace_back(hole);
    m->appearParticle.emplace_back(WorldEffect("appear", hole));
    m->goodParticle.emplace_back(WorldEffect("good", hole));
    m->wrongParticle.emplace_back(WorldEffect("wrong", hole));
  }
  // The template stores the function that builds a sign, not a finished one, so a sign is built
  // under the parent it is given.
  m->signTemplate =
      std::make_shared<Engine::TemplateAsset>("Sign", [](Engine::Transform* p) { return Sign(p); });
  for (Engine::Color32 hair : {Engine::Color32{150, 90, 50, 255}, Engine::Color32{210, 80, 60, 255},
                               Engine::Color32{240, 200, 90, 255}, Engine::Color32{60, 50, 45, 255},
                               Engine::Color32{235, 140, 60, 255}})
    m->signTextures.push_back(PlainTexture(hair));
  // Placed with SetPosition in world space, just right of and above the front hole at (0, -2.4).
  m->handPos.emplace_back(Engine::GameObject::Create("HandPos", holes)->transform());
  m->handPos[0]->SetPosition({0.6f, -1.6f, 0});
}

// The score on its plate and the tutorial hand, hidden.
void BuildEarlierOverlay(Engine::Transform* root, TapanFennixManager* m) {
  auto* score = Kit::Image("ScoreCounter", root, {400, 200}, {140, 70});
  score->raycastTarget = false;
  Theme::SetProp(score, Theme::Prop::Plate, {1, 0.8f, 0.35f, 1});
  auto* scoreText = Kit::Text("ScoreText", score->transform(), {}, {130, 64});
  scoreText->alignment = Engine::TextAnchor::MiddleCenter;
  scoreText->SetFontSize(32);
  score->gameObject()->AddComponent<Common::NumberCounter>()->text = scoreText;
  m->scoreObj = score->gameObject();
  auto* hand = Kit::HandImage("TutorialHand", root, {}, {70, 70});
  hand->preserveAspect = true;
  auto controller = Kit::TriggerController("TutorialHand", {{"fadein", 0.5f, ""}, {"fadeout", 0.5f, ""}});
  controller->AddParameter("type", Engine::AnimatorControllerParameterType::Int);
  // Here the animator sits on the hand's picture itself, and the manager gets the animator, not
  // the object as in the renewed version.
  auto* handAnimator = hand->gameObject()->AddComponent<Engine::Animator>();
  handAnimator->set_runtimeAnimatorController(controller);
  hand->gameObject()->SetActive(false);
  m->tutoHand = handAnimator;
}

void BuildEarlier() {
  Kit::OrthographicCamera({0, 0, -10});
  Quad("Meadow", nullptr, {0, 0, 5}, {18, 9, 1}, PlainTexture({200, 234, 190, 255}));
  auto* managerObject = Engine::GameObject::Create("GameManager");
  // Inactive while it is being filled, so the manager doesn't wake before its holes, score, hand
  // and back button are set. Activating it at the end starts it; a field assigned after that would
  // come too late for its Awake.
  managerObject->SetActive(false);
  auto* m = managerObject->AddComponent<TapanFennixManager>();
  BuildEarlierHoles(m);
  auto* root = Kit::Canvas("Canvas")->transform();
  BuildEarlierOverlay(root, m);
  m->backButton = Kit::BackButton(root);
  managerObject->SetActive(true);
}
}  // namespace

// Takes effect at the next build; a scene already standing stays as it is.
void SetVariant(Variant variant) { variant_ = variant; }
Variant variant() { return variant_; }

void BuildSoundScene(Engine::Scene) {
  // The earlier build takes no project type, so in that variant the sound and the read scene get
  // the same objects.
  if (variant_ == Variant::Earlier)
    BuildEarlier();
  else
    Build(ProjectType::SOUND);
}
void BuildReadScene(Engine::Scene) {
  if (variant_ == Variant::Earlier)
    BuildEarlier();
  else
    Build(ProjectType::READ);
}

void RegisterScene() {
  // Has to run before either scene is loaded by name. The two table registrations below let the
  // launcher find the content row of a page for each scene.
  Engine::SceneManager::RegisterScene("Sound_TapanFennix", &BuildSoundScene);
  Engine::SceneManager::RegisterScene("Read_TapanFennix", &BuildReadScene);
  ContentRowLookup::Use<Orvane::MasterTableSoundTapAnFennix>("MasterTableSoundTapAnFennix");
  ContentRowLookup::Use<Orvane::MasterTableReadTapAnFennix>("MasterTableReadTapAnFennix");
}

}  // namespace TapanFennix
