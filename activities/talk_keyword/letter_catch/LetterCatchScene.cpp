/*
 * Builds the letter-catch scene in code: it paints the textures pixel by pixel, assembles quads,
 * colliders and screen controls from them, and wires the results into the fields of one
 * LetterCatchManager. RegisterScene gives the scene manager BuildScene, which registers the letter
 * templates of the launched row first, then makes the backdrop, the falling world, Rusk and the
 * canvas. The manager's object stays switched off while the builders fill its fields and is
 * switched on as the last step. The camera looks from z -10, so the play at z -3.5 is drawn in
 * front of the meadow at 4 and the sky at 5.
 */
#include "activities/talk_keyword/letter_catch/LetterCatchScene.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "activities/common/SceneKit.h"
#include "activities/talk_keyword/letter_catch/LetterCatchManager.h"
#include "engine/widgets/ThemeCharacters.h"
#include "engine/widgets/ThemeProps.h"
#include "lessons/launch/ContentRowLookup.h"
#include "lessons/state/ExerciseLaunch.h"
#include "masterdata/zentri/letters/LetterGameTables.h"
#include "platform/anim/AnimationClip.h"
#include "platform/anim/AnimatorController.h"
#include "platform/anim/Material.h"
#include "platform/anim/SkinnedMeshRenderer.h"
#include "platform/assets/FontAsset.h"
#include "platform/assets/Resources.h"
#include "platform/assets/Texture2D.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Camera.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Font.h"

using Lessons::ContentRowLookup;
using Lessons::ExerciseLaunch;

