/*
 * Checks the keyword popup first through LayoutFor alone, then by showing the real scene and
 * reading its objects. The scene tests call Show, let the load finish with Settle, and look
 * objects up by their path. They cover the order of the cards, the colours, the placing of the
 * cards on several screen shapes, and the empty list.
 */
#include "engine/popups/KeywordPopup.h"

#include <gtest/gtest.h>

#include "engine/popups/PopupSceneTest.h"

namespace {

class KeywordPopupTest : public PopupTest {};

TEST_F(KeywordPopupTest, LayoutByKeywordCount) {
  struct Case {
    int count, templateIndex, container;
  };
  // The counts sit on both sides of each step: 3 and 4 change only the container, while 4 and 5, 6
  // and 7, and 10 and 11 change both indices.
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
    // The clone's name tells which template it came from, here template 2, which three and four
    // keywords share.
    EXPECT_EQ(card->name(), "KeywordCard2(Clone)");
    shown.push_back(card->GetChild(1)->GetComponent<Engine::Text>()->text());
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"cat", "dog", "cow", "hen"}));
  // The other groups exist in the scene but are inactive, so a null result here means that the
  // lookup found no active object.
  for (int other : {0, 1, 2, 4, 5, 6})
    EXPECT_EQ(Object("KeywordPopup/Frame/KeywordGroup" + std::to_string(other)), nullptr) << other;
  EXPECT_EQ(Object("KeywordPopup/Frame")->GetComponent<Engine::Image>()->color(), frame);
  EXPECT_EQ(Object("KeywordPopup/Frame/LessonText")->GetComponent<Engine::Text>()->color(), lesson);
  Tap("KeywordPopup/Frame/CloseButton");
  Settle();
  EXPECT_FALSE(Loaded("KeywordPopup"));
}

// Every card has a place of its own inside the frame, on every screen shape, and its word shows
// whole.
TEST_F(KeywordPopupTest, EveryWordShowsOnACardOfItsOwnInsideTheFrame) {
  struct Shape {
    int width, height;
  };
  for (auto [width, height] : {Shape{1920, 1080}, Shape{1440, 1080}, Shape{2340, 1080}}) {
    Engine::Screen::SetResolution(width, height);
    // Up to 20 keywords fit at the full card height. The 26 need six rows and so exercise the
    // shrinking of the cells.
    for (int count : {1, 2, 3, 4, 5, 6, 7, 10, 11, 12, 20, 26}) {
      std::vector<std::string> words;
      // Every third word is long, starting with the first, so even a single card has to fit a long
      // one.
      for (int i = 0; i < count; ++i) words.push_back(i % 3 == 0 ? "caterpillar" : "w" + std::to_string(i));
      KeywordPopup::Show("Lesson 1", "Count to Five", words, Engine::Color::white(), Engine::Color::white());
      Settle();
      std::string at = std::to_string(width) + "x" + std::to_string(height) + ", " + std::to_string(count);
      auto container = KeywordPopup::LayoutFor(count).containerIndex;
      auto* group = Object("KeywordPopup/Frame/KeywordGroup" + std::to_string(container));
      ASSERT_NE(group, nullptr) << at;
      ASSERT_EQ(group->transform()->childCount(), count) << at;
      auto box = [](Engine::Transform* t) {
        Engine::Vector3 c[4];
        static_cast<Engine::RectTransform*>(t)->GetWorldCorners(c);
        // Corners 0 and 2 are diagonal opposites, which is enough to give the position and size of
        // an upright rectangle.
        return Engine::Rect(c[0].x, c[0].y, c[2].x - c[0].x, c[2].y - c[0].y);
      };
      Engine::Rect frame = box(Object("KeywordPopup/Frame")->transform());
      std::vector<Engine::Rect> placed;
      for (auto* card : group->transform()->children()) {
        Engine::Rect r = box(card);
        EXPECT_GE(r.xMin(), frame.xMin()) << at;
        EXPECT_LE(r.xMax(), frame.xMax()) << at;
        EXPECT_GE(r.yMin(), frame.yMin()) << at;
        EXPECT_LE(r.yMax(), frame.yMax()) << at;
        // The frame could itself be wider than a narrow screen, so being inside it doesn't prove
        // that a card is visible.
        EXPECT_GE(r.xMin(), 0) << at;
        EXPECT_LE(r.xMax(), static_cast<float>(width)) << at;
        // Comparing with the cards placed so far covers each pair once.
        for (const auto& other : placed) EXPECT_FALSE(r.Overlaps(other)) << at;
        placed.push_back(r);
        auto* label = card->GetChild(1)->GetComponent<Engine::Text>();
        EXPECT_EQ(label->truncatedFrom(), 0) << at << " " << label->text();
      }
      // Each round closes its popup, because the next one uses the same scene name and object
      // paths.
      Tap("KeywordPopup/Frame/CloseButton");
      Settle();
    }
  }
}

TEST_F(KeywordPopupTest, EmptyListShowsTheFirstContainerEmpty) {
  KeywordPopup::Show("L", "T", {}, Engine::Color::white(), Engine::Color::white());
  Settle();
  auto* container = Object("KeywordPopup/Frame/KeywordGroup0");
  // LayoutFor(0) gives container 0 and no template, so the group is active but has no children.
  ASSERT_NE(container, nullptr);
  EXPECT_EQ(container->transform()->childCount(), 0);
}

}  // namespace
