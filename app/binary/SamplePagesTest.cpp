// Every activity page of the sample lesson, opened as the binary registers the scenes: each
// activity takes its sample row (no check of its needs fails) and starts playing, with every
// clip and picture it asks for found among the built-in resources; and every lesson has an icon
// on its page for each of its pages.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "activities/common/ActivityEventsTest.h"
#include "activities/common/ActivitySceneTest.h"
#include "app/binary/SubsystemWiring.h"
#include "app/scenes/AppScenes.h"
#include "engine/resources/Resources.h"
#include "lessons/frame/SequenceManager.h"
#include "lessons/map/LessonCardFormat.h"
#include "lessons/map/MoreLessonListManager.h"
#include "lessons/map/MoreLessonPageManager.h"
#include "masterdata/tables/CurriculumTables.h"
#include "platform/assets/Resources.h"
#include "platform/runtime/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Screen.h"
#include "platform/scene/WorldTest.h"
#include "tests/peers/TestInstall.h"

using Lessons::SequenceManager;

namespace {

// The sample lessons of every activity.
constexpr const char* kSamplerLesson = "_sampler_lesson_";

class SamplePagesTest : public Engine::TestWorld {
 protected:
  SamplePagesTest() {
    Engine::Screen::SetResolution(1000, 500);
    SequenceManager::RegisterTemplate();
    AppScenes::Register();
    SubsystemWiring::RegisterActivityScenes();
    ActivityTest::AddSoundManager();
    ActivityTest::RecordInto(events);
    ActivityTest::LoadLaunchedScenes();
    Engine::SceneManager::RegisterScene("Blank", [](Engine::Scene) {});
    sink = Engine::Log::AddSink([this](const Engine::LogEntry& e) {
      if (e.message.find("check failed") != std::string::npos) refusals.push_back(e.message);
      for (const char* missing : {"not load Resources", "LoadSprite Error", "sprite is null"})
        if (e.message.find(missing) != std::string::npos) missingResources.push_back(e.message);
    });
  }
  ~SamplePagesTest() override { Engine::Log::RemoveSink(sink); }

  Peers::TestInstall install;
  ActivityTest::Events events;
  ActivityTest::RootStandIn root;
  std::vector<std::string> refusals;
  std::vector<std::string> missingResources;
  int sink = 0;
};

// A lesson's page shows an icon for each of its open pages: no lesson of the sample has more
// than its page's layout holds.
TEST_F(SamplePagesTest, EveryLessonsOpenPagesEachHaveAnIconOnItsPage) {
  ASSERT_TRUE(ActivityTest::LoadSampleMasterData());
  Lessons::LessonPageTemplates::Register();
  auto* holder = Engine::GameObject::Create("Pages");
  for (const auto& [id, lesson] : *Orvane::MasterTableVazLesson::GetDic()) {
    auto asset =
        ::Resources::Load<Engine::TemplateAsset>("MainLessonType/TYPE_" + std::to_string(lesson.LayoutType));
    ASSERT_TRUE(asset) << id;
    auto* made = asset->Instantiate(holder->transform());
    auto* page = made ? made->GetComponent<Lessons::MoreLessonPageInfo>() : nullptr;
    ASSERT_NE(page, nullptr) << id;
    std::size_t open = 0;
    for (const auto& [pageId, row] : *Orvane::MasterTableVazLessonPage::GetDic())
      if (row.ContentOpen == 1 && row.VazLessonMid.value_or("") == id) ++open;
    EXPECT_GT(open, 0u) << id;
    EXPECT_LE(open, page->exerciseIconList.size()) << id;
  }
}

// A lesson card shows its lesson's number: no two lessons of one level share one, and the
// remembered lesson of a tab (a level and a number) names one card.
TEST_F(SamplePagesTest, EveryLessonOfALevelHasANumberOfItsOwn) {
  ASSERT_TRUE(ActivityTest::LoadSampleMasterData());
  std::map<std::string, std::map<std::string, std::string>> numbers;  // level -> number -> lesson
  for (const auto& [id, lesson] : *Orvane::MasterTableVazLesson::GetDic()) {
    std::string number = Lessons::LessonNumber(lesson.LessonNumID.value_or(""));
    EXPECT_FALSE(number.empty()) << id;
    auto [at, added] = numbers[lesson.AppName.value_or("")].emplace(number, id);
    EXPECT_TRUE(added) << id << " and " << at->second << " are both lesson " << number << " of "
                       << lesson.AppName.value_or("");
  }
}

TEST_F(SamplePagesTest, EveryActivityPlaysItsSampleRow) {
  ASSERT_TRUE(ActivityTest::LoadSampleMasterData());
  root.Install();
  std::vector<std::string> pages;
  for (const auto& [id, page] : *Orvane::MasterTableVazLessonPage::GetDic())
    if (page.VazLessonMid.value_or("").find(kSamplerLesson) != std::string::npos) pages.push_back(id);
  ASSERT_FALSE(pages.empty());
  int played = 0;
  for (const auto& page : pages) {
    refusals.clear();
    missingResources.clear();
    Engine::SceneManager::LoadScene("Blank");
    Step();
    ActivityTest::OpenPage(page);
    std::string scene = Engine::SceneManager::GetActiveScene().name();
    if (scene.empty() || AppScenes::IsPlaceholder(scene.c_str())) continue;
    // Long enough for the intro and the first turns, whose clips and pictures are asked for then.
    StepSeconds(25.0f, ActivityTest::kFrame);
    EXPECT_TRUE(refusals.empty()) << page << " (" << scene << "): " << refusals.front();
    EXPECT_TRUE(missingResources.empty()) << page << " (" << scene << "): " << missingResources.front();
    ++played;
  }
  // The phonics activities at least.
  EXPECT_GE(played, 13);
}

}  // namespace
