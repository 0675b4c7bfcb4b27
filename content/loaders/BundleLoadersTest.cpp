/*
 * Tests the placeholders and the image sequence in a stepped world. Most tests take their assets
 * from built-in resources, so a load needs no server and a few frames are enough; the last one
 * downloads a real bundle from a test server. Placeholders and sequences are built on inactive
 * objects, set up, and then activated, and the tests step frames and look at sprite, alpha,
 * children and callbacks. Because the resources and the bundle switch outlive a single object, the
 * fixture puts them back after each test.
 */
#include "content/loaders/BundleLoaders.h"

#include <gtest/gtest.h>

#include "content/bundles/AssetbundleManager.h"
#include "content/bundles/ContentServerTest.h"
#include "content/loaders/LoadSequence.h"
#include "platform/assets/ImageCodec.h"
#include "platform/assets/Resources.h"
#include "platform/scene/WorldTest.h"
#include "platform/scene/Transform.h"

namespace {

using namespace VeskMedia;
using Manager = AssetBundleManager::AssetbundleManager;

std::shared_ptr<Engine::Sprite> MakeSprite() {
  auto texture = Engine::Texture2D::Create(4, 4);
  return Engine::Sprite::Create(texture, Engine::Rect{0, 0, 4, 4}, Engine::Vector2{0.5f, 0.5f});
}

// A placeholder object, inactive while its loader's fields are set, as a screen sets them.
template <class T>
T* Placeholder(const std::string& url, RunType runType, std::function<void(T&)> configure = nullptr) {
  auto* go = Engine::GameObject::Create("Placeholder");
  go->SetActive(false);
  // The image must be on the object before activation, because the loader's Awake looks it up
  // there and would otherwise have nothing to fill.
  go->AddComponent<Engine::Image>();
  auto* loader = go->AddComponent<T>();
  loader->url = url;
  loader->runType = runType;
  if (configure) configure(*loader);
  // Activation lets the loader wake, so its fields, including those set by configure, must have
  // their values by now.
  go->SetActive(true);
  return loader;
}

// Content bundles off: every bundle counts as loaded and assets come from the built-in resources.
class BundleLoadersTest : public Engine::TestWorld {
 protected:
  void SetUp() override {
    TestWorld::SetUp();
    Engine::GameObject::Create("AssetbundleManager")->AddComponent<Manager>();
    Manager::SetUseAssetbundle(false);
    Manager::Initialize(nullptr);
    Engine::Resources::Register("pics/cat/cat", MakeSprite());
    Engine::Resources::Register("chars/kivo/kivo", Character("Kivo"));
    Engine::Resources::Register("props/box/box",
                                std::make_shared<Engine::TemplateAsset>("Box", [](Engine::Transform* parent) {
                                  return Engine::GameObject::Create("Box", parent);
                                }));
  }
  void TearDown() override {
    for (auto path : {"pics/cat/cat", "chars/kivo/kivo", "props/box/box"})
      Engine::Resources::Unregister(path);
    // The switch is set on the class and not on an instance, so it is turned back on for tests
    // that need real bundles.
    Manager::SetUseAssetbundle(true);
    TestWorld::TearDown();
  }
  static std::shared_ptr<Engine::TemplateAsset> Character(const std::string& name) {
    return std::make_shared<Engine::TemplateAsset>(name, [name](Engine::Transform* parent) {
      auto* go = Engine::GameObject::Create(name, parent);
      // The skeleton sits on the instance's top object, where the loader's search through the
      // instance finds it for the fade.
      go->AddComponent<Engine::SkeletonGraphic>();
      return go;
    });
  }
};

TEST_F(BundleLoadersTest, AnImageStartsTransparentAndFadesIn) {
  auto* loader = Placeholder<UIImageLoadAssetBundle>("pics/cat/cat", RunType::OnCreate);
  // No frame has run yet: alpha 0 comes from Awake, which activation has already triggered.
  EXPECT_FLOAT_EQ(loader->image->color().a, 0);
  Step();
  ASSERT_TRUE(loader->isFinishLoad);
  EXPECT_NE(loader->image->sprite(), nullptr);
  float early = loader->image->color().a;
  EXPECT_LT(early, 1);
  // At speed 3 the distance left shrinks by a factor of about e^3 per second and drops below 1/255
  // after roughly 1.9 s, so 20 s is ample.
  StepSeconds(20);
  EXPECT_FLOAT_EQ(loader->image->color().a, 1);
  EXPECT_EQ(loader->routineCount(), 0);  // the fade ends
}

TEST_F(BundleLoadersTest, ImageOptions) {
  auto* hidden = Placeholder<UIImageLoadAssetBundle>("pics/cat/cat", RunType::OnCreate,
                                                     [](auto& l) { l.hideOnLoad = true; });
  auto* plain = Placeholder<UIImageLoadAssetBundle>("pics/cat/cat", RunType::OnCreate,
                                                    [](auto& l) { l.useFadeIn = false; });
  // Nothing is registered under this path, so the load ends with a null sprite.
  auto* missing = Placeholder<UIImageLoadAssetBundle>("pics/dog/dog", RunType::OnCreate);
  auto* delayed = Placeholder<UIImageLoadAssetBundle>("pics/cat/cat", RunType::OnStart,
                                                      [](auto& l) { l.startDelayTime = 1; });
  StepFrames(2);
  // The sprite is assigned even though hideOnLoad has disabled the image.
  EXPECT_NE(hidden->image->sprite(), nullptr);
  EXPECT_FALSE(hidden->image->enabled());
  EXPECT_FLOAT_EQ(plain->image->color().a, 1);
  EXPECT_TRUE(missing->isFinishLoad);
  EXPECT_EQ(missing->image->sprite(), nullptr);
  // Two frames are well short of the one-second delay, while the loaders without a delay are
  // already done.
  EXPECT_FALSE(delayed->isFinishLoad);
  StepSeconds(1.1f);
  EXPECT_TRUE(delayed->isFinishLoad);
}

TEST_F(BundleLoadersTest, ObjectsAndCharacters) {
  auto* box = Placeholder<GameObjectLoadAssetBundle>("props/box/box", RunType::OnCreate);
  int finished = 0;
  auto* spine = Placeholder<SpineObjectLoadAssetBundle>("chars/kivo/kivo", RunType::OnCreate, [&](auto& l) {
    l.scale = 2;
    l.onLoadFinish = [&finished] { ++finished; };
    // Gives the placeholder a child before the load, so the check for the character at index 0
    // below proves that it was moved to the front.
    Engine::GameObject::Create("Shadow", l.transform());
  });
  int nobodyFinished = 0;
  auto* nobody = Placeholder<SpineObjectLoadAssetBundle>("chars/none/none", RunType::OnCreate, [&](auto& l) {
    l.onLoadFinish = [&nobodyFinished] { ++nobodyFinished; };
  });
  Step();
  ASSERT_EQ(box->transform()->childCount(), 1);
  EXPECT_EQ(box->transform()->GetChild(0)->gameObject()->name(), "Box");
  ASSERT_EQ(spine->transform()->childCount(), 2);
  auto* character = spine->transform()->GetChild(0);
  EXPECT_EQ(character->gameObject()->name(), "Kivo");
  EXPECT_FLOAT_EQ(character->localScale().x, 2);
  // The callback has run once while the character is still partly transparent: it marks the
  // arrival, not the end of the fade.
  EXPECT_EQ(finished, 1);
  ASSERT_TRUE(spine->spine);
  EXPECT_LT(spine->spine->color().a, 1);
  StepSeconds(20);
  EXPECT_FLOAT_EQ(spine->spine->color().a, 1);
  EXPECT_TRUE(nobody->isFinishLoad);
  EXPECT_EQ(nobody->transform()->childCount(), 0);
  // The missing template sets isFinishLoad, as checked above, but its callback stays silent.
  EXPECT_EQ(nobodyFinished, 0);
}

TEST_F(BundleLoadersTest, RunTypes) {
  auto* direct = Placeholder<GameObjectLoadAssetBundle>("props/box/box", RunType::Direct);
  auto* onEnable = Placeholder<GameObjectLoadAssetBundle>("props/box/box", RunType::OnEnable);
  StepFrames(2);
  // Direct means that neither activation nor passing frames start the load; it waits for
  // RunDirectly.
  EXPECT_FALSE(direct->isFinishLoad);
  EXPECT_EQ(onEnable->transform()->childCount(), 1);
  direct->RunDirectly();
  Step();
  EXPECT_TRUE(direct->isFinishLoad);
  // Disabling leaves the first instance in place, so the second load adds to it and the count goes
  // from 1 to 2.
  onEnable->gameObject()->SetActive(false);
  onEnable->gameObject()->SetActive(true);
  Step();
  EXPECT_EQ(onEnable->transform()->childCount(), 2);  // loads again on each enabling
  onEnable->RunDirectly();                            // not Direct: nothing
  Step();
  EXPECT_EQ(onEnable->transform()->childCount(), 2);
}

// A sequence on its own object whose list is set before it starts.
UIImageLoadSequence* Sequence(std::optional<std::vector<Engine::Ref<UIImageLoadAssetBundle>>> list) {
  auto* go = Engine::GameObject::Create("Sequence");
  go->SetActive(false);
  auto* sequence = go->AddComponent<UIImageLoadSequence>();
  // An absent list and an empty one differ: with nullopt the sequence does not finish, with an
  // empty list it finishes at once. SequenceEdges checks both.
  sequence->imageLoaderSequence() = std::move(list);
  go->SetActive(true);
  return sequence;
}

TEST_F(BundleLoadersTest, ASequenceDrivesItsLoadersInOrderAndFinishesOnce) {
  std::vector<Engine::Ref<UIImageLoadAssetBundle>> loaders;
  // The middle loader points at a missing picture, to show that a failed load does not hold up the
  // loaders after it. All three are Direct, so the sequence has to start them.
  for (int i = 0; i < 3; ++i)
    loaders.push_back(
        Placeholder<UIImageLoadAssetBundle>(i == 1 ? "pics/dog/dog" : "pics/cat/cat", RunType::Direct));
  auto* sequence = Sequence(loaders);
  std::vector<std::string> calls;
  sequence->onLoadFinish.push_back([&] { calls.push_back("first"); });
  sequence->onLoadFinish.push_back([&] { calls.push_back("second"); });
  // The sequence is active but no frame has run, so its loads are not complete and the call must
  // leave the callbacks for later.
  sequence->ExcuteLoadFinishAction();  // before the loads: nothing
  EXPECT_TRUE(calls.empty());
  StepFrames(10);
  for (auto& loader : loaders) EXPECT_TRUE(loader->isFinishLoad);
  EXPECT_TRUE(sequence->isLoadedAll);
  // The list is dropped once everything has loaded.
  EXPECT_FALSE(sequence->imageLoaderSequence().has_value());
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));
  EXPECT_TRUE(sequence->excuteOnLoadFinish);
  sequence->ExcuteLoadFinishAction();
  sequence->ExcuteLoadFinishAction();
  // Added after the callbacks have run, so it comes too late: the call below does not run it, and
  // the count stays at the two from the first run.
  sequence->onLoadFinish.push_back([&] { calls.push_back("late"); });
  sequence->ExcuteLoadFinishAction();
  EXPECT_EQ(calls.size(), 2u);
}

