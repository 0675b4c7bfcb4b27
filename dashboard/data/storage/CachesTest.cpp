/*
 * Tests the memory, composite and persistent caches, and the cached repositories that sit between
 * callers and a data source. The cache tests check lookups, misses, writes passed on to several
 * caches and the JSON text that reaches a store. The repository tests put a counting source under
 * a BaseRepository and a cached repository on top, so the source's counters show whether a read
 * was answered from the cache or passed down. The sources answer with finished tasks, which is why
 * the tests can call Result() and Wait() straight away.
 */
#include "dashboard/data/storage/CompositeCache.h"
#include "dashboard/data/storage/MemoryCache.h"
#include "dashboard/data/storage/PersistentCache.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>

#include "core/storage/LocalFileStorage.h"
#include "dashboard/data/base/BaseRepository.h"
#include "dashboard/data/base/CachedRepository.h"
#include "dashboard/data/base/IDataSource.h"
#include "dashboard/data/base/IHasUniqueID.h"
#include "dashboard/data/base/ProfileProgramID.h"
#include "dashboard/data/base/ProgramProgressModel.h"
#include "dashboard/data/programprogress/CachedProfileProgressRepository.h"
#include "dashboard/data/programprogress/ProfileProgressModel.h"
#include "tests/peers/TempFolder.h"