namespace LetterCatch {

namespace Kit = Activities::SceneKit;
namespace Theme = EngineCore::UI::Theme;
using Engine::GameObject;

namespace {
// Drawn finer than the screen shows them (a letter 1.6 units across is some 170 pixels on a
// 1080-pixel screen), their edges smoothed, so that neither face nor letter shows steps.
constexpr int kPixels = 256;

// Blends every channel, alpha included, in a straight line: share 0 gives `under`, 1 gives `over`,
// and 100 toward 200 at 0.25 gives 125. The share must stay within 0 to 1, because the cast to a
// byte does not clamp; the callers here keep to that.
Engine::Color32 Mix(Engine::Color32 under, Engine::Color32 over, float share) {
  auto mix = [share](uint8_t a, uint8_t b) {
    return static_cast<uint8_t>(std::lround(static_cast<float>(a) + (static_cast<float>(b) - a) * share));
  };
  return {mix(under.r, over.r), mix(under.g, over.g), mix(under.b, over.b), mix(under.a, over.a)};
}

// A round face in `fill` with `glyph` drawn over it in `ink` (none for a blank face).
std::shared_ptr<Engine::Texture2D> Face(char32_t glyph, Engine::Color32 fill, Engine::Color32 ink) {
  const int n = kPixels;
  // Starts fully transparent, so the corners outside the disc stay clear when the quad is drawn.
  std::vector<Engine::Color32> pixels(static_cast<size_t>(n * n), Engine::Color32{0, 0, 0, 0});
  // 126 of the 128 pixels to the border; the gap leaves room for the smoothed rim, which the
  // texture's edge would otherwise cut off.
  float r = n / 2.0f - 2;
  for (int y = 0; y < n; ++y)
    for (int x = 0; x < n; ++x) {
      // Measured from pixel centres, hence the half, so that the disc is symmetric in a picture of
      // even size.
      float dx = x + 0.5f - n / 2.0f, dy = y + 0.5f - n / 2.0f;
      // The rim fades over one pixel: a distance of 125.5 gives 1, 126 gives 0.5 and 126.5 gives
      // 0.
      const float cover = std::clamp(r + 0.5f - std::sqrt(dx * dx + dy * dy), 0.0f, 1.0f);
      if (cover > 0) {
        auto c = fill;
        // Coverage goes into alpha alone and the colour stays at full strength, so the rim fades
        // without a dark ring.
        c.a = static_cast<uint8_t>(std::lround(fill.a * cover));
        pixels[static_cast<size_t>(y * n + x)] = c;
      }
    }
  std::shared_ptr<Engine::Font> font;
  // A font that cannot be had costs the letter on the face, not the scene: the null pointer skips
  // the glyph below and the plain disc is returned.
  try {
    font = Engine::Font::Default();
  } catch (...) {
    font = nullptr;
  }
  Engine::GlyphBitmap bitmap;
  if (glyph && font && font->RasterizeGlyph(glyph, n * 0.7f, bitmap)) {
    // Centres the glyph's own bitmap rather than its baseline, so letters with and without a tail
    // both sit mid-face. A bitmap larger than the picture makes these negative, which the bounds
    // test in the loop absorbs.
    int left = (n - bitmap.width) / 2, top = (n - bitmap.height) / 2;
    for (int gy = 0; gy < bitmap.height; ++gy)
      for (int gx = 0; gx < bitmap.width; ++gx) {
        // Glyph rows run from the top down and texture rows from the bottom up, so the row is
        // flipped: with top at 78, the glyph's first row lands on texture row 177.
        int x = left + gx, y = n - 1 - (top + gy);
        if (x < 0 || x >= n || y < 0 || y >= n) continue;
        const float share = bitmap.coverage[static_cast<size_t>(gy * bitmap.width + gx)] / 255.0f;
        auto& p = pixels[static_cast<size_t>(y * n + x)];
        if (share > 0) p = Mix(p, ink, share);
      }
  }
  auto texture = Engine::Texture2D::Create(n, n);
  texture->SetPixels32(pixels);
  texture->Apply();
  return texture;
}

// The sky: deeper blue above, paler toward the horizon, with soft clouds.
std::shared_ptr<Engine::Texture2D> Sky() {
  // Twice as wide as high, like the 24 by 12 quad that shows it, so round puffs stay round.
  constexpr int w = 768, h = 384;
  // Clouds: each a few round puffs (centre x, y and radius as shares of the picture's height).
  constexpr float kPuffs[][3] = {{0.2f, 0.8f, 0.07f},   {0.26f, 0.83f, 0.09f}, {0.33f, 0.8f, 0.07f},
                                 {0.62f, 0.9f, 0.06f},  {0.68f, 0.93f, 0.08f}, {0.74f, 0.9f, 0.06f},
                                 {0.86f, 0.62f, 0.05f}, {0.9f, 0.65f, 0.07f},  {0.95f, 0.62f, 0.05f},
                                 {0.05f, 0.55f, 0.05f}, {0.1f, 0.58f, 0.06f}};
  std::vector<Engine::Color32> pixels(static_cast<size_t>(w * h));
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const float v = (y + 0.5f) / h, u = (x + 0.5f) / w;
      // From about (215, 238) in red and green at the bottom to about (140, 198) at the top, with
      // blue held at 252.
      Engine::Color32 c{static_cast<uint8_t>(215 - 75 * v), static_cast<uint8_t>(238 - 40 * v), 252, 255};
      float cloud = 0;
      for (const auto& p : kPuffs) {
        // The width is scaled by w / h, so that both distances are in picture heights, the unit of
        // the puffs' radii.
        const float dx = (u - p[0]) * w / h, dy = v - p[1];
        // Taking the largest share, not the sum, merges overlapping puffs into one cloud without
        // brighter seams. The factor h / 3 makes each edge fade over three pixels.
        cloud = std::max(cloud, std::clamp((p[2] - std::sqrt(dx * dx + dy * dy)) * h / 3, 0.0f, 1.0f));
      }
      pixels[static_cast<size_t>(y * w + x)] = Mix(c, {255, 255, 255, 255}, 0.9f * cloud);
    }
  auto texture = Engine::Texture2D::Create(w, h);
  texture->SetPixels32(pixels);
  texture->Apply();
  return texture;
}

// The meadow: grass darkening downwards, a row of tufts along its top edge against the sky's
// colour there, small flowers in it.
std::shared_ptr<Engine::Texture2D> Meadow() {
  constexpr int w = 1536, h = 128;
  // The texture is opaque and hides the sky quad behind it, so the gaps between tufts must repeat
  // the sky's colour. The meadow's top edge is at y -3.5, about 0.21 up the sky's height, where
  // Sky() gives roughly (199, 229, 252). A change to that gradient or to either quad's place needs
  // a new value here.
  constexpr Engine::Color32 kSkyBehind{199, 230, 252, 255};
  std::vector<Engine::Color32> pixels(static_cast<size_t>(w * h), kSkyBehind);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const float v = (y + 0.5f) / h, u = (x + 0.5f) / w;
      // Tufts: pointed blades above a line at 88% of the height.
      const float blade = std::abs(std::fmod(u * 160, 1.0f) - 0.5f) * 2;
      // The sine varies the blades' height: tips lie between 0.90 and 0.98 of the picture, so none
      // is cut off at the top, and the blades' sides meet at 0.88.
      const float top = 0.88f + 0.1f * (1 - blade) * (0.6f + 0.4f * std::sin(u * 97));
      const float cover = std::clamp((top - v) * h + 0.5f, 0.0f, 1.0f);
      if (cover <= 0) continue;
      Engine::Color32 c{static_cast<uint8_t>(110 + 40 * v), static_cast<uint8_t>(170 + 40 * v),
                        static_cast<uint8_t>(85 + 25 * v), 255};
      // Flowers: small white and yellow dots.
      const float fx = std::fmod(u * 37 + 0.3f * std::floor(v * 5), 1.0f), fy = std::fmod(v * 5, 1.0f);
      // The picture is cut into 37 columns and 5 rows, each row shifted by 0.3 of a column so the
      // dots do not line up. A cell is about 41 by 26 pixels, and the weight 2.4 on x evens that
      // out into nearly round dots of some 2.6 pixels radius. Even columns are white, odd ones
      // yellow.
      if (v < 0.7f && (fx - 0.5f) * (fx - 0.5f) * 2.4f + (fy - 0.5f) * (fy - 0.5f) < 0.01f)
        c = std::fmod(std::floor(u * 37), 2.0f) < 1 ? Engine::Color32{255, 255, 255, 255}
                                                    : Engine::Color32{255, 220, 80, 255};
      pixels[static_cast<size_t>(y * w + x)] = Mix(kSkyBehind, c, cover);
    }
  auto texture = Engine::Texture2D::Create(w, h);
  texture->SetPixels32(pixels);
  texture->Apply();
  return texture;
}