TEST_F(BundleLoadersTest, SequenceEdges) {
  // Loaders that run by themselves are only waited for; an empty list finishes at once.
  auto* selfRunning = Placeholder<UIImageLoadAssetBundle>("pics/cat/cat", RunType::OnCreate);
  auto* waits = Sequence(std::vector<Engine::Ref<UIImageLoadAssetBundle>>{selfRunning});
  auto* empty = Sequence(std::vector<Engine::Ref<UIImageLoadAssetBundle>>{});
  auto* none = Sequence(std::nullopt);
  int finished = 0;
  for (auto* s : {waits, empty, none}) s->onLoadFinish.push_back([&finished] { ++finished; });
  StepFrames(3);
  EXPECT_TRUE(waits->isLoadedAll);
  EXPECT_TRUE(empty->isLoadedAll);
  EXPECT_FALSE(none->isLoadedAll);
  // The waiting and the empty sequence finish; the one without a list does not.
  EXPECT_EQ(finished, 2);

  std::vector<Engine::Ref<UIImageLoadAssetBundle>> loaders{
      Placeholder<UIImageLoadAssetBundle>("pics/cat/cat", RunType::OnCreate), nullptr};
  auto* changed = Sequence(loaders);
  // The type is changed on the loaders themselves, so loaders[0] shows it although the sequence
  // was given its own copy of the list.
  changed->RunTypeChange(RunType::Direct);  // the missing entry is skipped
  EXPECT_EQ(loaders[0]->GetRunType(), RunType::Direct);
}

