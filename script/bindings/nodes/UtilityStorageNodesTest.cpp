/*
 * Tests the storage, entry and merge nodes against real file storages. Read cases are listed in a
 * table and run by the fixture's Check, while changing cases run one after another and are
 * verified on the storage itself. The fixture's storage starts with two unsaved entries: alpha
 * with the text abc and beta with the bytes 0a ff. The key gamma is used where an absent one is
 * needed.
 */
#include "script/bindings/nodes/UtilityLibraryNodes.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/device/Application.h"
#include "script/bindings/nodes/UtilityLibraryNodesTest.h"

namespace Utils::ScriptingNodes {
namespace {

using namespace UtilityNodesTesting;

TEST_F(UtilityLibraryNodesTest, StorageAndEntryNodesReadAndBranch) {
  const std::string missing = "The input 'storage' has not been set.";
  const std::string noEntry = "The input 'entry' has not been set.";
  // The value refers to the same storage as store_, so what a node changes can be seen through
  // store_.
  const ::Engine::Value s = Store();
  // Fields left out at the end of a case stay empty: no path means that neither branch may be
  // taken. Missing inputs are tested next to valid ones, as the nodes must still finish with 0,
  // none or the false path after logging the error.
  const Case cases[] = {
      {"count never branches", N<IStorageGetCount>(), {{"storage", s}}, "count", "2"},
      {"count without storage", N<IStorageGetCount>(), {}, "count", "0", "", missing},
      {"unsaved changes", N<IStorageGetIsModified>(), {{"storage", s}}, "result", "True", "onTrue"},
      {"modified without storage", N<IStorageGetIsModified>(), {}, "result", "False", "onFalse", missing},
      {"total size",
       N<IStorageGetTotalSize>(),
       {{"storage", s}},
       "totalSize",
       std::to_string(store_->TotalSize())},
      {"contains a key", N<IStorageCallContainsKey>(), {{"storage", s}, {"key", "alpha"}}, "", "", "onTrue"},
      {"lacks a key", N<IStorageCallContainsKey>(), {{"storage", s}, {"key", "gamma"}}, "", "", "onFalse"},
      {"contains without storage",
       N<IStorageCallContainsKey>(),
       {{"key", "alpha"}},
       "",
       "",
       "onFalse",
       missing},
      {"byte data", N<IStorageCallGetByteData>(), {{"storage", s}, {"key", "beta"}}, "result", "0aff"},
      {"absent byte data",
       N<IStorageCallGetByteData>(),
       {{"storage", s}, {"key", "gamma"}},
       "result",
       "none"},
      {"entry",
       N<IStorageCallGetEntry>(),
       {{"storage", s}, {"key", "alpha"}},
       "entry",
       "entry:alpha",
       "onTrue"},
      {"absent entry",
       N<IStorageCallGetEntry>(),
       {{"storage", s}, {"key", "gamma"}},
       "entry",
       "none",
       "onFalse"},
      {"entry without storage",
       N<IStorageCallGetEntry>(),
       {{"key", "alpha"}},
       "entry",
       "none",
       "onFalse",
       missing},
      {"string data", N<IStorageCallGetStringData>(), {{"storage", s}, {"key", "alpha"}}, "result", "abc"},
      {"absent string data",
       N<IStorageCallGetStringData>(),
       {{"storage", s}, {"key", "gamma"}},
       "result",
       "none"},
      {"try bytes",
       N<IStorageCallTryGetByteData>(),
       {{"storage", s}, {"key", "beta"}},
       "data",
       "0aff",
       "onTrue"},
      {"try absent bytes",
       N<IStorageCallTryGetByteData>(),
       {{"storage", s}, {"key", "gamma"}},
       "data",
       "none",
       "onFalse"},
      {"try text",
       N<IStorageCallTryGetStringData>(),
       {{"storage", s}, {"key", "alpha"}},
       "data",
       "abc",
       "onTrue"},
      {"try absent text",
       N<IStorageCallTryGetStringData>(),
       {{"storage", s}, {"key", "gamma"}},
       "data",
       "none",
       "onFalse"},
      {"remove absent key",
       N<IStorageCallRemoveKey>(),
       {{"storage", s}, {"key", "gamma"}},
       "",
       "",
       "onFalse"},
      {"entry crc", N<IStorageEntryGetCRC>(), {{"entry", Entry("alpha")}}, "cRC", kAbcCrc},
      {"crc without entry", N<IStorageEntryGetCRC>(), {}, "cRC", "0", "", noEntry},
      {"entry not secured", N<IStorageEntryGetIsSecured>(), {{"entry", Entry("alpha")}}, "", "", "onFalse"},
      {"secured without entry", N<IStorageEntryGetIsSecured>(), {}, "", "", "onFalse", noEntry},
      {"entry key", N<IStorageEntryGetKey>(), {{"entry", Entry("beta")}}, "key", "beta"},
      {"key without entry", N<IStorageEntryGetKey>(), {}, "key", "none", "", noEntry},
      {"entry size", N<IStorageEntryGetSize>(), {{"entry", Entry("alpha")}}, "size", "3"},
      {"size without entry", N<IStorageEntryGetSize>(), {}, "size", "0", "", noEntry},
      {"last change without entry",
       N<IStorageEntryGetLastModifiedUtc>(),
       {},
       "lastModifiedUtc",
       ::Engine::Value(::Engine::DateTime::MinValue()).ToString(),
       "",
       noEntry},
  };
  // The cases share one storage, and none of them changes it: the removal aims at an absent key.
  // Their order therefore does not matter, and a case added here should keep it so.
  for (const Case& c : cases) Check(c);
}

// The steps build on each other: the key removed later is the one stored first, and the check for
// unsaved changes needs the save before it.
TEST_F(UtilityLibraryNodesTest, StorageNodesChangeTheStorage) {
  const ::Engine::Value s = Store();
  Check(
      {"set bytes", N<IStorageCallSetByteData0>(), {{"storage", s}, {"key", "one"}, {"data", V(B("xyz"))}}});
  EXPECT_EQ("xyz", store_->GetStringData("one").value_or(""));
  // Skips one byte of wxyz and takes two, which leaves xy.
  Check({"set a range",
         N<IStorageCallSetByteData1>(),
         {{"storage", s}, {"key", "two"}, {"data", V(B("wxyz"))}, {"offset", 1}, {"count", 2}}});
  EXPECT_EQ("xy", store_->GetStringData("two").value_or(""));
  // Offset 3 plus count 2 is 5, beyond the 4 bytes given, so the argument error names `count`.
  Check({"set a range past the end",
         N<IStorageCallSetByteData1>(),
         {{"storage", s}, {"key", "three"}, {"data", V(B("wxyz"))}, {"offset", 3}, {"count", 2}},
         "",
         "",
         "",
         "(Parameter 'count')"});
  // The failed call must not leave an entry behind.
  EXPECT_FALSE(store_->ContainsKey("three"));
  // The é takes two bytes in UTF-8, so this also covers text whose byte count differs from its
  // number of characters.
  Check({"set text", N<IStorageCallSetStringData>(), {{"storage", s}, {"key", "four"}, {"text", "héllo"}}});
  EXPECT_EQ("héllo", store_->GetStringData("four").value_or(""));
  // A boxed record is stored as compact JSON, with its fields in the order in which VESK_RECORD
  // lists them.
  Check({"set a record",
         N<IStorageCallSetData>(),
         {{"storage", s}, {"key", "five"}, {"data", ::Engine::Value::Box(Progress{3, "A1"})}}});
  EXPECT_EQ("{\"stars\":3,\"level\":\"A1\"}", store_->GetStringData("five").value_or(""));
  // The `data` port is left unset, so the node throws instead of storing an empty entry.
  Check({"set no value",
         N<IStorageCallSetData>(),
         {{"storage", s}, {"key", "six"}},
         "",
         "",
         "",
         "(Parameter 'data')"});
  // The `key` port is not set and reads as an empty text, which the storage refuses.
  Check({"set with an empty key",
         N<IStorageCallSetStringData>(),
         {{"storage", s}, {"text", "x"}},
         "",
         "",
         "",
         "The key cannot be empty."});
  Check({"set without storage",
         N<IStorageCallSetStringData>(),
         {{"key", "seven"}, {"text", "x"}},
         "",
         "",
         "",
         "The input 'storage' has not been set."});
  // Takes the true path because the entry was stored by the first step; the table above covers the
  // false path with an absent key.
  Check({"remove a key", N<IStorageCallRemoveKey>(), {{"storage", s}, {"key", "one"}}, "", "", "onTrue"});
  EXPECT_FALSE(store_->ContainsKey("one"));
  Check({"save", N<IStorageCallSave>(), {{"storage", s}}, "", "", "onTrue"});
  // A successful save clears the modified state, which the next case reads again through the node.
  EXPECT_FALSE(store_->IsModified());
  Check({"nothing to save any more", N<IStorageGetIsModified>(), {{"storage", s}}, "", "", "onFalse"});
  // Comes last because it removes the entries that the earlier checks read.
  Check({"clear", N<IStorageCallClear>(), {{"storage", s}}});
  EXPECT_EQ(0, store_->Count());
}

TEST_F(UtilityLibraryNodesTest, MergeCopiesIntoTheDestinationOnlyWhenBothAreSet) {
  // A second storage, empty at first, with its file in the app data folder that the fixture sets
  // up.
  auto other =
      std::make_shared<IO::LocalFileStorage>(::Engine::Application::PersistentDataPath() + "/other.save");
  const ::Engine::Value s = Store();
  const ::Engine::Value d = BoxStorage(other);
  Check({"only a source",
         N<StorageHelperCallMergeStorages>(),
         {{"source", s}},
         "",
         "",
         "",
         "The input 'destination' has not been set."});
  Check({"only a destination",
         N<StorageHelperCallMergeStorages>(),
         {{"destination", d}},
         "",
         "",
         "",
         "The input 'source' has not been set."});
  Check({"neither",
         N<StorageHelperCallMergeStorages>(),
         {},
         "",
         "",
         "",
         "The inputs 'source' and 'destination' have not been set."});
  // Checked after the three incomplete calls together: none of them may have copied anything.
  EXPECT_EQ(0, other->Count());
  // With saveDestination set, the merge also writes the destination, so it must end up unmodified
  // although two entries were added.
  Check({"both, saved",
         N<StorageHelperCallMergeStorages>(),
         {{"source", s}, {"destination", d}, {"saveDestination", true}}});
  EXPECT_EQ("abc", other->GetStringData("alpha").value_or(""));
  // The destination was empty, so both entries of the source arrive.
  EXPECT_EQ(2, other->Count());
  EXPECT_FALSE(other->IsModified());
  // This storage is local to the test and not the fixture's store_, so the test disposes of it
  // itself.
  other->Dispose();
}

}  // namespace
}  // namespace Utils::ScriptingNodes