std::shared_ptr<Engine::Texture2D> Plain(Engine::Color32 fill) {
  auto texture = Engine::Texture2D::Create(4, 4);
  // The 16 pixels must match the 4 by 4 size above.
  texture->SetPixels32(std::vector<Engine::Color32>(16, fill));
  texture->Apply();
  return texture;
}

// A drawn quad: a mesh renderer whose own material shows `texture`.
template <class R = Engine::MeshRenderer>
R* Quad(const std::string& name, Engine::Transform* parent, std::shared_ptr<Engine::Texture2D> texture) {
  auto* object = GameObject::Create(name, parent);
  auto* renderer = object->AddComponent<R>();
  // A new material for each quad, so that a letter fading through its materials does not fade the
  // others.
  auto material = Engine::Material::Create("Standard");
  material->SetMainTexture(std::move(texture));
  material->SetColor("_MainColor", Engine::Color::white());
  renderer->SetSharedMaterials({material});
  return renderer;
}

// `at` is a place in the world, whatever the parent's own place is.
GameObject* Anchor(const std::string& name, Engine::Transform* parent, Engine::Vector3 at) {
  auto* object = GameObject::Create(name, parent);
  object->transform()->SetPosition(at);
  return object;
}

// A trigger box, so falling objects pass through it and are reported instead of coming to rest.
// Its top is at y -4.9, just above the lower edge of the view at -5, and 40 units of width span
// every column. Both zones made from it lie in the same place and differ in name alone.
GameObject* Zone(const std::string& name, Engine::Transform* parent) {
  auto* zone = Anchor(name, parent, {0, -5.4f, -3.5f});
  auto* box = zone->AddComponent<Engine::BoxCollider>();
  box->size = {40, 1, 10};
  box->isTrigger = true;
  return zone;
}

