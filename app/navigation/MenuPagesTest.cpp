/*
 * Opens each menu page over the running app and closes it with its back button. The fixture starts
 * the app and waits for the login before each test, then Open loads a page additively and steps
 * frames until it is there. Objects are looked up by the names the BuildScene functions give them,
 * so renaming one there breaks these tests.
 */
#include "app/navigation/MenuPages.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "app/root/AppTest.h"
#include "masterdata/tables/CurriculumTables.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace {

class MenuPagesTest : public AppTest {
 protected:
  void SetUp() override {
    AppTest::SetUp();
    StartApp(false);
    ASSERT_TRUE(WaitForLogin());
  }
  // Returns false when the scene has not appeared by the time StepUntil gives up, so callers
  // assert on it.
  bool Open(const char* scene) {
    Engine::SceneManager::LoadScene(scene, Engine::LoadSceneMode::Additive);
    return StepUntil([scene] { return InScene(scene); });
  }
};

TEST_F(MenuPagesTest, CurriculumOverviewShowsEachCurriculumWithItsLessonsAndItsBackButtonClosesIt) {
  ASSERT_TRUE(Open(OurCurriculumManager::kSceneName));
  auto* page = Engine::FindObjectOfType<OurCurriculumManager>();
  ASSERT_NE(page, nullptr);
  ASSERT_EQ(page->banner.size(), 2u);
  EXPECT_FALSE(page->banner[0]->activeSelf());
  EXPECT_TRUE(page->banner[1]->activeSelf());
  EXPECT_FALSE(page->bottomSignUp->activeSelf());
  EXPECT_FLOAT_EQ(page->scrollContent->sizeDelta().y, 3100);

  std::map<std::string, int> lessons;
  auto dic = Orvane::MasterTableVazLesson::GetDic();
  ASSERT_TRUE(dic);
  // The expected counts come from the same table the page reads, so new lessons need no change
  // here.
  for (const auto& [id, lesson] : *dic) ++lessons[lesson.AppName.value_or("")];
  ASSERT_FALSE(lessons.empty());
  for (const auto& [name, count] : lessons) {
    auto* card = page->scrollContent->Find(name);
    ASSERT_NE(card, nullptr) << name;
    auto* text = card->Find("Count")->GetComponent<Engine::Text>();
    // Looks for the number alone, which keeps the check independent of the caption's wording.
    EXPECT_NE(text->text().find(std::to_string(count)), std::string::npos) << name << ": " << text->text();
  }

  // Fires the click event directly, so the listener is tested without touch input or layout.
  page->backButton->onClick.Invoke();
  EXPECT_TRUE(StepUntil([] { return !InScene(OurCurriculumManager::kSceneName); }));
}

TEST_F(MenuPagesTest, LearningGuideBackButtonClosesTheGuide) {
  ASSERT_TRUE(Open(LearningGuidePopup::kSceneName));
  auto* back = Engine::GameObject::Find("LearningGuidePopup/Page/BackButton");
  ASSERT_NE(back, nullptr);
  for (int step = 1; step <= 4; ++step) {
    auto* text = Engine::GameObject::Find("LearningGuidePopup/Page/Step" + std::to_string(step) + "/Text");
    ASSERT_NE(text, nullptr) << step;
    EXPECT_FALSE(text->GetComponent<Engine::Text>()->text().empty()) << step;
  }
  back->GetComponent<Engine::Button>()->onClick.Invoke();
  EXPECT_TRUE(StepUntil([] { return !InScene(LearningGuidePopup::kSceneName); }));
}

}  // namespace
