/*
 * Checks a folder tree that is built from slash-separated paths, using plain integers as items,
 * and then the two root folders that a library holds. Tests add items by path, which creates the
 * folders on the way, and read them back through FindFolder or GetAllItemsInFolder. These two
 * treat empty paths and trailing slashes differently, and much of the table work here pins that
 * difference.
 */
#include "script/document/ScriptFolder.h"

#include <gtest/gtest.h>

#include <type_traits>

#include "script/document/ScriptLibrary.h"

namespace VeskScript {
namespace {

using Folder = ScriptFolder<int>;
using Items = std::vector<int>;

TEST(ScriptFolderTest, NamesMatchWithoutCaseAndKeepTheFirstSpelling) {
  Folder root;
  root.AddItem(std::string("A/b"), 1);
  // Differs from the first path only in case, so it must land in the same folder instead of making
  // a second one.
  root.AddItem(std::string("a/B"), 2);
  Folder* inner = root.FindFolder(std::string("A/B"));
  ASSERT_NE(nullptr, inner);
  EXPECT_EQ(Items({1, 2}), inner->Items());
  EXPECT_EQ("b", inner->Name().value_or(""));
  EXPECT_EQ("A", inner->Parent()->Name().value_or(""));
  EXPECT_EQ("A/b", inner->Path());
  EXPECT_EQ("A", inner->Parent()->Path());
  // The root has no name and adds nothing to paths, which is why "A" has no slash before it.
  EXPECT_FALSE(root.Name().has_value());
  EXPECT_EQ(1u, root.FolderCount());
}

TEST(ScriptFolderTest, CollectsDepthFirstAndTrailingSlashesFindNothing) {
  Folder root;
  root.AddItem(1);
  root.AddItem(std::string("A"), 2);
  root.AddItem(std::string("A/B"), 3);
  // Adding with no path or with an empty one puts the item in the root itself.
  root.AddItem(std::nullopt, 4);
  root.AddItem(std::string(""), 5);
  struct Case {
    std::optional<std::string> path;
    bool children;
    Items items;
  };
  // A folder's own items come first, in the order added, then its subfolders: 1, 4, 5 from the
  // root, 2 from A, 3 from A/B. An empty path collects nothing although FindFolder takes it as the
  // root.
  const Case cases[] = {
      {std::nullopt, true, {1, 4, 5, 2, 3}}, {std::nullopt, false, {1, 4, 5}}, {std::string("A"), false, {2}},
      {std::string("a"), true, {2, 3}},      {std::string("A/"), true, {}},    {std::string(""), true, {}},
      {std::string("C"), true, {}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(c.items, root.GetAllItemsInFolder(c.path, c.children)) << c.path.value_or("<none>");
  EXPECT_EQ(root.FindFolder(std::string("A")), root.FindFolder(std::string("A/")));
  EXPECT_TRUE(root.FolderExists(std::string("")));
  EXPECT_TRUE(root.FolderExists(std::nullopt));
  EXPECT_FALSE(root.FolderExists(std::string("B")));
}

TEST(ScriptFolderTest, LeadingAndDoubledSlashesMakeEmptyNames) {
  Folder root;
  // The part before the slash is empty, so A sits inside a folder with an empty name and is not a
  // child of the root.
  root.AddItem(std::string("/A"), 1);
  root.AddItem(std::string("B//C"), 2);
  EXPECT_TRUE(root.FolderExists(std::string("/A")));
  EXPECT_FALSE(root.FolderExists(std::string("A")));
  EXPECT_EQ(Items({2}), root.GetAllItemsInFolder(std::string("B//C"), false));
  EXPECT_EQ("B", root.FindFolder(std::string("B/"))->Path());
  // An empty path, or the empty rest after a trailing "/", names no folder, even beside a folder
  // whose name is empty.
  root.AddItem(std::string("B//"), 3);
  // The path splits into "B", an empty name and an empty rest; the rest is ignored, so item 3
  // lands in the folder with the empty name, the parent of C.
  EXPECT_EQ(Items({3}), root.FindFolder(std::string("B//"))->Items());
  EXPECT_EQ(Items{}, root.GetAllItemsInFolder(std::string("B/"), true));
  EXPECT_EQ(Items{}, root.GetAllItemsInFolder(std::string(""), true));
  // Item 3 belongs to the parent and item 2 to its child C, so 3 comes first although it was added
  // later.
  EXPECT_EQ(Items({3, 2}), root.GetAllItemsInFolder(std::string("B"), true));
  EXPECT_FALSE(root.RemoveFolder("B/"));
  EXPECT_FALSE(root.RemoveFolder(""));
  EXPECT_TRUE(root.FolderExists(std::string("B//")));
  EXPECT_TRUE(root.RemoveFolder("B//C"));
  EXPECT_FALSE(root.FolderExists(std::string("B//C")));
}

TEST(ScriptFolderTest, RemovingItemsAndFolders) {
  Folder root;
  root.AddItem(std::string("A"), 1);
  root.AddItem(std::string("A/B"), 2);
  root.AddItem(std::string("A/B"), 2);
  // Equal items are removed one per call, so the second 2 survives the first call.
  EXPECT_TRUE(root.RemoveItemFromAny(2));
  EXPECT_EQ(Items({2}), root.GetAllItemsInFolder(std::string("A/B"), false));
  EXPECT_TRUE(root.RemoveItemFromAny(2));
  EXPECT_FALSE(root.RemoveItemFromAny(2));
  // RemoveItem looks in this folder alone, and 1 is in A.
  EXPECT_FALSE(root.RemoveItem(1));
  // An emptied folder stays.
  EXPECT_TRUE(root.FolderExists(std::string("A/B")));
  EXPECT_FALSE(root.RemoveFolder("A/"));
  EXPECT_FALSE(root.RemoveFolder("X/B"));
  // Removing A takes A/B and the remaining item with it, leaving the root empty.
  EXPECT_TRUE(root.RemoveFolder("a"));
  EXPECT_FALSE(root.FolderExists(std::string("A")));
  EXPECT_FALSE(root.FolderExists(std::string("A/B")));
  EXPECT_TRUE(root.IsEmpty());
  root.AddItem(std::string("X/Y"), 3);
  // Only the last folder of the path goes; X stays although it is now empty.
  EXPECT_TRUE(root.RemoveFolder("X/Y"));
  EXPECT_TRUE(root.FolderExists(std::string("X")));
  root.Clean();
  EXPECT_TRUE(root.IsEmpty());
}

TEST(ScriptFolderTest, ALibrarysVariablesAndFunctionsHaveRootFoldersOfTheirOwn) {
  // Checked when the test is compiled: decltype reads the member's type without needing a library
  // object.
  static_assert(
      std::is_same_v<VariableScriptFolder, std::remove_cvref_t<decltype(ScriptLibrary::variableRoot)>>);
  static_assert(
      std::is_same_v<FunctionScriptFolder, std::remove_cvref_t<decltype(ScriptLibrary::functionRoot)>>);
  ScriptLibrary library(Engine::Guid::NewGuid(), "Tools");
  VariableScriptFolder& variables = library.variableRoot;
  EXPECT_EQ(nullptr, variables.Parent());
  EXPECT_FALSE(variables.Name().has_value());
  EXPECT_FALSE(variables.IsOpen());
  EXPECT_TRUE(variables.IsEmpty());
  // Subfolders are made as the base template, not as VariableScriptFolder, so the pointer has the
  // base type.
  ScriptFolder<std::shared_ptr<IScriptVariable>>* inner =
      variables.FindOrCreateFolder(std::string("Player/Move"));
  EXPECT_EQ("Player/Move", inner->Path());
  // Two steps up from Move must reach the library's own member and not a copy of it.
  EXPECT_EQ(&variables, inner->Parent()->Parent());
  EXPECT_TRUE(library.functionRoot.IsEmpty());
}

}  // namespace
}  // namespace VeskScript