namespace VazDashboard {
namespace {

namespace fs = std::filesystem;
using Services::CompositeCache;
using Services::ICache;
using Services::MemoryCache;
using Services::PersistentCache;

TEST(CachesTest, MemoryAndCompositeCaches) {
  auto first = std::make_shared<MemoryCache<std::string, int>>();
  // Only the second cache starts with "b", so the composite's hit on it has to pass over a miss in
  // the first.
  auto second = std::make_shared<MemoryCache<std::string, int>>(std::map<std::string, int>{{"b", 2}});
  EXPECT_THROW(first->Get("a"), std::out_of_range);
  first->Remove("a");  // no error

  CompositeCache<std::string, int> both({first, second});
  int item = -1;
  EXPECT_TRUE(both.TryGetValue("b", item));
  EXPECT_EQ(item, 2);
  // A miss in a MemoryCache leaves the output value alone, so item is still 2 after this call.
  EXPECT_FALSE(first->TryGetValue("b", item));  // not filled from the later hit
  // The composite's Get goes through TryGetValue, so a miss gives V{} (0 here) where a MemoryCache
  // would throw.
  EXPECT_EQ(both.Get("zz"), 0);
  both.Set("c", 3);
  EXPECT_EQ(first->Get("c"), 3);
  EXPECT_EQ(second->Get("c"), 3);
  both.Remove("c");
  EXPECT_FALSE(second->TryGetValue("c", item));

  // With no caches the lookup loop does not run. The composite still resets the output, so item
  // goes from 2 to 0 below, and a Set is dropped without an error.
  CompositeCache<std::string, int> none({});
  EXPECT_FALSE(none.TryGetValue("x", item));
  EXPECT_EQ(item, 0);
  none.Set("x", 1);
  EXPECT_EQ(none.Get("x"), 0);
}

TEST(CachesTest, APersistentCacheKeepsJsonEntriesUnderTheKeysText) {
  Peers::TempFolder folder;
  const fs::path file = folder / "cache.dat";
  auto key = Model::ProfileProgramID::Get("P1", "rhyme");
  {
    auto store = std::make_shared<Utils::IO::LocalFileStorage>(file.string());
    PersistentCache<Model::ProfileProgramID, std::vector<int>> cache(store);
    cache.Set(key, {3, 1, 2});
    // The key's ToString() gives "P1-rhyme", and the vector is stored as compact JSON in its own
    // order.
    EXPECT_EQ(store->GetStringData("P1-rhyme"), "[3,1,2]");
    std::vector<int> read;
    EXPECT_TRUE(cache.TryGetValue(key, read));
    EXPECT_EQ(read, (std::vector<int>{3, 1, 2}));
    // A key made for a profile alone has the text "P2-", with nothing after the dash. No entry
    // exists under it yet, so the read gives an empty vector.
    EXPECT_TRUE(cache.Get(Model::ProfileProgramID::GetForProfile("P2")).empty());
    // Plants broken JSON under the exact text of the P2 key. The typed read must then report false
    // and not throw.
    store->SetStringData("P2-", false, "{not json");
    EXPECT_FALSE(cache.TryGetValue(Model::ProfileProgramID::GetForProfile("P2"), read));
    store->Dispose();  // not saved: the store writes on disposal
  }
  {
    // A new store on the same file, so the values read here can only have come from disk.
    auto store = std::make_shared<Utils::IO::LocalFileStorage>(file.string());
    PersistentCache<Model::ProfileProgramID, std::vector<int>> cache(store);
    EXPECT_EQ(cache.Get(key), (std::vector<int>{3, 1, 2}));
    cache.Remove(key);
    cache.Save();
    // The cache works on the shared store itself, so the removal is visible through the store as
    // well.
    EXPECT_FALSE(store->ContainsKey("P1-rhyme"));
    store->Dispose();
  }
}

// The model used by the repository tests. ID() is the key it is cached under, and version tells
// apart two models with the same id.
struct Item : CommonInterfaces::IHasUniqueID<std::string> {
  Item(std::string id, int version) : id(std::move(id)), version(version) {}
  std::string id;
  int version = 0;
  const std::string& ID() const override { return id; }
};

// A cached repository of items; the base class is only derived from.
struct CachedItems : Repository::CachedRepository<Item, std::string> {
  explicit CachedItems(std::shared_ptr<Repository::BaseRepository<Item, std::string>> base)
      : CachedRepository(std::move(base)) {}
};

// Answers at once, counting its calls; a version per call.
struct CountingSource : Repository::IDataSource<Item, std::string> {
  // Each call is counted before it is answered, so calls that give no model count too.
  int gets = 0, alls = 0;
  // When set, GetAsync completes normally with a null pointer, which is a different case from a
  // failed task.
  bool answerNone = false;
  Engine::Task<std::shared_ptr<Item>> GetAsync(const std::string& id) override {
    ++gets;
    if (answerNone) return Engine::Task<>::FromResult(std::shared_ptr<Item>());
    // The version is the running call count: the third call gives version 3, whatever the id.
    return Engine::Task<>::FromResult(std::make_shared<Item>(Item{id, gets}));
  }
  Engine::Task<std::vector<std::shared_ptr<Item>>> GetAllAsync() override {
    ++alls;
    // The list is out of id order and holds "z" twice, so a caller can check both sorting and how
    // duplicates are resolved.
    return Engine::Task<>::FromResult(std::vector<std::shared_ptr<Item>>{
        std::make_shared<Item>(Item{"z", 1}), std::make_shared<Item>(Item{"a", 1}),
        std::make_shared<Item>(Item{"z", 2})});
  }
};

TEST(RepositoryTest, ACachedRepositoryAsksItsBaseOnlyWhenItMust) {
  auto source = std::make_shared<CountingSource>();
  auto base = std::make_shared<Repository::BaseRepository<Item, std::string>>(source);
  // The same id is asked for twice, once with each flag value, and both calls reach the source:
  // versions 1 and 2.
  EXPECT_EQ(base->GetAsync("x", true).Result()->version, 1);
  EXPECT_EQ(base->GetAsync("x", false).Result()->version, 2);  // forwarding only

  CachedItems cached(base);
  auto first = cached.GetAsync("x").Result();
  // This compares pointers: the second read must give the very same object. The source has then
  // had three calls, two through the base above and one for this cache's first read.
  EXPECT_EQ(cached.GetAsync("x").Result(), first);
  EXPECT_EQ(source->gets, 3);
  // The flag forces a fourth call to the source, and the new object takes the place of the cached
  // one for later plain reads.
  auto newer = cached.GetAsync("x", true).Result();
  EXPECT_NE(newer, first);
  EXPECT_EQ(cached.GetAsync("x").Result(), newer);

  // The cache is not empty: GetAll gives what it holds unless forced.
  EXPECT_EQ(cached.GetAllAsync().Result().size(), 1u);
  // The source's z1, a1 and z2 become two models, a1 and z2. The "x" cached earlier is not among
  // them.
  auto all = cached.GetAllAsync(true).Result();
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(all[0]->id, "a");     // the cache's own order
  EXPECT_EQ(all[1]->version, 2);  // a later model with the same id wins
  EXPECT_EQ(source->alls, 1);

  source->answerNone = true;
  // Both reads of "y" go to the source, which takes its count from 4 to 6.
  EXPECT_EQ(cached.GetAsync("y").Result(), nullptr);
  EXPECT_EQ(cached.GetAsync("y").Result(), nullptr);
  EXPECT_EQ(source->gets, 6);  // none is not cached

  // A failing base stores nothing.
  struct FailingSource : CountingSource {
    // Only the list call fails; the inherited GetAsync still works, so the cache can be given one
    // model first. The error travels inside the task and comes out at Wait().
    Engine::Task<std::vector<std::shared_ptr<Item>>> GetAllAsync() override {
      return Engine::Task<>::FromException<std::vector<std::shared_ptr<Item>>>(
          std::make_exception_ptr(std::runtime_error("offline")));
    }
  };
  CachedItems failing(
      std::make_shared<Repository::BaseRepository<Item, std::string>>(std::make_shared<FailingSource>()));
  // Puts "k" in the cache, so the last check can tell whether the failed refresh changed what was
  // held.
  failing.GetAsync("k").Wait();
  EXPECT_THROW(failing.GetAllAsync(true).Wait(), std::runtime_error);
  // Unforced, this is answered from the cache: still the one model "k", neither lost nor added to
  // by the failure.
  EXPECT_EQ(failing.GetAllAsync().Result().size(), 1u);
}

TEST(RepositoryTest, ACachedRepositorySkipsANullModelInItsBasesList) {
  struct GapSource : CountingSource {
    // The null stands between two real models, so the one after it must still be stored.
    Engine::Task<std::vector<std::shared_ptr<Item>>> GetAllAsync() override {
      return Engine::Task<>::FromResult(std::vector<std::shared_ptr<Item>>{
          std::make_shared<Item>(Item{"b", 1}), nullptr, std::make_shared<Item>(Item{"a", 1})});
    }
  };
  auto source = std::make_shared<GapSource>();
  CachedItems cached(std::make_shared<Repository::BaseRepository<Item, std::string>>(source));
  // The cache is empty, so even an unforced call goes to the base. Of the three entries the null
  // is dropped and the other two come back in id order.
  auto all = cached.GetAllAsync().Result();
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(all[0]->id, "a");
  EXPECT_EQ(all[1]->id, "b");
  EXPECT_EQ(cached.GetAsync("b").Result(), all[1]);  // kept, without asking the base
  // The single read was served by what the list call had stored, so the source's GetAsync never
  // ran.
  EXPECT_EQ(source->gets, 0);
}

TEST(RepositoryTest, TheCachedProfileProgressRepositoryKeepsItsCreatorsDictionary) {
  using Model::ProfileProgressModel;
  struct ProgressSource : Repository::IDataSource<const ProfileProgressModel, std::string> {
    int gets = 0;
    Engine::Task<std::shared_ptr<const ProfileProgressModel>> GetAsync(const std::string& id) override {
      ++gets;
      return Engine::Task<>::FromResult(std::shared_ptr<const ProfileProgressModel>(
          std::make_shared<ProfileProgressModel>(id, std::vector<Model::ProgramProgressModel>{})));
    }
    // The source lists nothing, so the models counted at the end of the test can only come from
    // the dictionary.
    Engine::Task<std::vector<std::shared_ptr<const ProfileProgressModel>>> GetAllAsync() override {
      return Engine::Task<>::FromResult(std::vector<std::shared_ptr<const ProfileProgressModel>>{});
    }
  };
  auto source = std::make_shared<ProgressSource>();
  auto kept = std::make_shared<ProfileProgressModel>("p1", std::vector<Model::ProgramProgressModel>{});
  // The test keeps its own pointer to the dictionary, which lets it see what the repository writes
  // there.
  auto dictionary =
      std::make_shared<Repository::ProgramProgress::CachedProfileProgressRepository::Dictionary>();
  (*dictionary)["p1"] = kept;
  Repository::ProgramProgress::CachedProfileProgressRepository cached(
      std::make_shared<Repository::ProgramProgress::CachedProfileProgressRepository::Base>(source),
      dictionary);
  EXPECT_EQ(cached.GetAsync("p1").Result(), kept);  // from the given dictionary
  EXPECT_EQ(source->gets, 0);
  auto fresh = cached.GetAsync("p2").Result();
  EXPECT_EQ(fresh->ID(), "p2");
  EXPECT_EQ(source->gets, 1);
  EXPECT_EQ(dictionary->at("p2"), fresh);  // stored in the creator's dictionary
  // The dictionary is not empty, so this gives its two models, "p1" put in by the test and "p2"
  // fetched above.
  EXPECT_EQ(cached.GetAllAsync().Result().size(), 2u);
}

}  // namespace
}  // namespace VazDashboard
