/*
 * Tests the parts of a library that stand without a document: its dependency list, the lookup of a
 * dependency among the loaded libraries, and the user count. The fixture makes three libraries
 * with fixed GUIDs, so that a list can be compared GUID by GUID. Listing a library and loading it
 * are separate steps: a listed one is reached only while it is registered as loaded.
 */
#include "script/document/ScriptLibrary.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/runtime/Errors.h"
#include "platform/runtime/Guid.h"
#include "platform/runtime/Log.h"
#include "platform/scene/Runtime.h"

namespace VeskScript {
namespace {

Engine::Guid G(const char* text) { return Engine::Guid::Parse(text); }

class ScriptLibraryTest : public ::testing::Test {
 protected:
  void SetUp() override { Engine::Runtime::Reset(); }
  ScriptLibrary library{G("11111111-1111-1111-1111-111111111111"), "Tools"};
  ScriptLibrary a{G("aaaaaaaa-aaaa-aaaa-aaaa-aaaaaaaaaaaa"), "A"};
  ScriptLibrary b{G("bbbbbbbb-bbbb-bbbb-bbbb-bbbbbbbbbbbb"), "B"};
};

TEST_F(ScriptLibraryTest, TheDependencyListKeepsEachLibraryOnceInOrder) {
  library.AddLibraryDependency(&b);
  // The new list replaces the b added above, and the second a is dropped: a, b, a becomes a, b, so
  // b moves from index 0 to 1.
  const std::vector<const ScriptLibrary*> libraries{&a, &b, &a};
  library.SetLibraryDependencies(&libraries);
  EXPECT_EQ(library.libraryDependencies, (std::vector<Engine::Guid>{a.guid, b.guid}));
  EXPECT_EQ(library.GetLibraryDependencyIndex(&b), 1);
  EXPECT_EQ(library.GetLibraryDependencyIndex(&library), -1);
  library.ClearLibraryDependencies();
  EXPECT_TRUE(library.libraryDependencies.empty());

  struct Case {
    const char* parameter;
    std::function<void()> call;
  };
  for (const auto& [parameter, call] :
       {Case{"library", [&] { library.AddLibraryDependency(static_cast<const ScriptLibrary*>(nullptr)); }},
        Case{"libraries", [&] { library.SetLibraryDependencies(nullptr); }},
        Case{"library", [&] { (void)library.GetLibraryDependencyIndex(nullptr); }}}) {
    try {
      call();
      ADD_FAILURE() << parameter << ": no error";
    } catch (const Engine::ArgumentNullException& e) {
      EXPECT_EQ(e.ParamName(), parameter);
    }
  }
}

TEST_F(ScriptLibraryTest, AMissingDependencyIsLoggedAsAnErrorAndAsAnException) {
  library.AddLibraryDependency(a);  // listed, never loaded
  Engine::LogCapture log;
  EXPECT_EQ(library.FindVariable("[0].x"), nullptr);
  // The message names the asking library, Tools, and the GUID that was not found.
  const std::string message =
      "[VeskScript] Unable to find library dependency (in library: Tools) with guid: " + a.guid.ToString();
  EXPECT_EQ(log.Count(Engine::LogType::Error, message), 1);
  EXPECT_EQ(log.Count(Engine::LogType::Exception, message), 1);

  ScriptLibrary::RegisterLoaded(&a);
  log.Clear();
  EXPECT_EQ(library.FindLibraryDependency(0), &a);
  EXPECT_TRUE(log.Entries().empty());
  // The loaded table is static and was given a bare pointer; the fixture's a is destroyed when the
  // test ends, so its entry has to go first.
  ScriptLibrary::UnregisterLoaded(&a);
}

TEST_F(ScriptLibraryTest, ReleasingMoreThanWasAddedIsAnError) {
  EXPECT_FALSE(library.IsReferenced());
  EXPECT_EQ(library.AddRef(), 1);
  EXPECT_TRUE(library.IsReferenced());
  EXPECT_EQ(library.ReleaseRef(), 0);
  // The count went 0, 1, 0; this release would take it to -1, so it throws and the count stays at
  // zero.
  EXPECT_THROW(library.ReleaseRef(), Engine::InvalidOperationException);
  EXPECT_FALSE(library.IsReferenced());
  EXPECT_EQ(library.LoadDate(), Engine::DateTime::MinValue());
}

}  // namespace
}  // namespace VeskScript
