/*
 * Checks that objects registered under a GUID come back from the lookups, first through the table
 * itself and then through the value codec that reads "[OBJ:guid]" and "[SOBJ:guid]" texts. Plain
 * numbers stand for the objects in most places; a real GameObject is used where destruction
 * matters. The runtime is reset before and after each test.
 */
#include "script/document/ScriptReferences.h"

#include <gtest/gtest.h>

#include "platform/device/Application.h"
#include "platform/runtime/Errors.h"
#include "platform/runtime/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectValue.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/SceneTypes.h"
#include "script/document/ScriptLibrary.h"
#include "script/document/ScriptUtility.h"

namespace VeskScript {
namespace {

class ScriptReferencesTest : public ::testing::Test {
 protected:
  void SetUp() override { Engine::Runtime::Reset(); }
  void TearDown() override { Engine::Runtime::Reset(); }
  const Engine::Guid a = Engine::Guid::Parse("0f8fad5b-d9cb-469f-a165-70867728950e");
  const Engine::Guid b = Engine::Guid::Parse("7c9e6679-7425-40de-944b-e07fc1f90ae7");
};

TEST_F(ScriptReferencesTest, PersistentObjects) {
  ScriptReferences::RegisterPersistantObject(a, Engine::Value(1));
  // A second registration of the same GUID replaces the first.
  ScriptReferences::RegisterPersistantObject(a, Engine::Value(2));
  EXPECT_EQ(Engine::Value(2), ScriptReferences::FindPersistentObject(a));
  EXPECT_TRUE(ScriptReferences::FindPersistentObject(b).IsNull());
  // The text has to parse before the table is searched, so a bad one throws and is not read as a
  // missing object.
  EXPECT_THROW(ScriptReferences::FindPersistentObject("no guid"), Engine::FormatException);

  auto* object = Engine::GameObject::Create("Tree");
  ScriptReferences::RegisterPersistantObjects({{b.ToString(), -1, Engine::ObjectValue(object)}});
  Engine::Value found;
  EXPECT_TRUE(ScriptReferences::TryFindPersistentObject(b, found));
  EXPECT_EQ(object, Engine::ObjectOf<Engine::GameObject>(found));
  Engine::DestroyImmediate(object);
  // The destroyed object's reference is still given; it is no longer live.
  EXPECT_NE(nullptr, ScriptReferences::FindPersistentObject(b).AsObject());
  EXPECT_FALSE(ScriptReferences::TryFindPersistentObject(b, found));
}

TEST_F(ScriptReferencesTest, AnAuthoringEditorAsksItsHostForUnregisteredObjects) {
  // Counts the calls of both hooks, so the 2 at the end stands for one call of each and none for
  // a.
  int asked = 0;
  ScriptUtility::findObjByGuid() = [&](const Engine::Guid&) { return ++asked, Engine::Value(7); };
  // This hook answers with the name of the type it was given, which tells it from the untyped
  // hook's 7 and shows that the expected type arrives.
  ScriptUtility::findObjByGuidType() = [&](const Engine::Guid&, const Engine::TypeInfo* type) {
    return ++asked, Engine::Value(type->fullName);
  };
  ScriptReferences::RegisterPersistantObject(a, Engine::Value(1));
  // In the app an unregistered GUID is none, and no hook is asked.
  EXPECT_TRUE(ScriptReferences::FindPersistentObject(b).IsNull());
  EXPECT_EQ(0, asked);

  Engine::Application::SetIsEditor(true);
  // A registered object wins over the host even inside an editor.
  EXPECT_EQ(Engine::Value(1), ScriptReferences::FindPersistentObject(a));
  EXPECT_EQ(Engine::Value(7), ScriptReferences::FindPersistentObject(b));
  EXPECT_EQ(Engine::Value(Engine::TypeOf<int32_t>().fullName),
            ScriptReferences::FindPersistentObject(b, &Engine::TypeOf<int32_t>()));
  EXPECT_EQ(2, asked);
  Engine::Application::SetIsEditor(false);
}

TEST_F(ScriptReferencesTest, SceneObjectsByIndex) {
  ScriptReferences::RegisterSceneObjects(
      {{a.ToString(), 0, Engine::Value(10)}, {a.ToString(), 1, Engine::Value(11)}});
  // Starts as 5 so that the null below must have been written by the lookup.
  Engine::Value found(5);
  // Only elements 0 and 1 are registered, yet index -1 is found, as a null: the entry exists, and
  // its single object is simply empty.
  EXPECT_TRUE(ScriptReferences::TryFindSceneObject(a, -1, found));
  EXPECT_TRUE(found.IsNull());
  EXPECT_FALSE(ScriptReferences::TryFindSceneObject(a, 2, found));
  EXPECT_EQ(Engine::Value(11), ScriptReferences::FindSceneObject(a.ToString("B"), 1));
  // For a GUID without an entry even index -1 is not found.
  EXPECT_FALSE(ScriptReferences::TryFindSceneObject(b, -1, found));

  ScriptReferences::UnregisterSceneObject(a, 0);
  // Element 1 is still there, so the map stays; removing it too drops the map.
  EXPECT_TRUE(ScriptReferences::FindSceneRef(a)->HasIndexMap());
  ScriptReferences::UnregisterSceneObject(a, 1);
  EXPECT_FALSE(ScriptReferences::FindSceneRef(a)->HasIndexMap());
  // Removing an index with no map left does nothing, and the emptied entry stays until it is
  // unregistered as a whole.
  ScriptReferences::UnregisterSceneObject(a, 5);
  EXPECT_NE(nullptr, ScriptReferences::FindSceneRef(a));

  ScriptReferences::RegisterSceneObject(b, -1, Engine::Value(7));
  EXPECT_EQ(Engine::Value(7), ScriptReferences::FindSceneObject(b));
  ScriptReferences::UnregisterSceneReference(b);
  EXPECT_EQ(nullptr, ScriptReferences::FindSceneRef(b));
  // b goes into the persistent table as well, so that Clear is seen to empty both.
  ScriptReferences::RegisterPersistantObject(b, Engine::Value(1));
  ScriptReferences::Clear();
  EXPECT_EQ(nullptr, ScriptReferences::FindSceneRef(a));
  EXPECT_TRUE(ScriptReferences::FindPersistentObject(b).IsNull());
}

TEST_F(ScriptReferencesTest, LookupsTakeAGuidTextInEveryFormAndSceneLookupsDefaultToTheSingleObject) {
  ScriptReferences::RegisterPersistantObject(a, Engine::Value(3));
  ScriptReferences::RegisterSceneObject(a, -1, Engine::Value(20));
  ScriptReferences::RegisterSceneObject(a, 4, Engine::Value(24));
  // The same GUID in four written forms; each is parsed to the same key.
  for (const std::string& text : {a.ToString(), a.ToString("N"), a.ToString("B"), a.ToString("P")}) {
    SCOPED_TRACE(text);
    Engine::Value found;
    EXPECT_TRUE(ScriptReferences::TryFindPersistentObject(text, found));
    EXPECT_EQ(Engine::Value(3), found);
    EXPECT_TRUE(ScriptReferences::TryFindSceneObject(text, found));
    EXPECT_EQ(Engine::Value(20), found);
    EXPECT_TRUE(ScriptReferences::TryFindSceneObject(text, 4, found));
    EXPECT_EQ(Engine::Value(24), found);
    EXPECT_FALSE(ScriptReferences::TryFindSceneObject(text, 5, found));
    EXPECT_TRUE(found.IsNull());
  }
  Engine::Value found;
  EXPECT_TRUE(ScriptReferences::TryFindSceneObject(a, found));
  EXPECT_EQ(Engine::Value(20), found);
  EXPECT_FALSE(ScriptReferences::TryFindSceneObject(b, found));
  EXPECT_FALSE(ScriptReferences::TryFindPersistentObject(b.ToString(), found));
  EXPECT_TRUE(found.IsNull());
  EXPECT_THROW(ScriptReferences::TryFindPersistentObject("no guid", found), Engine::FormatException);
  EXPECT_THROW(ScriptReferences::TryFindSceneObject("no guid", found), Engine::FormatException);
  EXPECT_THROW(ScriptReferences::TryFindSceneObject("no guid", 1, found), Engine::FormatException);
}

TEST_F(ScriptReferencesTest, TheCodecReadsReferences) {
  ScriptReferences::RegisterSceneObject(a, -1, Engine::Value(3));
  // A scene reference reads as a boxed SceneRef that carries both the GUID and the object found
  // for it; this is not the table's own ScriptReferences::SceneRef.
  Engine::Value read = ScriptUtility::ParseValue(nullptr, nullptr, "p", "[SOBJ:" + a.ToString() + "]",
                                                 &Engine::TypeOf<Engine::Value>(), false, false);
  auto ref = UnboxReference<SceneRef>(read);
  ASSERT_NE(nullptr, ref);
  EXPECT_EQ(a, ref->guid);
  EXPECT_EQ(Engine::Value(3), ref->obj);
  ScriptReferences::RegisterPersistantObject(b, Engine::Value(4));
  // A persistent reference reads as the object itself, with no wrapper.
  EXPECT_EQ(Engine::Value(4), ScriptUtility::ParseValue(nullptr, nullptr, "p", "[OBJ:" + b.ToString() + "]",
                                                        &Engine::TypeOf<Engine::Value>(), false, false));
  Engine::LogCapture log;
  // Here the codec logs the bad GUID and gives null, where the table's own lookups throw.
  EXPECT_TRUE(ScriptUtility::ParseValue(nullptr, nullptr, "p", "[OBJ:nope]", nullptr, false, false).IsNull());
  EXPECT_EQ(1, log.Count(Engine::LogType::Error, "Unable to parse asset GUID: nope"));
  // An unknown scene reference of an editable library reads as a reference without its object.
  ScriptLibrary editable(Engine::Guid::NewGuid(), "Lib");
  auto missing = UnboxReference<SceneRef>(ScriptUtility::ParseValue(
      nullptr, &editable, "p", "[SOBJ:" + b.ToString() + "]", nullptr, false, false));
  // A missing object does not make the whole value null.
  ASSERT_NE(nullptr, missing);
  EXPECT_TRUE(missing->obj.IsNull());
}

}  // namespace
}  // namespace VeskScript
