#include "engine/components/SelfDeactivator.h"

#include <gtest/gtest.h>

#include "engine/components/CharacterLoader.h"
#include "engine/components/DragEvent.h"
#include "engine/components/ShadowCreator.h"
#include "engine/components/UITextDisplayer.h"
#include "platform/anim/Material.h"
#include "platform/assets/FontAsset.h"
#include "platform/assets/Resources.h"
#include "platform/assets/Texture2D.h"
#include "platform/input/Input.h"
#include "platform/runtime/Log.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Screen.h"
#include "platform/scene/WorldTest.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Font.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace {

class SmallBehavioursTest : public Engine::TestWorld {
 protected:
  static float AlphaOf(Engine::GameObject* shadow) {
    return shadow->GetComponent<Engine::MeshRenderer>()->sharedMaterial()->GetFloat("_Alpha");
  }
};

TEST_F(SmallBehavioursTest, TimedComponentsActAfterTheirDelayOrFrames) {
  struct Case {
    int targetFrames;
    int disabledAfter;
  };
  for (auto c : {Case{5, 5}, Case{1, 1}, Case{0, 1}}) {
    auto* go = Engine::GameObject::Create("Frames");
    auto* other = go->AddComponent<SelfDeactivator>();
    other->delayTime = 100;
    auto* disabler = Engine::GameObject::Create("Disabler")->AddComponent<DisableComponentAfterFrames>();
    disabler->component = other;
    disabler->targetFrames = c.targetFrames;
    StepFrames(c.disabledAfter - 1);
    EXPECT_TRUE(other->enabled()) << c.targetFrames;
    Step();
    EXPECT_EQ(disabler->frameCounter, c.disabledAfter) << c.targetFrames;
    EXPECT_FALSE(other->enabled()) << c.targetFrames;
    EXPECT_FALSE(disabler->enabled());
  }

  auto* go = Engine::GameObject::Create("Blink");
  go->SetActive(false);
  go->AddComponent<SelfDeactivator>()->delayTime = 1.0f;
  go->SetActive(true);
  StepSeconds(0.9f);
  EXPECT_TRUE(go->activeSelf());
  StepSeconds(0.2f);
  EXPECT_FALSE(go->activeSelf());

  auto* gone = Engine::GameObject::Create("Gone");
  Engine::Ref<Engine::GameObject> ref = gone;
  gone->AddComponent<DestroyOnAwake>();
  Step();
  EXPECT_FALSE(ref);

  auto* letter = Engine::GameObject::Create("Letter");
  letter->transform()->SetLocalPosition({3, 4, 1});
  auto* marker = Engine::GameObject::Create("Marker")->AddComponent<ParticleController>();
  Engine::Ref<Engine::GameObject> markerObject = marker->gameObject();
  Engine::GameObject* caught = nullptr;
  marker->ShowParticle([&](Engine::GameObject* g) { caught = g; }, letter, 0.5f);
  EXPECT_EQ(marker->transform()->localPosition(), Engine::Vector3(3, 4, -5));
  StepSeconds(0.6f);
  EXPECT_EQ(caught, letter);
  EXPECT_FALSE(markerObject);
}

TEST_F(SmallBehavioursTest, SwipesLongerThanTheDistanceWithinTheTimeTrigger) {
  auto* swipe = Engine::GameObject::Create("Swipe")->AddComponent<DragEvent>();
  int left = 0, right = 0;
  swipe->onLeftEvent = [&] { ++left; };
  swipe->onRightEvent = [&] { ++right; };
  auto gesture = [&](float from, float to, float heldSeconds) {
    Engine::Input::MouseMove({from, 100});
    Engine::Input::MouseButton(0, true);
    Step();
    if (heldSeconds > 0) StepSeconds(heldSeconds);
    Engine::Input::MouseMove({to, 100});
    Engine::Input::MouseButton(0, false);
    Step();
  };
  struct Case {
    float from, to, held;
    int left, right;
  };
  for (auto c : {Case{100, 50, 0, 0, 1}, Case{100, 150, 0, 1, 1}, Case{100, 110, 0, 1, 1},
                 Case{100, 90, 0, 1, 1}, Case{100, 300, 1.5f, 1, 1}}) {
    gesture(c.from, c.to, c.held);
    EXPECT_EQ(left, c.left) << c.from << "->" << c.to;
    EXPECT_EQ(right, c.right) << c.from << "->" << c.to;
  }
  swipe->isLock = true;
  gesture(100, 300, 0);
  EXPECT_EQ(left, 1);
  swipe->isLock = false;
  Engine::SceneManager::RegisterScene("MessagePopup", [](Engine::Scene) {});
  Engine::SceneManager::LoadScene("MessagePopup", Engine::LoadSceneMode::Additive);
  Step();
  gesture(100, 300, 0);
  EXPECT_EQ(left, 1);
}

