/*
 * Checks the database through its public tables and through what ScriptReferences and
 * ScriptManager answer afterwards. Most tests build a filled database with the fixture's helper,
 * wake it and then query the registry; the rest cover library loading and the two array helpers.
 * The playing state matters throughout, since assets and libraries are taken up only while
 * playing.
 */
#include "script/bindings/ReferenceDB.h"

#include <gtest/gtest.h>

#include "platform/assets/TextAsset.h"
#include "platform/device/Application.h"
#include "platform/runtime/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectValue.h"
#include "platform/scene/SceneTypes.h"
#include "platform/scene/WorldTest.h"

namespace VeskScript {
namespace {

class ReferenceDBTest : public Engine::TestWorld {
 protected:
  const Engine::Guid a = Engine::Guid::Parse("0f8fad5b-d9cb-469f-a165-70867728950e");
  const Engine::Guid b = Engine::Guid::Parse("7c9e6679-7425-40de-944b-e07fc1f90ae7");
  const Engine::Guid c = Engine::Guid::Parse("16fd2706-8baf-433b-82eb-8c7fada847da");

  // A database filled before it wakes, as a stored scene brings it.
  static ReferenceDB* Database(const char* name, std::optional<std::vector<ReferenceDB::RefObject>> assets,
                               std::optional<std::vector<ReferenceDB::RefObject>> sceneObjects) {
    auto* holder = Engine::GameObject::Create(name);
    // The object is inactive while the component is added, so Awake waits until SetActive(true)
    // below, when both tables are in place.
    holder->SetActive(false);
    auto* db = holder->AddComponent<ReferenceDB>();
    db->SetPersistantReferences(std::move(assets));
    db->referencedSceneObjects = std::move(sceneObjects);
    holder->SetActive(true);
    return db;
  }
};

TEST_F(ReferenceDBTest, WakingRegistersTheTablesAndHidesTheDatabase) {
  auto* tree = Engine::GameObject::Create("Tree");
  // Two entries share GUID a and differ only in their index, -1 and 2; the third has text that
  // cannot be parsed.
  auto* db = Database("refs", std::nullopt, std::vector{ReferenceDB::MakeRef(a, Engine::ObjectValue(tree)),
                                                         ReferenceDB::MakeRef(a, Engine::Value(5), 2),
                                                         ReferenceDB::RefObject{"not a guid", -1, Engine::Value(1)}});
  EXPECT_TRUE(db->IsInitialized());
  EXPECT_EQ(Engine::HideFlags::HideInHierarchy, db->hideFlags());
  EXPECT_EQ(Engine::HideFlags::HideInHierarchy, db->gameObject()->hideFlags());
  // Scene objects without any asset table; the entry whose GUID text is no GUID is skipped.
  EXPECT_EQ(tree, Engine::ObjectOf<Engine::GameObject>(ScriptReferences::FindSceneObject(a)));
  EXPECT_EQ(Engine::Value(5), ScriptReferences::FindSceneObject(a, 2));
  db->Initialize();  // once only
  // The entry that was skipped in registration is still stored: registering reads the table and
  // never trims it.
  EXPECT_EQ(3u, db->referencedSceneObjects->size());
}

TEST_F(ReferenceDBTest, OutsidePlayOnlySceneObjectsAreRegistered) {
  // Must precede the waking, because that is when the playing state is read.
  Engine::Application::SetIsPlaying(false);
  Database("refs", std::vector{ReferenceDB::MakeRef(b, Engine::Value(1))},
           std::vector{ReferenceDB::MakeRef(a, Engine::Value(2))});
  EXPECT_TRUE(ScriptReferences::FindPersistentObject(b).IsNull());
  EXPECT_EQ(Engine::Value(2), ScriptReferences::FindSceneObject(a));
}

TEST_F(ReferenceDBTest, ADatabaseThatGoesTakesOnlyItsOwnEntries) {
  auto* first = Database("first", std::vector{ReferenceDB::MakeRef(b, Engine::Value(1))},
                         std::vector{ReferenceDB::MakeRef(a, Engine::Value(2))});
  // The GUIDs of the two databases do not overlap, so each lookup below tells which database its
  // answer came from.
  Database("second", std::vector{ReferenceDB::MakeRef(c, Engine::Value(3))},
           std::vector{ReferenceDB::MakeRef(c, Engine::Value(4), 0)});
  // Destroyed at once rather than at the end of the frame, since the registry is queried on the
  // next line.
  Engine::DestroyImmediate(first->gameObject());
  EXPECT_TRUE(ScriptReferences::FindPersistentObject(b).IsNull());
  EXPECT_TRUE(ScriptReferences::FindSceneObject(a).IsNull());
  EXPECT_EQ(Engine::Value(3), ScriptReferences::FindPersistentObject(c));
  EXPECT_EQ(Engine::Value(4), ScriptReferences::FindSceneObject(c, 0));
}

TEST_F(ReferenceDBTest, SceneEntriesAreFoundByGuidAndIndexAddedOnceAndRemoved) {
  // Both tables are absent, so the first add also has to create the scene table.
  auto* db = Database("refs", std::nullopt, std::nullopt);
  auto* tree = Engine::GameObject::Create("Tree");
  auto* rock = Engine::GameObject::Create("Rock");
  EXPECT_TRUE(db->AddSceneReference(a, Engine::ObjectValue(tree)));
  // The same object under the same GUID and index leaves the table as it is, hence false.
  EXPECT_FALSE(db->AddSceneReference(a, Engine::ObjectValue(tree)));
  EXPECT_EQ(1u, db->referencedSceneObjects->size());
  // Index 2 makes this a second entry at position 1, although the GUID is already present at
  // position 0 with index -1.
  EXPECT_TRUE(db->AddSceneReference(a, 2, Engine::ObjectValue(rock)));
  EXPECT_EQ(0, db->FindSceneIndex(a));
  EXPECT_EQ(1, db->FindSceneIndex(a, 2));
  EXPECT_EQ(-1, db->FindSceneIndex(a, 0));
  EXPECT_EQ(-1, db->FindSceneIndex(b));
  EXPECT_EQ(rock, Engine::ObjectOf<Engine::GameObject>(ScriptReferences::FindSceneObject(a, 2)));
  // A new object for a found entry replaces it and keeps the entry's index.
  EXPECT_TRUE(db->AddSceneReference(a, 2, Engine::ObjectValue(tree)));
  EXPECT_EQ(2, (*db->referencedSceneObjects)[1].index);

  // b was never added, so the call answers false and the two entries stay.
  EXPECT_FALSE(db->RemoveSceneReference(b));
  EXPECT_EQ(2u, db->referencedSceneObjects->size());
  EXPECT_TRUE(db->RemoveSceneReference(a, 2));
  EXPECT_EQ(1u, db->referencedSceneObjects->size());
  EXPECT_TRUE(ScriptReferences::FindSceneObject(a, 2).IsNull());
  EXPECT_EQ(-1, db->FindPersistentIndex(a));  // no asset table
}

TEST_F(ReferenceDBTest, CleaningDropsEntriesWhoseObjectIsGoneOrWhoseGuidIsNotListed) {
  auto* tree = Engine::GameObject::Create("Tree");
  auto* gone = Engine::GameObject::Create("Gone");
  auto* db = Database("refs",
                      std::vector{ReferenceDB::MakeRef(b, Engine::ObjectValue(tree)),
                                  ReferenceDB::MakeRef(c, Engine::ObjectValue(gone))},
                      std::vector{ReferenceDB::MakeRef(a, Engine::ObjectValue(tree)),
                                  ReferenceDB::RefObject{"not a guid", -1, Engine::ObjectValue(tree)}});
  // Every object is alive and no list is given, so even the entry with the unreadable GUID text is
  // kept.
  EXPECT_FALSE(db->CleanReferences());
  // From here the stored value for c counts as null, although the table still holds its entry.
  Engine::DestroyImmediate(gone);
  EXPECT_TRUE(db->CleanReferences());
  EXPECT_EQ(1u, db->referencedObjects->size());
  EXPECT_EQ(0, db->FindPersistentIndex(b));
  // The scene table is untouched: its two entries both refer to the living tree.
  EXPECT_EQ(2u, db->referencedSceneObjects->size());
  // With a list the GUID text has to parse, so "not a guid" goes and only the entry of a is left.
  EXPECT_TRUE(db->CleanReferences(std::vector<Engine::Guid>{a}));
  EXPECT_EQ(1u, db->referencedSceneObjects->size());
  // An empty list is not the same as no list: no GUID is in it, so the last scene entry goes as
  // well.
  EXPECT_TRUE(db->CleanReferences(std::vector<Engine::Guid>{}));
  // The table is emptied but still present, which is why it can be dereferenced here.
  EXPECT_TRUE(db->referencedSceneObjects->empty());
  // The list applies to scene entries only; the asset b stays without being listed.
  EXPECT_EQ(1u, db->referencedObjects->size());
}

TEST_F(ReferenceDBTest, WakingLoadsTheListedLibrariesWhilePlaying) {
  const std::string text = "<library guid=" + b.ToString() + ">\n<function name=\"Run\">\n</function>\n</library>\n";
  // The round outside play has to come first: a library loaded while playing would still be found
  // in it.
  for (bool playing : {false, true}) {
    Engine::Application::SetIsPlaying(playing);
    auto* holder = Engine::GameObject::Create("refs");
    holder->SetActive(false);
    holder->AddComponent<ReferenceDB>()->SetReferencedLibraries(std::vector{
        ReferenceDB::RefLibrary{b.ToString(), std::make_shared<Engine::TextAsset>("Tools", std::string_view(text))}});
    holder->SetActive(true);
    EXPECT_EQ(playing, ScriptManager::FindLibrary(b) != nullptr) << playing;
  }
  // Drops the library loaded in the second round, so that it does not outlive this test.
  ScriptManager::UnloadEverything();
}

// A shorter length cuts the tail and a longer one fills up with zeros. A position outside 0 to 2
// removes nothing and gives back an equal copy.
TEST(ReferenceDBArraysTest, ResizeAndRemoveKeepTheOrder) {
  const std::vector<int> items{1, 2, 3};
  EXPECT_EQ((std::vector<int>{1, 2}), ReferenceDB::ResizeArray(items, 2));
  EXPECT_EQ((std::vector<int>{1, 2, 3, 0}), ReferenceDB::ResizeArray(items, 4));
  EXPECT_EQ((std::vector<int>{1, 2}), ReferenceDB::RemoveElement(items, 2));
  EXPECT_EQ((std::vector<int>{2, 3}), ReferenceDB::RemoveElement(items, 0));
  EXPECT_EQ(items, ReferenceDB::RemoveElement(items, -1));
  EXPECT_EQ(items, ReferenceDB::RemoveElement(items, 3));
}

}  // namespace
}  // namespace VeskScript
