/*
 * Checks the score results, the popup and the key that best values are stored under. A fixture
 * installs a fake profile and a current exercise, so results built in a test read and write the
 * preference key "prof-1page-9". Several tests build results one after another on purpose: each
 * one changes the stored best that the next one meets, so their order matters. The popup test
 * builds a small object tree by hand with the child names the popup looks up.
 */
#include "lessons/frame/SequencePopup.h"

#include <gtest/gtest.h>

#include <set>

#include "appbase/services/AppServices.h"
#include "appbase/services/FakeChildProfileTest.h"
#include "appbase/state/GlobalStateData.h"
#include "lessons/state/Exercises.h"
#include "lessons/state/LessonSession.h"
#include "platform/device/Preferences.h"
#include "platform/scene/Transform.h"
#include "platform/scene/WorldTest.h"
#include "tests/peers/TestInstall.h"

namespace Lessons {

namespace {

// The profile store of the root object, with the current profile "prof-1".
void UseProfileStore(bool exists) {
  // Both closures copy the flag, so a later call with another value sets up the store afresh, as
  // the key test does for each case.
  auto child = FakeChildProfile::Install();
  child->storeExists = [exists] { return exists; };
  child->profile = [exists]() -> std::optional<AppProfile> {
    if (!exists) return std::nullopt;
    AppProfile profile;
    profile.profile_ID = "prof-1";
    return profile;
  };
}

class ScoreTest : public Engine::TestWorld {
 protected:
  ScoreTest() {
    // Members are built before the constructor body runs, so `install` is already in place when
    // the profile and the exercise are set.
    UseProfileStore(true);
    LessonSession::SetCurrentExercise(ExerciseOfPage("page-9", ExerciseType::rhyme_play, 1, 1));
  }
  Peers::TestInstall install;
};

TEST_F(ScoreTest, BestPointsAreKeptPerProfileAndContent) {
  struct Case {
    int points;
    int shownBest;
    bool newRecord;
    int stored;
  };
  // The rows share one stored value. 5 is the first play, 3 leaves 5 stored, 8 beats it while
  // still showing the old best 5, and the second 8 only equals the best, so it is no record.
  for (auto c : {Case{5, 5, true, 5}, Case{3, 5, false, 5}, Case{8, 5, true, 8}, Case{8, 8, false, 8}}) {
    SequenceScore::Score score(2, c.points);
    EXPECT_EQ(score.bestRecord, c.shownBest) << c.points;
    EXPECT_EQ(score.IsNewRecord(), c.newRecord) << c.points;
    EXPECT_EQ(Engine::Preferences::GetInt("prof-1page-9"), c.stored) << c.points;
  }
  EXPECT_EQ(SequenceScore::Score(1, 0).GetBestScoreText(), "8");
}

TEST_F(ScoreTest, ShorterTimesAreBetterAndEqualOnesAreNoRecord) {
  SequenceScore::Timer first(3, 75);
  EXPECT_TRUE(first.IsNewRecord());
  EXPECT_EQ(first.GetTimeText(SequenceScore::Timer::TimeType::MIN), "01");
  EXPECT_EQ(first.GetTimeText(SequenceScore::Timer::TimeType::SEC), "15");
  // 1 minute and 15 seconds make the same 75 seconds as the first play, and an equal time must not
  // count as a record.
  SequenceScore::Timer same(3, 1, 15);
  EXPECT_FALSE(same.IsNewRecord());
  SequenceScore::Timer faster(3, 70);
  EXPECT_TRUE(faster.IsNewRecord());
  EXPECT_EQ(faster.GetBestTimeText(), "1:15");  // the best from before this play
  EXPECT_EQ(Engine::Preferences::GetInt("prof-1page-9"), 70);
  // 600 seconds lose to the stored 70, so the best shown is 1:10 and its seconds read "10".
  SequenceScore::Timer slower(3, 600);
  EXPECT_FALSE(slower.IsNewRecord());
  EXPECT_EQ(slower.GetTimeText(SequenceScore::Timer::TimeType::BESTSEC), "10");
}

TEST_F(ScoreTest, KeysFollowProfileAndContent) {
  struct Case {
    bool profileStore;
    std::string page;
    int64_t number;
    std::string key;
  };
  // A page name comes first in the key, otherwise the number is used, so "prof-1" and 42 join to
  // "prof-142". The row without page or number must stay last, because the checks after the loop
  // need its empty key.
  for (const auto& c : {Case{true, "page-9", 0, "prof-1page-9"}, Case{true, "", 42, "prof-142"},
                        Case{false, "", 0, "EXERCISESCORETESTKEY"}, Case{true, "", 0, ""}}) {
    UseProfileStore(c.profileStore);
    auto& info = *GlobalStateData::exerciseInfo;
    info.strContentID = c.page;
    info.contentID = c.number;
    EXPECT_EQ(GlobalStateData::BestScoreKey(), c.key) << c.page << c.number;
  }
  // Without a key every play is a first one and nothing is stored.
  EXPECT_TRUE(SequenceScore::Score(1, 3).isFirstTime);
  EXPECT_FALSE(Engine::Preferences::HasKey(""));
}

TEST_F(ScoreTest, SentenceComesFromTheStarGroup) {
  struct Case {
    int sentences, stars;
    std::set<int> allowed;
  };
  // Star counts outside the range move to the nearest group: 6 sentences make groups of 2, so 7
  // stars count as 3 and allow 4 and 5, while 0 stars count as 1 and allow 0 and 1.
  for (const auto& c : {Case{9, 2, {3, 4, 5}}, Case{9, 1, {0, 1, 2}}, Case{9, 3, {6, 7, 8}}, Case{2, 3, {0}},
                        Case{0, 2, {0}}, Case{6, 7, {4, 5}}, Case{6, 0, {0, 1}}}) {
    // The pick is random, so one call could pass by chance; repeated calls make a wrong range
    // likely to show.
    for (int i = 0; i < 20; ++i)
      EXPECT_TRUE(c.allowed.count(SequencePopup::PickSentence(c.sentences, 3, c.stars)))
          << c.sentences << " " << c.stars;
  }
}

TEST_F(ScoreTest, PopupShowsStarsBadgeAndTheChosenSentence) {
  auto* root = Engine::GameObject::Create("Popup");
  auto* popup = root->AddComponent<SequencePopup>();
  auto child = [](const char* name, Engine::Transform* parent) {
    return Engine::GameObject::Create(name, parent)->transform();
  };
  popup->starsTr = child("stars", root->transform());
  for (int i = 0; i < 3; ++i) child(("star_" + std::to_string(i)).c_str(), popup->starsTr.Get());
  popup->limitedScoreTr = child("limited", root->transform());
  child("scoreText", popup->limitedScoreTr.Get())->gameObject()->AddComponent<Engine::Text>();
  child("total", child("parent", popup->limitedScoreTr.Get()))->gameObject()->AddComponent<Engine::Text>();
  popup->reactText = child("react", root->transform())->gameObject()->AddComponent<Engine::Text>();
  int picked = -1;
  // Three sentences for three stars leave one per group, which makes the pick certain: 2 stars
  // give index 1, "b".
  popup->SetScorePopup(SequenceScore::LimitedScore(2, 4, 6), {"a", "b", "c"}, [&](int i) { picked = i; });
  EXPECT_EQ(picked, 1);
  EXPECT_EQ(popup->reactText->text(), "b");
  EXPECT_TRUE(popup->starsTr->Find("star_1")->gameObject()->activeSelf());
  EXPECT_FALSE(popup->starsTr->Find("star_2")->gameObject()->activeSelf());
  EXPECT_EQ(popup->limitedScoreTr->Find("scoreText")->GetComponent<Engine::Text>()->text(),
            "You've found 4!");
  EXPECT_EQ(popup->limitedScoreTr->Find("parent/total")->GetComponent<Engine::Text>()->text(), "6");
  EXPECT_TRUE(popup->IsSetScorePopup());
  popup->HideAll();
  EXPECT_TRUE(popup->IsSetScorePopup());
  // Switching the object off runs OnDisable, which clears the flag that HideAll had left alone.
  root->SetActive(false);
  EXPECT_FALSE(popup->IsSetScorePopup());
}

}  // namespace

}  // namespace Lessons