GameObject* Faller(const std::string& name, Engine::Transform* parent) {
  auto* object = GameObject::Create(name, parent);
  object->transform()->SetLocalScale({1.6f, 1.6f, 1});
  object->AddComponent<Engine::BoxCollider>();
  auto* body = object->AddComponent<Engine::Rigidbody>();
  // Without gravity the object hangs where it is put; falling starts when gravity is switched on,
  // which is also how the tests tell a falling letter.
  body->useGravity = false;
  // Slow enough to follow.
  body->drag = 4;
  return object;
}

// `letter` must not be empty: its first character picks both the glyph and the colour, yellow for
// A to Z and blue for anything else.
GameObject* LetterTemplate(const std::string& letter, Engine::Transform* parent) {
  auto* object = Faller(letter, parent);
  bool upper = letter[0] >= 'A' && letter[0] <= 'Z';
  Quad("Body", object->transform(),
       Face(static_cast<char32_t>(letter[0]),
            upper ? Engine::Color32{255, 214, 90, 255} : Engine::Color32{140, 210, 255, 255},
            {40, 50, 120, 255}));
  // Added after the body quad, because the controller's Awake takes the materials and must find
  // them there.
  object->AddComponent<Letter_Controller>();
  return object;
}

Engine::ParticleSystem* Effect(const std::string& name, Engine::Transform* parent) {
  auto* effect = Kit::Effect(name, parent);
  // Stopped at once, so that no effect plays before something asks for it.
  effect->Stop();
  return effect;
}
}  // namespace

void RegisterLetterTemplates(int exerciseId) {
  for (char first : {'a', 'A'})
    for (char c = first; c < first + 26; ++c) {
      std::string letter(1, c);
      std::string path = LetterCatchManager::LetterTemplatePath(exerciseId, letter);
      // A path that already has a template keeps it, so opening the same exercise again registers
      // nothing twice.
      if (Engine::Resources::Load(path, Engine::AssetType::Template)) continue;
      // The maker runs later, when a letter is created, so it holds its own copy of `letter`, not
      // a reference to the loop's variable.
      Engine::Resources::Register(
          path, std::make_shared<Engine::TemplateAsset>(
                    letter, [letter](Engine::Transform* p) { return LetterTemplate(letter, p); }));
    }
}

// The sky and the meadow behind the falling letters.
void BuildBackdrop() {
  // 24 by 12 units against a view 10 units high, so the sky covers screens up to 2.4 times as wide
  // as high.
  auto* sky = Quad("Sky", nullptr, Sky());
  sky->transform()->SetPosition({0, 0, 5});
  sky->transform()->SetLocalScale({24, 12, 1});
  auto* ground = Quad("Ground", nullptr, Meadow());
  ground->transform()->SetPosition({0, -4.5f, 4});
  ground->transform()->SetLocalScale({24, 2, 1});
}

// Where letters fall from, the zones they end in, Grumble and the landing effects.
void BuildFallingWorld(Engine::Transform* world, LetterCatchManager* m) {
  // The outer columns clear of the back button on the narrowest screen, the middle two clear of the
  // clock between them.
  for (float x : {-4.4f, -2.0f, 2.0f, 4.4f})
    m->letterPointX.emplace_back(
        Anchor("LetterPointX_" + std::to_string(m->letterPointX.size()), world, {x, 0, -3.5f})->transform());
  // At the upper height a letter 1.6 units high reaches y 4.8, still inside the view, whose top is
  // at 5.
  m->letterPointY.emplace_back(Anchor("LetterPointY_0", world, {0, 2.0f, -3.5f})->transform());
  m->letterPointY.emplace_back(Anchor("LetterPointY_1", world, {0, 4.0f, -3.5f})->transform());
  Zone("Dead_Answer", world);
  Zone("Dead_Wrong", world);

  auto* grumble = Faller("Grumble", world);
  // A skinned mesh that cannot be seen: Grumble_Controller works over skinned meshes, so it needs
  // one here, while the picture shown is the plain "Face" quad.
  Quad<Engine::SkinnedMeshRenderer>("grumble_mesh", grumble->transform(), Plain({0, 0, 0, 0}));
  Quad("Face", grumble->transform(), Face(U'!', {120, 70, 150, 255}, {255, 255, 255, 255}));
  m->grumble = grumble->AddComponent<Grumble_Controller>();

  // Kept switched off as a pattern: a catch shows a copy of it, and the pattern itself stays
  // hidden.
  auto* success = GameObject::Create("success_object_Particle", world);
  success->AddComponent<Engine::ParticleSystem>()->Stop();
  success->SetActive(false);
  m->success_object_Particle = success;
  auto* fail = GameObject::Create("fail_land_Particle", world);
  fail->AddComponent<Engine::ParticleSystem>()->Stop();
  fail->SetActive(false);
  m->fail_land_Particle = fail;
}