TEST_F(BundleLoadersTest, TheImageLoaderOfAnObjectOrOfItsScene) {
  auto* town = Engine::GameObject::Create("Town");
  auto* pictures = Engine::GameObject::Create("Pictures");
  pictures->transform()->SetParent(town->transform());
  auto* sequence = pictures->AddComponent<UIImageLoadSequence>();
  // An empty list lets this sequence finish by itself during the steps below, without loaders.
  sequence->imageLoaderSequence() = std::vector<Engine::Ref<UIImageLoadAssetBundle>>{};
  auto* other = Engine::GameObject::Create("Other");
  auto* otherChild = Engine::GameObject::Create("OtherChild");
  otherChild->transform()->SetParent(other->transform());

  // An object below a root without a loader has none; a root object without one gets its scene's.
  EXPECT_EQ(UIImageLoadSequence::FindFor(otherChild), nullptr);
  // Other has no sequence on itself or its child, so the one found comes from elsewhere in the
  // scene.
  EXPECT_EQ(UIImageLoadSequence::FindFor(other), sequence);
  EXPECT_EQ(UIImageLoadSequence::FindFor(town), sequence);
  // With no object to start from, the scene's sequence is returned as well.
  EXPECT_EQ(UIImageLoadSequence::FindFor(nullptr), sequence);

  // The finish action replaces the one before; before the loads nothing runs.
  std::vector<std::string> calls;
  sequence->SetLoadFinishAction([&] { calls.push_back("first"); });
  sequence->SetLoadFinishAction([&] { calls.push_back("second"); });
  // No frame has run since the sequence was created, so the early call must neither run the action
  // nor use it up.
  sequence->ExcuteLoadFinishAction();
  EXPECT_TRUE(calls.empty());
  StepFrames(5);
  // The sequence ran the action itself when it finished, and the first action was replaced, not
  // queued as entries pushed to onLoadFinish are.
  EXPECT_EQ(calls, std::vector<std::string>{"second"});

  // Removing the action leaves nothing to run.
  auto* late = Engine::GameObject::Create("Late")->AddComponent<UIImageLoadSequence>();
  late->imageLoaderSequence() = std::vector<Engine::Ref<UIImageLoadAssetBundle>>{};
  late->SetLoadFinishAction([&] { calls.push_back("late"); });
  late->SetLoadFinishAction(nullptr);
  StepFrames(5);
  // Without an action the sequence still completes, and the explicit call below adds nothing to
  // the calls.
  EXPECT_TRUE(late->isLoadedAll);
  late->ExcuteLoadFinishAction();
  EXPECT_EQ(calls, std::vector<std::string>{"second"});
}

