/*
 * Checks how a loader builds, dresses and announces a character, and how skins and props change
 * the model afterwards. The fixture creates the loader on an inactive object, lets the test fill
 * in its fields, then activates it and steps the world, so the load has run before the checks
 * start. BuildModel supplies a common model whose part names carry the style and slot that the
 * dressing code reads.
 */
#include "lessons/character/LessonCharacterLoader.h"

#include <gtest/gtest.h>

#include <map>

#include "lessons/character/EquipmentManager.h"
#include "platform/scene/WorldTest.h"
#include "platform/scene/Transform.h"

namespace Lessons {

namespace {

// A model: animator, two hair parts, a head attach point "hd_hat_00" and a bone.
Engine::GameObject* BuildModel(Engine::Transform* parent, const std::string& name) {
  auto* model = Engine::GameObject::Create(name, parent);
  model->AddComponent<Engine::Animator>();
  // Both names end in the slot "hr" and differ in the style, "ponytail" or "short", so the two
  // parts compete for one slot.
  for (const char* hair : {"tamsin_body_ponytail_hr", "tamsin_body_short_hr"})
    Engine::GameObject::Create(hair, model->transform())->AddComponent<SkinnedMeshPart>();
  auto* head = Engine::GameObject::Create("head_bone", model->transform());
  Engine::GameObject::Create("hd_hat_00", head->transform());
  model->AddComponent<EquipmentManager>();
  return model;
}

class CharacterLoaderTest : public Engine::TestWorld {
 protected:
  // The object stays inactive while setUp runs, so the loader's Awake and Start see the finished
  // fields, such as useChild and a model already placed below it.
  LessonCharacterLoader* Loader(std::function<void(LessonCharacterLoader*)> setUp) {
    auto* go = Engine::GameObject::Create("Loader");
    go->SetActive(false);
    auto* loader = go->AddComponent<LessonCharacterLoader>();
    loader->OnLoad.push_back([this] { ++loads; });
    setUp(loader);
    go->SetActive(true);
    Step();
    return loader;
  }
  int loads = 0;
};

TEST_F(CharacterLoaderTest, TemplateIsLoadedDressedAndAnnounced) {
  auto controller = std::make_shared<Engine::AnimatorController>();
  // The text after "@" gives the attach point: "hd_hat" becomes "hd_hat_00", the child that
  // BuildModel puts under the head bone.
  auto* hat = Engine::GameObject::Create("cap@hd_hat");
  auto* crown = Engine::GameObject::Create("crown@hd_hat");
  auto* loader = Loader([&](LessonCharacterLoader* l) {
    l->characterPrefab = std::make_shared<Engine::TemplateAsset>(
        "tamsin", [](Engine::Transform* parent) { return BuildModel(parent, "tamsin_model"); });
    l->animatorController = controller;
    l->tamsinPonytailHair = true;
    l->props = {hat};
  });
  EXPECT_EQ(loads, 1);
  ASSERT_NE(loader->CharacterAnimator(), nullptr);
  EXPECT_EQ(loader->CharacterAnimator()->runtimeAnimatorController(), controller);
  auto* model = loader->transform()->GetChild(0);
  EXPECT_TRUE(model->Find("tamsin_body_ponytail_hr")->gameObject()->activeSelf());
  EXPECT_FALSE(model->Find("tamsin_body_short_hr")->gameObject()->activeSelf());
  auto* point = EquipmentManager::FindChildByName("hd_hat_00", model);
  ASSERT_EQ(point->childCount(), 1);
  EXPECT_EQ(point->GetChild(0)->gameObject()->name(), "cap@hd_hat");
  // A second prop on the same attach point replaces the first.
  auto* equipment = model->GetComponent<EquipmentManager>();
  equipment->AddProps(crown);
  ASSERT_EQ(point->childCount(), 1);
  EXPECT_EQ(point->GetChild(0)->gameObject()->name(), "crown@hd_hat");
  // A name without "@" has no attach point, so no copy is made and the result is null.
  EXPECT_EQ(equipment->AddProps(Engine::GameObject::Create("plain")), nullptr);
}

// With neither a template nor a path there is no model, and Load returns before it reaches the
// OnLoad handlers.
TEST_F(CharacterLoaderTest, NothingToLoadRaisesNoEvent) {
  Loader([](LessonCharacterLoader*) {});
  EXPECT_EQ(loads, 0);
}

// useChild keeps Awake from destroying the existing model; when the path then gives no resource,
// Load adopts the first child and still raises OnLoad.
TEST_F(CharacterLoaderTest, ModelBelowTheLoaderIsKeptWithUseChildWhenThePathFails) {
  auto* loader = Loader([](LessonCharacterLoader* l) {
    BuildModel(l->transform(), "kivo_model");
    l->useChild = true;
    l->characterPrefabPath = "Maincharacter/none";
  });
  EXPECT_EQ(loads, 1);
  EXPECT_EQ(loader->transform()->GetChild(0)->gameObject()->name(), "kivo_model");
  EXPECT_FALSE(loader->ValidateLoadFunction());
}

TEST_F(CharacterLoaderTest, SameSkinTwiceBuildsOnePart) {
  auto* loader = Loader([](LessonCharacterLoader* l) {
    l->characterPrefab = std::make_shared<Engine::TemplateAsset>(
        "kivo", [](Engine::Transform* parent) { return BuildModel(parent, "kivo_model"); });
  });
  auto* equipment = loader->transform()->GetChild(0)->GetComponent<EquipmentManager>();
  // Just the slot of the mesh name counts here: "hd" is entry 2 of kSlots, so rootBone[2] becomes
  // "head_bone".
  equipment->SetRootBone("kivo_body_x_hd", "head_bone");
  auto* skin = Engine::GameObject::Create("Skin");
  auto* part =
      Engine::GameObject::Create("kivo_body_helmet_hd", skin->transform())->AddComponent<SkinnedMeshPart>();
  // The second name matches no bone of the model. It must leave an empty entry, not shorten the
  // list, so that bones and boneNames keep the same indexes.
  part->boneNames = {"head_bone", "missing"};
  part->sharedMesh = "helmet";
  auto helmetMaterial = Engine::Material::Create("Toon");
  part->SetSharedMaterial(helmetMaterial);
  equipment->AddSkin(skin);
  // The second call finds a part of that name below the model and switches it on instead of
  // building another.
  equipment->AddSkin(skin);
  int count = 0;
  // Inactive parts are included, so a hidden duplicate would be counted too.
  for (auto* p : loader->GetComponentsInChildren<SkinnedMeshPart>(true))
    if (p->name() == "kivo_body_helmet_hd") {
      ++count;
      EXPECT_EQ(p->rootBone.Get(), EquipmentManager::FindChildByName("head_bone", loader->transform()));
      ASSERT_EQ(p->bones.size(), 2u);
      EXPECT_FALSE(p->bones[1]);
    }
  EXPECT_EQ(count, 1);
  EXPECT_TRUE(equipment->FindSkinnedMeshRenderer("kivo_body_helmet_hd"));
  // The built part is a skinned mesh renderer with the skin's mesh and material, so a shader or
  // colour change made through the model's renderers reaches it.
  int renderers = 0;
  for (auto* r : equipment->GetComponentsInChildren<Engine::SkinnedMeshRenderer>(true))
    if (r->name() == "kivo_body_helmet_hd") {
      ++renderers;
      EXPECT_EQ(r->sharedMesh, "helmet");
      EXPECT_EQ(r->sharedMaterial(), helmetMaterial);
      r->material()->SetColor(Engine::Color::red());
    }
  EXPECT_EQ(renderers, 1);
  EXPECT_EQ(helmetMaterial->color(), Engine::Color::white());  // a per-object copy changed
}

// A skin change goes back to the model's own parts first, so changing twice builds nothing twice.
TEST_F(CharacterLoaderTest, ChangingSkinTwiceShowsTheSkinOverTheModelsOwnPartsOnce) {
  auto* loader = Loader([](LessonCharacterLoader* l) {
    l->characterPrefab = std::make_shared<Engine::TemplateAsset>("kivo", [](Engine::Transform* parent) {
      auto* model = BuildModel(parent, "kivo_model");
      // The ponytail is off before the equipment starts, so the short hair is the one part
      // remembered as the model's own.
      model->transform()->Find("tamsin_body_ponytail_hr")->gameObject()->SetActive(false);
      return model;
    });
  });
  auto* equipment = loader->transform()->GetChild(0)->GetComponent<EquipmentManager>();
  ASSERT_EQ(equipment->baseSkinndeMesh.size(), 1u);
  auto* skin = Engine::GameObject::Create("Skin");
  Engine::GameObject::Create("kivo_body_long_hr", skin->transform())->AddComponent<SkinnedMeshPart>();
  equipment->AddSkinList(skin);
  // Each pass first brings the short hair back and then the skin's long hair. The first pass
  // builds the long part, the second finds it, so its count stays 1.
  for (int change = 0; change < 2; ++change) {
    equipment->ChangeSkin(0);
    std::map<std::string, std::pair<int, int>> parts;  // name: (count, shown)
    for (auto* p : equipment->GetComponentsInChildren<SkinnedMeshPart>(true)) {
      ++parts[p->name()].first;
      // activeSelf adds 0 or 1, so P(1, 0) means one part exists and it is hidden.
      parts[p->name()].second += p->gameObject()->activeSelf();
    }
    using P = std::pair<int, int>;
    EXPECT_EQ(parts["kivo_body_long_hr"], P(1, 1)) << change;
    EXPECT_EQ(parts["tamsin_body_short_hr"], P(1, 0)) << change;
    EXPECT_EQ(parts["tamsin_body_ponytail_hr"], P(1, 0)) << change;
  }
}

}  // namespace

}  // namespace Lessons
