#include "engine/popups/KeywordPopup.h"

#include <gtest/gtest.h>

#include "engine/popups/PopupSceneTest.h"

namespace {

class KeywordPopupTest : public PopupTest {};

TEST_F(KeywordPopupTest, LayoutByKeywordCount) {
  struct Case {
    int count, templateIndex, container;
  };
  for (auto [count, templateIndex, container] :
       {Case{0, -1, 0}, Case{1, 0, 0}, Case{2, 1, 1}, Case{3, 2, 2}, Case{4, 2, 3}, Case{5, 3, 4},
        Case{6, 3, 4}, Case{7, 4, 5}, Case{10, 4, 5}, Case{11, 5, 6}, Case{12, 5, 6}}) {
    auto layout = KeywordPopup::LayoutFor(count);
    EXPECT_EQ(layout.templateIndex, templateIndex) << count;
    EXPECT_EQ(layout.containerIndex, container) << count;
  }
}

TEST_F(KeywordPopupTest, ShowsCardsInOrderInTheChosenContainer) {
  Engine::Color frame{1, 0, 0, 1}, lesson{0, 0, 1, 1};
  KeywordPopup::Show("Lesson 3", "Animals", {"cat", "dog", "cow", "hen"}, frame, lesson);
  Settle();
  EXPECT_EQ(TextAt("KeywordPopup/Frame/LessonText"), "Lesson 3");
  EXPECT_EQ(TextAt("KeywordPopup/Frame/TitleText"), "Animals");
  auto* container = Object("KeywordPopup/Frame/KeywordGroup3");
  ASSERT_NE(container, nullptr);
  ASSERT_EQ(container->transform()->childCount(), 4);
  std::vector<std::string> shown;
  for (auto* card : container->transform()->children()) {
    EXPECT_EQ(card->name(), "KeywordCard2(Clone)");
    shown.push_back(card->GetChild(1)->GetComponent<Engine::Text>()->text());
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"cat", "dog", "cow", "hen"}));
  for (int other : {0, 1, 2, 4, 5, 6})
    EXPECT_EQ(Object("KeywordPopup/Frame/KeywordGroup" + std::to_string(other)), nullptr) << other;
  EXPECT_EQ(Object("KeywordPopup/Frame")->GetComponent<Engine::Image>()->color(), frame);
  EXPECT_EQ(Object("KeywordPopup/Frame/LessonText")->GetComponent<Engine::Text>()->color(), lesson);
  Tap("KeywordPopup/Frame/CloseButton");
  Settle();
  EXPECT_FALSE(Loaded("KeywordPopup"));
}

TEST_F(KeywordPopupTest, EmptyListShowsTheFirstContainerEmpty) {
  KeywordPopup::Show("L", "T", {}, Engine::Color::white(), Engine::Color::white());
  Settle();
  auto* container = Object("KeywordPopup/Frame/KeywordGroup0");
  ASSERT_NE(container, nullptr);
  EXPECT_EQ(container->transform()->childCount(), 0);
}

}  // namespace
