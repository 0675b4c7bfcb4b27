/*
 * Plays the count-and-sort game through its real scene on a sample page and checks what a child
 * and the learning records would see. The fixture loads scenes and sample rows; Open() steps the
 * world until the first cart can be served, Pile() finds a pile to tap and TapFor() returns the
 * record the tap caused. Tests then read the manager's parts directly. Some need only a part or a
 * plain function, and a shared contract suite is run on the game at the end. Whatever depends on a
 * first play sets the tutorial flag before Open().
 */
#include "activities/stem/count_sort/StemCountSortManager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "activities/common/ActivityContractTest.h"
#include "activities/common/ActivityEventsTest.h"
#include "activities/common/ActivitySceneTest.h"
#include "activities/stem/count_sort/CountSortScene.h"
#include "activities/stem/count_sort/ExerciseHelper.h"
#include "activities/stem/count_sort/PosMachine.h"
#include "appbase/state/GlobalStateData.h"
#include "engine/sound/SoundManager.h"
#include "lessons/state/LessonSession.h"
#include "platform/assets/Texture2D.h"
#include "platform/audio/AudioSource.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Random.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/WorldTest.h"
#include "platform/ui/Image.h"
#include "tests/peers/TestInstall.h"

namespace StemCountSort {
namespace {

constexpr const char* kPage = "vaz_activities_p057";

class CountSortTest : public Engine::TestWorld {
 protected:
  // The members, among them the event store, are built before this body runs. The root object goes
  // in last; without it no exercise counts as cleared, and a test could not reach the behaviour of
  // a repeated play.
  CountSortTest() {
    ActivityTest::PrepareScenes(RegisterScene);
    ActivityTest::RecordInto(events);
    ActivityTest::LoadLaunchedScenes();
    EXPECT_TRUE(ActivityTest::LoadSampleMasterData());
    root.Install();
  }
  static StemCountSortManager* M() { return StemCountSortManager::Instance(); }
  // The sample page, stepped until the first cart stands at the open stall.
  StemCountSortManager* Open() {
    ActivityTest::OpenPage(kPage);
    auto* m = M();
    EXPECT_NE(m, nullptr);
    // EXPECT does not stop the test, so a missing manager is handed back as null, and callers
    // check for it with ASSERT_NE.
    if (!m) return nullptr;
    EXPECT_FALSE(m->refused()) << (m->failedChecks().empty() ? "" : m->failedChecks().front());
    // currentCart is tested first, because Open(m) looks up the stall by the current cart's index.
    EXPECT_TRUE(ActivityTest::StepUntil([m] { return m->cartGroup->currentCart && Open(m); }, 40));
    return m;
  }
  // The stall counts as open once the first pile of its first drawer can be tapped; this one pile
  // speaks for the whole stall.
  static bool Open(StemCountSortManager* m) {
    auto* stall = (*m->stallGroup)[m->cartGroup->currentIdx];
    return stall->drawers[0]->pileOfFruits[0]->colliderOn();
  }
  // A pile of `kind` with fruit at the open stall.
  static PileOfFruits* Pile(StemCountSortManager* m, FruitType kind) {
    auto* stall = (*m->stallGroup)[m->cartGroup->currentIdx];
    for (auto& d : stall->drawers)
      for (auto& p : d->pileOfFruits)
        if (p->Type() == kind && p->GetFruitCount() > 0) return p.Get();
    return nullptr;
  }
  // A tap on a pile of `kind`; the record it gives.
  std::string TapFor(StemCountSortManager* m, FruitType kind) {
    auto* pile = Pile(m, kind);
    EXPECT_NE(pile, nullptr) << Engine::EnumName(kind);
    if (!pile) return {};
    // The count is taken before the tap, so the record returned is one that came after it and not
    // a leftover from an earlier tap. If none comes in time the result is an empty string, and the
    // callers' searches in it fail.
    size_t before = events.records.size();
    ActivityTest::Tap(ActivityTest::At(pile->gameObject()));
    EXPECT_TRUE(ActivityTest::StepUntil([&] { return events.records.size() > before; }, 10));
    return events.records.size() > before ? events.records.back() : std::string();
  }
  // Gives a kind that differs from the one passed in: lemon for an apple, and an apple for a lemon
  // or an orange.
  static FruitType OtherKind(FruitType kind) {
    return kind == FruitType::APPLE ? FruitType::LEMON : FruitType::APPLE;
  }