TEST_F(SmallBehavioursTest, TextWidthAndShadowAlpha) {
  auto* label = Engine::GameObject::Create("Label")->AddComponent<Engine::Text>();
  label->SetFont(Engine::Font::FixedAdvance(0.5f));
  label->SetFontSize(20);
  label->SetText("abcd");
  auto* calculator = label->gameObject()->AddComponent<TextWidthCalculator>();
  calculator->label = label;
  EXPECT_EQ(calculator->Calculate(), 40);

  auto* shadowed = Engine::GameObject::Create("Character");
  shadowed->SetActive(false);
  auto* creator = shadowed->AddComponent<ShadowCreator>();
  creator->useShadow = false;
  shadowed->SetActive(true);
  Step();
  creator->SetAlpha(0.3f);
  EXPECT_EQ(creator->alpha, 1.0f);
  creator->SetNewMaterial(true);
  creator->SetAlpha(0.3f);
  EXPECT_EQ(creator->alpha, 0.3f);
  creator->SetShadowPos({1, 2, 3});
  EXPECT_EQ(creator->shadowPos, Engine::Vector3(1, 2, 3));
  EXPECT_FALSE(creator->shadow);
}

TEST_F(SmallBehavioursTest, ShadowIsMadeFromTheTemplateUnderTheLoadedCharacter) {
  ShadowCreator::RegisterTemplate();
  struct Case {
    bool characterLoader;
    const char* parent;
  };
  for (auto c : {Case{false, "Character"}, Case{true, "Model"}}) {
    auto* character = Engine::GameObject::Create("Character");
    Engine::GameObject::Create("Model", character->transform());
    character->SetActive(false);
    if (c.characterLoader) character->AddComponent<CharacterLoader>();
    auto* creator = character->AddComponent<ShadowCreator>();
    creator->shadowPos = {0, -1, 0};
    creator->shadowRot = {90, 0, 0};
    creator->shadowSize = {2, 1, 1};
    character->SetActive(true);
    Step();
    ASSERT_TRUE(creator->shadow) << c.parent;
    auto* shadow = creator->shadow.Get();
    EXPECT_EQ(shadow->transform()->parent()->name(), c.parent);
    EXPECT_EQ(shadow->transform()->localPosition(), Engine::Vector3(0, -1, 0));
    EXPECT_EQ(shadow->transform()->localScale(), Engine::Vector3(2, 1, 1));
    EXPECT_NEAR(shadow->transform()->localEulerAngles().x, 90, 1e-3);
    // A visible shadow moves at once; hiding destroys it and showing makes a new one.
    creator->SetShadowPos({1, 0, 0});
    EXPECT_EQ(creator->shadow.Get(), shadow);
    EXPECT_EQ(shadow->transform()->localPosition(), Engine::Vector3(1, 0, 0));
    Engine::Ref<Engine::GameObject> first = shadow;
    creator->SetUseShadow(false);
    EXPECT_FALSE(first);
    EXPECT_FALSE(creator->shadow);
    creator->SetUseShadow(true);
    ASSERT_TRUE(creator->shadow);
    EXPECT_EQ(creator->shadow->transform()->localPosition(), Engine::Vector3(1, 0, 0));
    Engine::Destroy(character);
    Step();
  }
}

TEST_F(SmallBehavioursTest, ShadowAlphaReachesOnlyAShadowWithItsOwnMaterial) {
  ShadowCreator::RegisterTemplate();
  auto make = [](bool newMaterial) {
    auto* character = Engine::GameObject::Create("Character");
    character->SetActive(false);
    auto* creator = character->AddComponent<ShadowCreator>();
    creator->newMaterial = newMaterial;
    creator->alpha = 0.8f;
    character->SetActive(true);
    Step();
    return creator;
  };
  auto* shared = make(false);
  auto* own = make(true);
  auto* other = make(true);
  ASSERT_TRUE(shared->shadow && own->shadow && other->shadow);
  // Showing applied the stored alpha through the shader value setter, to the own copy only.
  EXPECT_FLOAT_EQ(AlphaOf(own->shadow.Get()), 0.8f);
  EXPECT_FLOAT_EQ(AlphaOf(shared->shadow.Get()), 1.0f);
  own->SetAlpha(0.25f);
  EXPECT_FLOAT_EQ(own->alpha, 0.25f);
  EXPECT_FLOAT_EQ(AlphaOf(own->shadow.Get()), 0.25f);
  EXPECT_FLOAT_EQ(AlphaOf(other->shadow.Get()), 0.8f);
  shared->SetAlpha(0.25f);
  EXPECT_FLOAT_EQ(shared->alpha, 0.8f);
  EXPECT_FLOAT_EQ(AlphaOf(shared->shadow.Get()), 1.0f);
  // The template's material is shared by the shadows without one of their own.
  auto template1 = Engine::Resources::Load<Engine::TemplateAsset>(ShadowCreator::shadowPath);
  auto* loose = template1->Instantiate();
  EXPECT_EQ(loose->GetComponent<Engine::MeshRenderer>()->sharedMaterial(),
            shared->shadow->GetComponent<Engine::MeshRenderer>()->sharedMaterial());
  EXPECT_NE(loose->GetComponent<Engine::MeshRenderer>()->sharedMaterial()->mainTexture(), nullptr);

  // The shader value setter writes its renderer's own material.
  auto* accessor = loose->GetComponent<ShaderFloatAccessor>();
  ASSERT_NE(accessor, nullptr);
  accessor->Set(0.5f);
  EXPECT_FLOAT_EQ(AlphaOf(loose), 0.5f);
  EXPECT_FLOAT_EQ(AlphaOf(shared->shadow.Get()), 1.0f);

  // Placement and alpha copied from a shadow set up in a scene.
  auto* source = Engine::GameObject::Create("SceneShadow");
  source->transform()->SetLocalPosition({0, -2, 0});
  auto material = Engine::Material::Create("Helper/Shadow");
  material->SetFloat("_Alpha", 0.4f);
  source->AddComponent<Engine::MeshRenderer>()->SetSharedMaterial(material);
  own->SetTransformData(source->transform());
  EXPECT_EQ(own->shadowPos, Engine::Vector3(0, -2, 0));
  EXPECT_FLOAT_EQ(own->alpha, 0.4f);
}