// "success", "wrong" and "stun" each play their animation, whose end event clears the flag.
std::shared_ptr<Engine::AnimatorController> RuskController() {
  auto controller = Kit::TriggerController("rusk_LetterCatch", {});
  // "left" and "right" are flags without a state of their own; the loop below gives states to the
  // other three.
  for (const char* flag : {"left", "right", "success", "wrong", "stun"})
    controller->AddParameter(flag, Engine::AnimatorControllerParameterType::Bool);
  auto& layer = controller->layers.front();
  for (auto [flag, seconds, clear] :
       {std::tuple{"success", 1.0f, "Animation_Success"}, std::tuple{"wrong", 1.0f, "Animation_Wrong"},
        std::tuple{"stun", 1.5f, "Animation_Stun"}}) {
    auto clip = Engine::AnimationClip::Create(std::string("rusk_") + flag, seconds);
    // The event sits at the clip's very end and names its method as text, so renaming
    // Animation_Stun and the like in Rusk_Controller needs the same change here.
    clip->AddEvent(Engine::AnimationEvent(seconds, clear));
    layer.AddState(flag, clip).AddTransition("Entry").AfterExitTime(1);
    // The flag stays set for the whole clip. If the state could enter itself again, the clip would
    // keep restarting and never reach the event that clears the flag.
    layer.AddAnyStateTransition(flag).When(flag).canTransitionToSelf = false;
  }
  return controller;
}

// Rusk, who catches the letters, with his effects and the two ends he runs between.
Rusk_Controller* BuildRusk(Engine::Transform* world, LetterCatchManager* m) {
  auto* ruskObject = Anchor("Rusk", world, {0, -3.0f, -3.5f});
  ruskObject->transform()->SetLocalScale({3, 3, 3});
  // In Rusk's own scale of 3 this is 1.8 by 1.2 units in the world, narrower than his picture,
  // which is 2.25 wide.
  ruskObject->AddComponent<Engine::BoxCollider>()->size = {0.6f, 0.4f, 1};
  // Rusk himself (the theme's character picture, 3 : 4), standing on the ground line.
  auto ruskPicture = Theme::CharacterSprite("rusk");
  auto* model =
      Quad("rusk_LetterCatch", ruskObject->transform(),
           ruskPicture ? ruskPicture->texture() : Face(U'R', {240, 150, 70, 255}, {90, 40, 20, 255}));
  model->transform()->SetLocalScale({0.75f, 1, 1});
  model->transform()->SetLocalPosition({0, 0.2f, 0});
  model->gameObject()->AddComponent<Engine::Animator>()->set_runtimeAnimatorController(RuskController());
  auto* rusk = ruskObject->AddComponent<Rusk_Controller>();
  rusk->success_eff = Effect("success_eff", ruskObject->transform());
  rusk->fail_eff = Effect("fail_eff", ruskObject->transform());
  rusk->grumble_eff = Effect("grumble_eff", ruskObject->transform());
  // The left end goes in first, then the right. Both lie beyond the outer columns at 4.4, so Rusk
  // can get under each of them.
  rusk->point.emplace_back(Anchor("RuskPoint_Left", world, {-7.5f, -3.0f, -3.5f})->transform());
  rusk->point.emplace_back(Anchor("RuskPoint_Right", world, {7.5f, -3.0f, -3.5f})->transform());
  rusk->runner = m;
  return rusk;
}