// The image of a real bundle, downloaded through the queue from the content peer.
class BundleImageServerTest : public ContentServerTest {};

TEST_F(BundleImageServerTest, TheBundleIsDownloadedAndItsSpriteShown) {
  // 4 by 4 pixels with 4 channels make 64 bytes, matching the sizes given to the encoder.
  std::vector<uint8_t> pixels(4 * 4 * 4, 200);
  auto png = Engine::ImageCodec::EncodePng(pixels, 4, 4, 4);
  std::string index = R"({"name":"pics"})";
  Engine::BundleBuilder::Entries entries{{"pics/cat.png", png},
                                         {"bundle.json", std::vector<uint8_t>(index.begin(), index.end())}};
  Engine::BuiltBundle built;
  built.name = "pics";
  built.file = std::filesystem::path(buildFolder) / "pics";
  // The hash is taken from the same entries that are written to the file, so the published hash
  // belongs to this content.
  built.hash = Engine::BundleBuilder::HashOf(entries);
  Engine::BundleBuilder::WriteZip(built.file, entries, false);
  // The bundle is entered by hand because it needs a real picture inside. It is recorded, served
  // and published before the manager starts, so that the manager finds it in what it downloads.
  bundles["pics"] = built;
  Serve("pics");
  Publish();
  ASSERT_TRUE(StartManager());
  // The path starts with a capital P while the bundle is named pics, so this also covers a
  // difference in case. The picture stored as pics/cat.png is asked for without its extension.
  auto* loader = Placeholder<UIImageLoadAssetBundle>("Pics/cat/cat", RunType::OnCreate);
  // A real transfer takes an unknown number of frames, so this steps until the flag turns true
  // instead of counting them.
  ASSERT_TRUE(StepUntil([&] { return loader->isFinishLoad; }));
  // The flag also turns true for a missing asset, so the sprite has to be checked separately.
  EXPECT_NE(loader->image->sprite(), nullptr);
  EXPECT_TRUE(Manager::IsLoadedBundle("pics"));
  // At least one request for the bundle reached the server, so the picture did not come from the
  // built-in resources.
  EXPECT_GE(bundleServer.GetCount("content", "pics"), 1u);
}

}  // namespace