TEST_F(SmallBehavioursTest, AlphaThresholdLetsOnlyOpaqueEnoughPixelsTakeTouches) {
  // Four columns of rising alpha in a 400 × 100 image at the screen's centre.
  auto* canvasObject = Engine::GameObject::Create("Canvas");
  canvasObject->AddComponent<Engine::Canvas>();
  canvasObject->AddComponent<Engine::GraphicRaycaster>();
  auto make = [&](bool readable) {
    auto texture = std::make_shared<Engine::Texture2D>(4, 1, Engine::TextureFormat::RGBA32, false);
    const float alphas[] = {0.0f, 0.25f, 0.75f, 1.0f};
    for (int x = 0; x < 4; ++x) texture->SetPixel(x, 0, {1, 1, 1, alphas[x]});
    texture->Apply(false, !readable);
    auto* go = Engine::GameObject::Create("Picture", canvasObject->transform());
    go->AddComponent<Engine::RectTransform>()->SetSizeDelta({400, 100});
    auto* image = go->AddComponent<Engine::Image>();
    image->SetSprite(Engine::Sprite::FromTexture(texture));
    return image;
  };
  Engine::Vector2 centre(static_cast<float>(Engine::Screen::width()) / 2,
                         static_cast<float>(Engine::Screen::height()) / 2);
  auto hits = [&](Engine::Image* image) {
    std::vector<bool> out;
    for (float x : {-150.0f, -50.0f, 50.0f, 150.0f})
      out.push_back(image->Raycast(centre + Engine::Vector2(x, 0), nullptr));
    return out;
  };
  struct Case {
    bool withComponent;
    float value;
    bool readable;
    std::vector<bool> hits;
  };
  for (const auto& c :
       {Case{false, 0, true, {true, true, true, true}}, Case{true, 0.5f, true, {false, false, true, true}},
        Case{true, 0.25f, true, {false, true, true, true}},
        Case{true, 1.5f, true, {false, false, false, false}},
        Case{true, 0.5f, false, {true, true, true, true}}}) {
    auto* image = make(c.readable);
    image->gameObject()->SetActive(false);
    if (c.withComponent) image->gameObject()->AddComponent<AlphaHitTestMinimumThreshold>()->value = c.value;
    image->gameObject()->SetActive(true);
    EXPECT_FLOAT_EQ(image->alphaHitTestMinimumThreshold, c.withComponent ? c.value : 0.0f);
    EXPECT_EQ(hits(image), c.hits) << c.value << (c.readable ? "" : " unreadable");
    // Outside the rectangle nothing is hit whatever the pixels.
    EXPECT_FALSE(image->Raycast(centre + Engine::Vector2(0, 80), nullptr));
    Engine::DestroyImmediate(image->gameObject());
  }
}

TEST_F(SmallBehavioursTest, TextDisplayerShowsItsKeysTextAndReportsAnEmptyKey) {
  Engine::LogCapture log;
  auto* go = Engine::GameObject::Create("Title");
  auto* label = go->AddComponent<Engine::Text>();
  label->SetText("before");
  auto* displayer = go->AddComponent<UITextDisplayer>();
  Step();
  EXPECT_EQ(log.Count(Engine::LogType::Error, "You didn't set uiTextKey in Title gameObject!"), 1);
  EXPECT_EQ(label->text(), "");
  displayer->SetTextKey("CANCEL", false);
  EXPECT_EQ(displayer->UITextKey(), "CANCEL");
  EXPECT_EQ(label->text(), "");
  displayer->SetTextKey("CANCEL", true);
  EXPECT_EQ(label->text(), "Cancel");
  displayer->SetTextKey("", true);
  EXPECT_EQ(log.Count(Engine::LogType::Error, "You didn't set uiTextKey in Title gameObject!"), 2);
  EXPECT_EQ(label->text(), "");

  // Without a text on its object the component does nothing, not even the report.
  auto* bare = Engine::GameObject::Create("Bare")->AddComponent<UITextDisplayer>();
  Step();
  bare->SetTextKey("", true);
  EXPECT_EQ(log.Count(Engine::LogType::Error, "in Bare gameObject"), 0);
}

}  // namespace
