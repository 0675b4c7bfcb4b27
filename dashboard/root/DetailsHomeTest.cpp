// The details home's program rows and the root's pool of them.
#include "dashboard/root/AnalysisModule.h"
#include "dashboard/root/CompositionRoot.h"
#include "dashboard/root/HandwritingModule.h"
#include "dashboard/root/HomeModule.h"
#include "dashboard/root/ProgressPagesTest.h"
#include "dashboard/root/ReportsModule.h"
#include "dashboard/root/RootContext.h"
#include "dashboard/root/RootModule.h"
#include "dashboard/root/SpeechModule.h"

namespace VazDashboard {

// Feeds a details home with hand-made progress answers and reads the outcome from the real row
// views, then checks the pool that the root itself supplies. The first test builds its own pool so
// that every row's dot works on one shared Unread object. Answers arrive only when the test gives
// them, so each Show is followed by an Answer, with a Settle after both. Taps come back through
// the callbacks into local vectors and a counter.
TEST_F(ProgressPagesTest, DetailsHomeListsProgramsInOrderAndReportsTheirTaps) {
  auto answers = std::make_shared<ProgressAnswers>();
  auto unread = std::make_shared<Unread>();
  auto pool = std::make_shared<DefaultPool<KeywordsProgressPresenter>>([this, unread] {
    return std::make_shared<KeywordsProgressPresenter>(
        Resolve<KeywordsProgressPresenter, IKeywordsProgressView, KeywordsProgressView>(),
        std::make_shared<UnreadIndicatorPresenter>(
            Resolve<UnreadIndicatorPresenter, IUnreadIndicatorView, UnreadIndicatorView>(), unread));
  });
  std::vector<std::string> lists, deliverables;
  int infos = 0;
  auto* view = Resolve<DetailsHomePresenter, IDetailsHomeView, DetailsHomeView>();
  auto home = std::make_shared<DetailsHomePresenter>(
      view, "p1", answers, pool, root->Context().Programs(),
      [&](const std::string& id) { lists.push_back(id); },
      [&](const std::string& id) { deliverables.push_back(id); }, [&] { ++infos; });
  // The null stands in the place of the list callback. The constructor itself has to reject it, so
  // a home without that callback never exists.
  EXPECT_THROW(
      DetailsHomePresenter(
          view, "p1", answers, pool, root->Context().Programs(), nullptr, [](const std::string&) {}, [] {}),
      Engine::ArgumentNullException);

  home->Show();
  Settle();
  // Answered as zentri, rhyme, sound, while the rows are expected as rhyme, sound, zentri, so the
  // order of the answer cannot be what sorts them.
  answers->Answer("p1", ProgressOf("p1", {Program("p1", "zentri", 3, 3, 2), Program("p1", "rhyme", 1, 0, 0),
                                          Program("p1", "sound", 2, 10, 10)}));
  Settle();
  ASSERT_EQ(home->ItemPresenters().size(), 3u);
  // The percentage is cut, not rounded: 2 of 3 is 66.67 and reads 66, while the bar keeps the
  // exact two thirds. With a total of 0, rhyme has to read 0 without a division.
  struct Row {
    const char* program;
    const char* text;
    bool progress;
    float share;
  } rows[] = {{"rhyme", "0<size=40>%</size>", false, 0},
              {"sound", "100<size=40>%</size>", true, 1},
              {"zentri", "66<size=40>%</size>", true, 2.0f / 3}};
  for (std::size_t i = 0; i < std::size(rows); ++i) {
    SCOPED_TRACE(rows[i].program);
    const auto& item = home->ItemPresenters()[i];
    auto* row = dynamic_cast<KeywordsProgressView*>(item->View());
    EXPECT_EQ(item->Model().ID().ProgramID(), std::optional<std::string>(rows[i].program));
    EXPECT_EQ(row->completionPercentText->text(), rows[i].text);
    EXPECT_EQ(row->completionPercentText->color(),
              rows[i].progress ? row->hasProgressTextColor : row->noProgressTextColor);
    const float width = static_cast<Engine::RectTransform*>(row->fillRt->parent())->rect().width;
    EXPECT_NEAR(row->fillRt->rect().width, width * rows[i].share, 0.01f);
    EXPECT_TRUE(item->UnreadIndicator()->Visible);
  }

  auto& zentri = home->ItemPresenters()[2];
  auto* zentriRow = dynamic_cast<KeywordsProgressView*>(zentri->View());
  // The bar reports the list and leaves the dot alone; the program button further down reports the
  // deliverables and clears it.
  zentriRow->barButton->onClick.Invoke();
  EXPECT_EQ(lists, (std::vector<std::string>{"zentri"}));
  EXPECT_TRUE(zentri->UnreadIndicator()->Visible);
  zentriRow->programButton->onClick.Invoke();
  EXPECT_EQ(deliverables, (std::vector<std::string>{"zentri"}));
  EXPECT_FALSE(zentri->UnreadIndicator()->Visible);
  view->infoButton->onClick.Invoke();
  EXPECT_EQ(infos, 1);

  // Hidden: every row back in the pool, and a new show lists them again on the same rows.
  auto shown = home->ItemPresenters();
  // The copy in `shown` keeps the presenters reachable once Hide has emptied the home's own list.
  home->Hide();
  EXPECT_TRUE(home->ItemPresenters().empty());
  for (const auto& item : shown) EXPECT_FALSE(item->IsVisible());
  home->SetProfileID("p2");
  home->Show();
  Settle();
  answers->Answer("p2", ProgressOf("p2", {}));
  Settle();
  EXPECT_TRUE(home->ItemPresenters().empty());
  // This row is back in the pool, so a handler still attached would push a second id into `lists`.
  zentriRow->barButton->onClick.Invoke();
  EXPECT_EQ(lists.size(), 1u);
}

TEST_F(ProgressPagesTest, TheRootsKeywordsProgressPoolMakesRowsWithTheirOwnUnreadDots) {
  auto pool = root->KeywordsProgressListItemPool();
  ASSERT_EQ(pool, root->KeywordsProgressListItemPool());
  auto a = pool->Borrow(), b = pool->Borrow();
  ASSERT_NE(a->UnreadIndicator(), b->UnreadIndicator());
  EXPECT_NE(dynamic_cast<KeywordsProgressView*>(a->View()), nullptr);
  EXPECT_NE(a->UnreadIndicator()->View(), nullptr);
  a->UnreadIndicator()->SetAsLatest(Program("p1", "rhyme", 1, 4, 0));  // seen before one more was done
  a->SetModel(Program("p1", "rhyme", 1, 4, 1));
  a->Show();
  EXPECT_TRUE(a->UnreadIndicator()->Visible);
  // Nothing was shown on b; a dot shared between the rows would have lit here too.
  EXPECT_FALSE(b->UnreadIndicator()->Visible);
  pool->Return(a);
  // b is still out, so the pool has to hand back the returned row rather than make a third.
  EXPECT_EQ(pool->Borrow(), a);
}

}  // namespace VazDashboard