  Peers::TestInstall install;
  ActivityTest::Events events;
  ActivityTest::RootStandIn root;
};

TEST(CountSortPartsTest, OrdersColoursAndPileOrder) {
  // Digits come out from the last to the first, so 245 gives 5, 4, 2, and 0 has no digits at all.
  EXPECT_EQ(StemCountSortManager::Digits(245), (std::vector<int>{5, 4, 2}));
  EXPECT_TRUE(StemCountSortManager::Digits(0).empty());
  auto apple = FruitToPut(FruitType::APPLE, 2).color;
  EXPECT_FLOAT_EQ(apple.r, 250 / 255.0f);
  EXPECT_FLOAT_EQ(apple.g, 84 / 255.0f);
  // A NONE order made by this constructor is opaque black, while a default one has alpha 0.
  EXPECT_FLOAT_EQ(FruitToPut(FruitType::NONE, 1).color.a, 1);
  EXPECT_FLOAT_EQ(FruitToPut::Clamp255To01(300), 1);
}

TEST_F(CountSortTest, EveryCartFilledThenTheCheckoutCountsToTheOutro) {
  auto* m = Open();
  ASSERT_NE(m, nullptr);
  ASSERT_EQ(m->fruitsToPut.size(), 3u);
  int total = 0;
  std::vector<FruitType> kinds;
  for (auto& order : m->fruitsToPut) {
    total += order.number;
    kinds.push_back(order.type);
    EXPECT_GE(order.number, 1);
  }
  // All three pairs are compared, since unequal neighbours alone would allow the first and third
  // cart to share a kind.
  EXPECT_NE(kinds[0], kinds[1]);
  EXPECT_NE(kinds[1], kinds[2]);
  EXPECT_NE(kinds[0], kinds[2]);
  EXPECT_EQ(m->counter->currentText->text(), "1");
  EXPECT_EQ(m->counter->totalText->text(), "/3");
  for (int cart = 0; cart < 3; ++cart) {
    // The index changes before the cart has arrived, so the wait also asks for open piles; a tap
    // made earlier would not count.
    ASSERT_TRUE(ActivityTest::StepUntil([&] { return m->cartGroup->currentIdx == cart && Open(m); }, 20));
    const auto& order = m->fruitsToPut[static_cast<size_t>(cart)];
    for (int n = 1; n <= order.number; ++n) {
      auto record = TapFor(m, order.type);
      std::string kind = Engine::EnumName(order.type);
      // The count in the record is the size of the whole order, not the number of fruits put so
      // far, so it stays the same for every fruit of a cart.
      EXPECT_NE(record.find("\"questionInfo\":{\"name\":\"" + kind +
                            "\",\"count\":" + std::to_string(order.number) + "},\"answer\":\"" + kind +
                            "\",\"isCorrect\":true"),
                std::string::npos)
          << record;
      // The count word follows the fruit just put in, starting again at "one" for each cart. The
      // last branch gives "five" for any n above four.
      EXPECT_TRUE(ActivityTest::Has(events.audio, "cs_" + std::string(n == 1   ? "one"
                                                                      : n == 2 ? "two"
                                                                      : n == 3 ? "three"
                                                                      : n == 4 ? "four"
                                                                               : "five")));
      if (cart == 0 && n == 1) {
        // Six piles: the first of each drawer, then the others.
        EXPECT_EQ(record.find("{\"randomInfo\":[\""), 0u);
      }
    }
    // The last cart has no successor; after it the checkout begins.
    if (cart < 2) {
      ASSERT_TRUE(ActivityTest::StepUntil([&] { return m->cartGroup->currentIdx == cart + 1; }, 10));
      // The display counts from 1 and the index from 0: once cart 0 is full the index is 1 and the
      // display reads 2, which is cart + 2.
      EXPECT_EQ(m->counter->currentText->text(), std::to_string(cart + 2));
    }
  }
  // The checkout counts every fruit once more.
  EXPECT_TRUE(ActivityTest::StepUntil([m] { return m->finished(); }, 60));
  // Three separate tallies, the scanned fruits, the running index and the text on the display,
  // must all end at the sum of the orders.
  EXPECT_EQ(m->posMachine->scannedFruitCount, total);
  EXPECT_EQ(m->posMachine->fruitsIdx, total);
  EXPECT_EQ(m->posMachine->scannerText->text(), std::to_string(total));
  EXPECT_FALSE(m->counter->shown());
  EXPECT_FALSE(m->backButton->gameObject()->activeSelf());
  // A parked cart stands where it was sent.
  auto park = m->cartGroup->Local(m->cartGroup->destination->position());
  EXPECT_NEAR(m->cartGroup->carts[0]->transform()->localPosition().x, park.x, 1e-3);
}

TEST_F(CountSortTest, AFruitOfAnotherKindIsRefusedAndStays) {
  auto* m = Open();
  ASSERT_NE(m, nullptr);
  auto want = m->fruitsToPut[0].type;
  auto other = OtherKind(want);
  auto* pile = Pile(m, other);
  ASSERT_NE(pile, nullptr);
  // Taken before the tap, to show that the refused fruit is still in its pile.
  int before = pile->GetFruitCount();
  auto record = TapFor(m, other);
  EXPECT_NE(record.find("\"answer\":\"" + Engine::EnumName(other) + "\",\"isCorrect\":false"),
            std::string::npos)
      << record;
  EXPECT_EQ(pile->GetFruitCount(), before);
  EXPECT_EQ(m->cartGroup->currentCart->currentPutFruitNumber, 0);
  // The template's animator starts disabled, so finding it enabled shows that the refusal was
  // animated.
  EXPECT_TRUE(pile->GetComponent<Engine::Animator>()->enabled());
  // This flag belongs to the class and not to one pile. It must be down again after a refusal, as
  // no fruit is on its way to the cart.
  EXPECT_FALSE(PileOfFruits::isPutting());
}

TEST_F(CountSortTest, ASecondTapWhileAFruitFliesIsIgnored) {
  auto* m = Open();
  ASSERT_NE(m, nullptr);
  auto want = m->fruitsToPut[0].type;
  auto* pile = Pile(m, want);
  ASSERT_NE(pile, nullptr);
  // The second tap follows directly, before the first fruit has been recorded.
  ActivityTest::Tap(ActivityTest::At(pile->gameObject()));
  ActivityTest::Tap(ActivityTest::At(pile->gameObject()));
  ASSERT_TRUE(ActivityTest::StepUntil([&] { return !events.records.empty(); }, 10));
  // Waits well past the first record, so that a wrongly accepted second tap would have time to
  // leave its own.
  StepSeconds(3);
  EXPECT_EQ(events.records.size(), 1u);
  EXPECT_EQ(m->cartGroup->carts[0]->currentPutFruitNumber, 1);
}

TEST_F(CountSortTest, IdleStallsShowTheMarkerOverTheCartsKind) {
  auto* m = Open();
  ASSERT_NE(m, nullptr);
  auto* marker = m->stallGroup->affordanceObj.Get();
  // Hidden at first; it must take some idle time before the marker shows.
  EXPECT_FALSE(marker->activeSelf());
  ASSERT_TRUE(ActivityTest::StepUntil([marker] { return marker->activeSelf(); }, 6));
  auto at = marker->transform()->position();
  // A kind can lie in more than one pile, so the marker may stand over any of them. Only x and y
  // are compared, because depth does not matter here.
  bool overKind = false;
  auto* stall = (*m->stallGroup)[0];
  for (auto& d : stall->drawers)
    for (auto& p : d->pileOfFruits)
      if (p->Type() == m->fruitsToPut[0].type)
        overKind = overKind || (std::abs(p->CenterPosition.x - at.x) < 1e-3 &&
                                std::abs(p->CenterPosition.y - at.y) < 1e-3);
  EXPECT_TRUE(overKind);
}

TEST_F(CountSortTest, RowsBreakingTheOrdersAreRefused) {
  struct Case {
    const char* set;
    const char* check;
  };
  // Each row breaks one rule. '24' has two digits for the sample's three carts, and '205' holds a
  // 0, which would be an empty order. Two count words can never do, since three carts with at
  // least one fruit each need three. The last case gives four digits for its four carts, so that
  // only the number of carts is wrong.
  for (auto c : {Case{"fruit_number = '24'", "every fruit number with a digit 1 to 9 per cart"},
                 Case{"fruit_number = '205'", "every fruit number with a digit 1 to 9 per cart"},
                 Case{"keyword_audio = 'a;b'", "a count word up to the total of fruits"},
                 Case{"effect_audio = 'a;b;c'", "four effect sounds"},
                 Case{"background_music = 'a'", "two background musics"},
                 Case{"cart_number = 4, fruit_number = '1111'", "one to three carts"}}) {
    ASSERT_TRUE(ActivityTest::RefuseSampleRows<Orvane::MasterTableZentri2StemCountsort>(
        "zentri2_stem_countsort", c.set));
    ActivityTest::OpenPage(kPage);
    auto* m = M();
    ASSERT_NE(m, nullptr);
    EXPECT_TRUE(m->refused()) << c.set;
    EXPECT_TRUE(ActivityTest::Has(m->failedChecks(), c.check)) << c.set;
  }
}

// What the shared contract suite needs from a game: its manager, a sample page, the scene
// registration and a way to make the manager refuse the row.
struct Contract {
  using Manager = StemCountSortManager;
  static constexpr const char* page = kPage;
  static void RegisterScenes() { RegisterScene(); }
  static bool Refuse() {
    return ActivityTest::RefuseSampleRows<Orvane::MasterTableZentri2StemCountsort>(
        "zentri2_stem_countsort", "intro_sentence_audio = ''");
  }
};

TEST_F(CountSortTest, EachCartShowsThePictureOfItsKind) {
  auto* m = Open();
  ASSERT_NE(m, nullptr);
  std::set<const Engine::Sprite*> pictures;
  for (size_t c = 0; c < m->fruitsToPut.size(); ++c) {
    auto* cart = m->cartGroup->carts[c].Get();
    auto* setter = cart->fruitSpriteSetter.Get();
    ASSERT_NE(setter, nullptr);
    // Stays null if the setter has no entry for the kind, which the next assertion reports before
    // pictures are compared.
    const Engine::Sprite* expected = nullptr;
    for (auto& entry : setter->spritesPerFruit)
      if (entry.type == m->fruitsToPut[c].type) expected = entry.sprite.get();
    ASSERT_NE(expected, nullptr);
    // Compares the sprite objects themselves, so a different sprite that merely looks the same
    // would fail.
    EXPECT_EQ(setter->renderer->sprite().get(), expected) << c;
    pictures.insert(expected);
  }
  // Every cart has a kind of its own, so a picture of its own.
  EXPECT_EQ(pictures.size(), m->fruitsToPut.size());
}

TEST_F(CountSortTest, APictureWithoutTheKindsSpriteIsLoggedAndKept) {
  auto* object = Engine::GameObject::Create("Picture");
  auto* image = object->AddComponent<Engine::Image>();
  // The renderer field is left unset; the setter still has to reach the image on its own object.
  auto* setter = object->AddComponent<FruitSpriteSetter>();
  auto apple = Engine::Sprite::FromTexture(Engine::Texture2D::Create(4, 4));
  setter->spritesPerFruit.push_back({FruitType::APPLE, apple});
  std::vector<std::string> logs;
  // The sink writes into a local vector, so it must be removed before the test ends.
  int sink = Engine::Log::AddSink([&](const Engine::LogEntry& e) { logs.push_back(e.message); });
  setter->Set(FruitType::APPLE);
  // The missing kind is set second, so that the check can tell a kept apple from an image that was
  // never filled.
  setter->Set(FruitType::LEMON);
  Engine::Log::RemoveSink(sink);
  EXPECT_EQ(image->sprite(), apple);
  EXPECT_EQ(logs, std::vector<std::string>{"Can't find sprite for LEMON"});
}

TEST_F(CountSortTest, ABeltFruitShowsOneOfItsKindsPicturesOrNone) {
  auto* object = Engine::GameObject::Create("BeltFruit");
  auto* image = object->AddComponent<Engine::Image>();
  auto* fruit = object->AddComponent<FruitOnPos>();
  fruit->renderer = image;
  auto a = Engine::Sprite::FromTexture(Engine::Texture2D::Create(4, 4));
  auto b = Engine::Sprite::FromTexture(Engine::Texture2D::Create(4, 4));
  fruit->spritesPerFruitList.push_back({FruitType::LEMON, {a, b}});
  fruit->spritesPerFruitList.push_back({FruitType::APPLE, {}});
  std::set<const Engine::Sprite*> shown;
  // The picture is drawn at random from the kind's list. With two equally likely pictures, the
  // chance of missing one in 40 draws is about 2 in a million million.
  for (int i = 0; i < 40; ++i) {
    fruit->SetUp(FruitType::LEMON, -1, -2);
    shown.insert(image->sprite().get());
  }
  EXPECT_EQ(shown, (std::set<const Engine::Sprite*>{a.get(), b.get()}));
  // Runs after the lemons, so a null sprite shows that the old picture was taken away and not just
  // never set.
  fruit->SetUp(FruitType::APPLE, -1, -2);
  EXPECT_EQ(image->sprite(), nullptr);
  EXPECT_FLOAT_EQ(fruit->scannerEffectPosX, -1);
  EXPECT_FLOAT_EQ(fruit->destinationPosX, -2);
}

TEST_F(CountSortTest, AFirstPlayShowsTheTouchHandOverTheFirstCartsKindThenHidesIt) {
  // The flag has to be set before the page opens, as the hint belongs to the start of the game.
  Lessons::LessonSession::SetTutorial(true);
  auto* m = Open();
  ASSERT_NE(m, nullptr);
  ASSERT_NE(m->cursor, nullptr);
  auto* hand = m->cursor.Get();
  ASSERT_TRUE(ActivityTest::StepUntil([hand] { return hand->image->enabled(); }, 5));
  // The hand's "type" is an animator integer holding the cursor kind; it must fall back to None
  // once the hand is gone.
  EXPECT_EQ(hand->animator->GetInteger("type"), static_cast<int>(ZentriExerciseCommon::eCursorType::Touch));
  // Over a pile of the first cart's kind at the first stall.
  auto at = hand->transform()->position();
  bool overKind = false;
  for (auto& d : (*m->stallGroup)[0]->drawers)
    for (auto& p : d->pileOfFruits)
      if (p->Type() == m->fruitsToPut[0].type)
        overKind = overKind || (std::abs(p->CenterPosition.x - at.x) < 1e-3 &&
                                std::abs(p->CenterPosition.y - at.y) < 1e-3);
  EXPECT_TRUE(overKind);
  // It fades after 1.767 s and is gone at 2.8 s.
  ASSERT_TRUE(ActivityTest::StepUntil([hand] { return !hand->image->enabled(); }, 4));
  EXPECT_EQ(hand->animator->GetInteger("type"), static_cast<int>(ZentriExerciseCommon::eCursorType::None));
}

TEST_F(CountSortTest, ACartDrivenBySpeedArrivesExactlyEitherWay) {
  auto* m = Open();
  ASSERT_NE(m, nullptr);
  // The last cart is still waiting while the first is being served, so nothing else moves it
  // during the test.
  auto* cart = m->cartGroup->carts.back().Get();
  // Tries both directions, since a check for having passed the target depends on the sign. Six
  // units at speed 3 take 2 seconds: not done after 1, but done within the 2 that follow.
  for (float dx : {6.0f, -6.0f}) {
    auto from = cart->transform()->localPosition();
    Engine::Vector3 to{from.x + dx, from.y, from.z};
    bool done = false;
    // The lambda captures nothing and takes its data as parameters, which are copied into the
    // coroutine. Captures would live in the lambda object, which is gone before the routine ends.
    cart->StartRoutine([](Cart* c, Engine::Vector3 target, bool* flag) -> Engine::Routine {
      co_await c->MoveToUsingSpeed(target, 3);
      *flag = true;
    }(cart, to, &done));
    StepSeconds(1);
    EXPECT_FALSE(done) << dx;
    ASSERT_TRUE(ActivityTest::StepUntil([&] { return done; }, 2)) << dx;
    // Exact equality is meant: the cart must be set on the target and not stop a rounding error
    // away.
    EXPECT_EQ(cart->transform()->localPosition(), to) << dx;
  }
}

TEST_F(CountSortTest, AFirstPlaysMarketMusicStartsOnceTheHintHandHasGone) {
  Lessons::LessonSession::SetTutorial(true);
  auto* m = Open();
  ASSERT_NE(m, nullptr);
  auto* hand = m->cursor.Get();
  ASSERT_NE(hand, nullptr);
  auto musicOn = [] {
    auto* music = SoundManager::FindAudioSource(2);
    // The source may not exist before the music first plays, so null counts as silent.
    return music && music->isPlaying();
  };
  bool handSeen = false;
  ASSERT_TRUE(ActivityTest::StepUntil(
      [&] {
        // Updated before the music is asked about, so a hand visible in any step up to the last is
        // noticed. Without this the test would also pass if no hand had ever appeared.
        handSeen = handSeen || hand->image->enabled();
        return musicOn();
      },
      6));
  EXPECT_TRUE(handSeen);
  EXPECT_FALSE(hand->image->enabled());
}

TEST_F(CountSortTest, AClearedExercisesMarketMusicStartsAsTheFirstCartArrives) {
  Lessons::LessonSession::SetTutorial(false);
  auto* m = Open();
  ASSERT_NE(m, nullptr);
  // The short limit is the point: with a hand shown first the music would come only seconds later,
  // so 0.3 leaves no room for that wait.
  EXPECT_TRUE(ActivityTest::StepUntil(
      [] {
        auto* music = SoundManager::FindAudioSource(2);
        return music && music->isPlaying();
      },
      0.3f));
  EXPECT_FALSE(m->cursor->image->enabled());
}

// The cleared-exercise test of the STEM games: with the app's root object, cleared once the exercise
// is no longer a first play.
TEST_F(CountSortTest, TheClearedExerciseTestFollowsTheRootAndTheTutorialFlag) {
  Lessons::LessonSession::SetTutorial(true);
  EXPECT_FALSE(ZentriStemCommon::ExerciseHelper::IsClearedExercise());
  // The answer must change with the flag in the same world, so the helper may not keep an earlier
  // result.
  Lessons::LessonSession::SetTutorial(false);
  EXPECT_TRUE(ZentriStemCommon::ExerciseHelper::IsClearedExercise());
  // The kinds' count shares its value with the last kind, whose name stays "ORANGE".
  EXPECT_EQ(static_cast<int>(FruitType::LENGTH), 3);
  EXPECT_EQ(Engine::EnumName(FruitType::ORANGE), "ORANGE");
}

// Without the app's root object an exercise never counts as cleared, so the hint hand shows.
class ExerciseHelperAloneTest : public Engine::TestWorld {};
TEST_F(ExerciseHelperAloneTest, WithoutTheRootObjectNothingIsCleared) {
  // The flag alone would now say cleared, so the false below can only come from the absent root
  // object.
  Lessons::LessonSession::SetTutorial(false);
  EXPECT_FALSE(ZentriStemCommon::ExerciseHelper::IsClearedExercise());
  Lessons::LessonSession::SetTutorial(true);
}

}  // namespace
}  // namespace StemCountSort

namespace ActivityTest {
// Stands in the suite's own namespace, because the macro builds on names that were declared there
// with the suite.
INSTANTIATE_TYPED_TEST_SUITE_P(CountSort, ActivityContractTest, StemCountSort::Contract);
}  // namespace ActivityTest
