/*
 * Checks the resolver through its typed helpers and, where a factory must give the wrong type or
 * nothing, through the untyped Register. The factories count their runs or number their objects,
 * which tells a new object from a reused one. Plain registrations run the factory on each request,
 * while lazy singletons run it once and share the outcome, be it an object or an error.
 */
#include "dashboard/core/DefaultDependencyResolver.h"
#include "dashboard/core/IDependencyResolver.h"
#include "dashboard/core/InvalidCastException.h"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <thread>
#include <vector>

namespace VazDashboard::Ioc {
namespace {

struct View {
  int id = 0;
};
struct OtherView {};

TEST(DefaultDependencyResolverTest, LooksUpTheExactPairAndMakesAnewEachTime) {
  DefaultDependencyResolver resolver;
  int made = 0;
  Register<View>(
      resolver, [&] { return std::make_shared<View>(View{++made}); }, "first");
  // Same type and contract as above, so it replaces that entry. The first factory never runs, and
  // the shared counter gives 100 + 1 and then 100 + 2.
  Register<View>(
      resolver, [&] { return std::make_shared<View>(View{100 + ++made}); }, "first");

  auto a = GetService<View>(resolver, "first");
  auto b = GetService<View>(resolver, "first");
  ASSERT_TRUE(a && b);
  EXPECT_EQ(a->id, 101);  // the second registration replaced the first
  EXPECT_EQ(b->id, 102);
  EXPECT_NE(a, b);

  EXPECT_EQ(GetService<View>(resolver), nullptr);                // no fallback to the default contract
  EXPECT_EQ(GetService<View>(resolver, "second"), nullptr);      // nor to another one
  EXPECT_EQ(GetService<OtherView>(resolver, "first"), nullptr);  // nor to another type
}

TEST(DefaultDependencyResolverTest, NoneAndTheEmptyContractAreOneEntry) {
  DefaultDependencyResolver resolver;
  Register<View>(
      resolver, [] { return std::make_shared<View>(View{1}); }, "");
  Register<OtherView>(
      resolver, [] { return std::make_shared<OtherView>(); }, std::nullopt);
  ASSERT_NE(GetService<View>(resolver, std::nullopt), nullptr);
  EXPECT_EQ(GetService<View>(resolver, std::nullopt)->id, 1);
  EXPECT_NE(GetService<OtherView>(resolver, ""), nullptr);
}

TEST(DefaultDependencyResolverTest, AnObjectOfAnotherTypeIsAnInvalidCast) {
  DefaultDependencyResolver resolver;
  // The untyped call lets an OtherView be stored under View's key; the mismatch shows only when
  // the typed GetService unpacks the result.
  resolver.Register([] { return std::any(std::make_shared<OtherView>()); }, typeid(View));
  EXPECT_THROW(GetService<View>(resolver), InvalidCastException);
  resolver.Register([] { return std::any(); }, typeid(View));
  EXPECT_EQ(GetService<View>(resolver), nullptr);  // none stays none
}

TEST(DefaultDependencyResolverTest, ALazySingleObjectIsMadeOnceEvenWhenRequestsRace) {
  DefaultDependencyResolver resolver;
  std::atomic<int> made{0};
  RegisterLazySingleton(
      resolver,
      [&] {
        ++made;
        // Keeps the first make running long enough for other threads to ask meanwhile.
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        return std::any(std::make_shared<View>(View{7}));
      },
      typeid(View));
  // Sized before the threads start, so each one writes its own slot and no reference moves. The
  // slots are read only after the joins.
  std::vector<std::shared_ptr<View>> seen(8);
  std::vector<std::thread> threads;
  for (auto& slot : seen) threads.emplace_back([&] { slot = GetService<View>(resolver); });
  for (auto& t : threads) t.join();
  EXPECT_EQ(made.load(), 1);
  for (auto& v : seen) EXPECT_EQ(v, seen[0]);
  EXPECT_EQ(GetService<View>(resolver), seen[0]);
}

// The exception counts as the outcome of the single make: the second request gets the same error
// without running the factory again, so the counter stays at 1.
TEST(DefaultDependencyResolverTest, AFailedLazyMakeFailsEveryLaterRequest) {
  DefaultDependencyResolver resolver;
  int calls = 0;
  RegisterLazySingleton(
      resolver,
      [&]() -> std::any {
        ++calls;
        throw std::runtime_error("no view");
      },
      typeid(View), "x");
  for (int i = 0; i < 2; ++i) {
    try {
      GetService<View>(resolver, "x");
      ADD_FAILURE() << "no error";
    } catch (const std::runtime_error& e) {
      EXPECT_STREQ(e.what(), "no view");
    }
  }
  EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace VazDashboard::Ioc