// The clock at the top, in the middle of the screen between two columns of letters, level with
// the back button: no letter falls under it at any shape.
TimerCountCountingUI* BuildClock(Engine::Transform* root) {
  auto* clockRect = Kit::Image("TimerCount", root, {}, {120, 50});
  clockRect->raycastTarget = false;
  auto* clockPlace = clockRect->rectTransform();
  // Anchors and pivot are all at the top centre, so the position below is a plain distance from
  // the screen's upper edge at any resolution.
  clockPlace->SetAnchorMin({0.5f, 1});
  clockPlace->SetAnchorMax({0.5f, 1});
  clockPlace->SetPivot({0.5f, 1});
  // Lines up the middles of clock and back button: if the button were 80 high, the clock, 50 high,
  // would sit 15 below the corner margin.
  clockPlace->SetAnchoredPosition({0, -Kit::kCornerMargin - (Kit::kCornerControlSize - 50) / 2});
  // The timer's plate.
  Theme::SetProp(clockRect, Theme::Prop::Plate, {1, 0.8f, 0.35f, 1});
  auto* clock = clockRect->gameObject()->AddComponent<TimerCountCountingUI>();
  auto* count = Kit::Text("CountText", clockRect->transform(), {}, {110, 46});
  count->alignment = Engine::TextAnchor::MiddleCenter;
  count->SetFontSize(32);
  clock->CountText = count;
  return clock;
}

// The rules on a light card in a blue rim, Rusk beside them, hidden until asked for.
Engine::GameObject* BuildHowToPlay(Engine::Transform* root, LetterCatchManager* m) {
  auto* help = Kit::Image("HowToPlay", root, {}, {700, 360});
  Theme::SetProp(help, Theme::Prop::Card, {0.3f, 0.55f, 0.9f, 1});
  auto* helpRusk = Kit::Image("HowToPlayRusk", help->transform(), {-270, 40}, {120, 160});
  helpRusk->SetSprite(Theme::CharacterSprite("rusk"));
  helpRusk->preserveAspect = true;
  helpRusk->raycastTarget = false;
  auto* helpText = Kit::Text("HowToPlayText", help->transform(), {75, 60}, {440, 200});
  helpText->alignment = Engine::TextAnchor::MiddleCenter;
  helpText->SetText("Move Rusk left and right to catch the letter you hear.");
  // Words a child reads from arm's length, wrapped over the card.
  helpText->SetFontSize(38);
  auto* resume = Kit::Button("ResumeButton", help->transform(), {0, -120}, {220, 80});
  auto* resumeText = Kit::Text("ResumeText", resume->transform(), {}, {210, 70});
  resumeText->alignment = Engine::TextAnchor::MiddleCenter;
  resumeText->SetText("OK");
  resumeText->SetFontSize(40);
  // A reference that turns false once the manager is destroyed, so a late press on the button does
  // nothing.
  Engine::Ref<LetterCatchManager> self = m;
  resume->onClick.AddListener([self] {
    if (self) self->GameResume();
  });
  help->gameObject()->SetActive(false);
  return help->gameObject();
}

void BuildScene(Engine::Scene) {
  // The templates must be registered before the manager is switched on at the end, since its
  // letters are made from them.
  RegisterLetterTemplates(ExerciseLaunch::Take().row());
  Kit::OrthographicCamera({0, 0, -10}, 5);
  BuildBackdrop();
  auto* world = GameObject::Create("Object3D")->transform();
  auto* managerObject = GameObject::Create("LetterCatchManager");
  // Switched off before the component is added, so the manager does not wake while its fields are
  // still empty.
  managerObject->SetActive(false);
  auto* m = managerObject->AddComponent<LetterCatchManager>();
  m->object3D = world;
  BuildFallingWorld(world, m);
  m->rusk = BuildRusk(world, m);
  auto* root = Kit::Canvas("Canvas")->transform();
  m->countUI = BuildClock(root);
  m->howToPlay = BuildHowToPlay(root, m);
  m->backButton = Kit::BackButton(root);
  managerObject->SetActive(true);
}

// Must run before the scene is launched: it ties the scene's name to its builder and the table's
// name to the type that holds its rows.
void RegisterScene() {
  Engine::SceneManager::RegisterScene("Zentri_Exercise_LetterCatch", &BuildScene);
  ContentRowLookup::Use<Orvane::MasterTableZentriLettercatch>("MasterTableZentriLettercatch");
}

}  // namespace LetterCatch
