/*
 * Drives the navigation service and a real view stack together and checks the order in which pages
 * show and hide. Test pages write each call into one shared list, which a test clears just before
 * the step it examines. The back button is tapped through the scene, so its wiring to the stack is
 * covered too.
 */
#include "dashboard/core/CallBackActionsWithLauncherService.h"
#include "dashboard/core/IPagePresenter.h"
#include "dashboard/core/ISubPage.h"
#include "dashboard/core/NavigationService.h"
#include "dashboard/core/ViewStackService.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "dashboard/core/BasePresenter.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiSceneTest.h"

namespace VazDashboard {
namespace {

using Presentation::Enums::PageId;

class PageView : public BaseView {};

// A page that records its shows and hides in a shared list.
class Page : public BasePresenter<IView>, public IPagePresenter {
 public:
  // The list is held by reference and shared by the fixture's pages, so it shows the order of
  // calls across pages, not just within one.
  Page(IView* view, std::string name, std::vector<std::string>& calls,
       Presentation::Enums::PageId id = Presentation::Enums::PageId::Home)
      : BasePresenter(view), name(std::move(name)), calls(calls), id(id) {}
  void Show() override {
    BasePresenter::Show();
    calls.push_back("show " + name);
  }
  void Hide() override {
    BasePresenter::Hide();
    calls.push_back("hide " + name);
  }
  Presentation::Enums::PageId PageId() const override { return id; }
  std::string name;
  std::vector<std::string>& calls;
  Presentation::Enums::PageId id;
};
// Differs from Page only by ISubPage, which the service looks for with a dynamic cast to leave the
// active page unchanged.
class GalleryPage : public Page, public ISubPage {
 public:
  using Page::Page;
};
// Adds no behaviour, but has its own type, which PopTo needs to tell it from Page.
class AchievementPage : public Page {
 public:
  using Page::Page;
};

class NavigationServiceTest : public Engine::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    pages = Rect("Pages", canvas->transform(), {0, 0}, {1000, 500})->transform();
    modals = Rect("Modals", canvas->transform(), {0, 0}, {1000, 500})->transform();
    // The tests tap at {-450, 200}, the position given here, so moving the button means changing
    // those taps.
    auto* button = MakeImage("BackButton", {-450, 200}, {80, 80});
    back = button->gameObject()->AddComponent<Engine::Button>();
    stack = std::make_unique<ViewStackService>(pages, back);
    navigation = std::make_unique<NavigationService>(stack.get(), modals);
  }
  template <class P = Page>
  std::shared_ptr<P> MakePage(const std::string& name, PageId id = PageId::Home) {
    // The view starts under the canvas, not under the pages or modals container, so the parent
    // checks prove that it was moved.
    auto* view =
        Rect(name.c_str(), canvas->transform(), {0, 0}, {10, 10})->gameObject()->AddComponent<PageView>();
    return std::make_shared<P>(view, name, calls, id);
  }
  bool BackShown() const { return back->gameObject()->activeSelf(); }

  std::vector<std::string> calls;
  Engine::Transform* pages = nullptr;
  Engine::Transform* modals = nullptr;
  Engine::Button* back = nullptr;
  std::unique_ptr<ViewStackService> stack;
  // Declared after the stack so that it is destroyed first: its destructor still calls the stack.
  std::unique_ptr<NavigationService> navigation;
};

TEST_F(NavigationServiceTest, ASubPageKeepsTheActivePageAndTheBackButtonLeavesIt) {
  auto home = MakePage("home");
  auto gallery = MakePage<GalleryPage>("gallery", PageId::HandwritingGallery);
  navigation->PushAndReset(home);
  EXPECT_FALSE(BackShown());
  EXPECT_EQ(navigation->ActivePageLiveData()->Value(), home);
  EXPECT_EQ(dynamic_cast<BaseView*>(home->View())->transform()->parent(), pages);
  navigation->Push(gallery);
  EXPECT_TRUE(BackShown());
  EXPECT_EQ(navigation->ActivePageLiveData()->Value(), home);

  calls.clear();
  Tap({-450, 200});  // the back button, through frames
  EXPECT_EQ(calls, (std::vector<std::string>{"hide gallery", "show home"}));
  EXPECT_FALSE(BackShown());
  EXPECT_EQ(stack->Count(), 1);

  // A page pushed on top becomes active; leaving it with the back button keeps that value.
  auto achievements = MakePage<AchievementPage>("achievements", PageId::Achievement);
  navigation->Push(achievements);
  EXPECT_EQ(navigation->ActivePageLiveData()->Value(), achievements);
  Tap({-450, 200});
  EXPECT_EQ(navigation->ActivePageLiveData()->Value(), achievements);
  EXPECT_EQ(stack->Count(), 1);
}

TEST_F(NavigationServiceTest, PushAndResetShowsEachPageBelowInTurn) {
  auto a = MakePage("a"), b = MakePage("b"), c = MakePage("c"), next = MakePage("next");
  navigation->PushAndReset(a);
  navigation->Push(b);
  navigation->Push(c);
  navigation->Push(c);  // no de-duplication
  EXPECT_EQ(stack->Count(), 4);
  // Takes off the second c, leaving a, b, c for the reset to unwind.
  stack->Pop();
  calls.clear();
  navigation->PushAndReset(next);
  // The reset pops one page at a time, so b and a each show briefly before they are hidden, and
  // next shows last.
  EXPECT_EQ(calls, (std::vector<std::string>{"hide c", "show b", "hide b", "show a", "hide a", "show next"}));
  EXPECT_EQ(navigation->ActivePageLiveData()->Value(), next);
  stack->Pop();
  // The line before removed the only page. Pop on an empty stack throws, unlike PopTo, which the
  // next test calls on an empty stack without an error.
  EXPECT_THROW(stack->Pop(), Engine::InvalidOperationException);
}

TEST_F(NavigationServiceTest, PopToStopsAtTheExactClass) {
  auto home = MakePage("home");
  navigation->PushAndReset(home);
  navigation->Push(MakePage<AchievementPage>("achievements"));
  navigation->Push(MakePage<GalleryPage>("gallery"));
  navigation->Push(MakePage<GalleryPage>("gallery2"));
  navigation->PopTo<AchievementPage>();
  EXPECT_EQ(stack->Count(), 2);
  // The stack holds home and achievements here. If a subclass counted as Page, achievements would
  // match and the count would stay 2.
  navigation->PopTo<Page>();  // a subclass does not count
  EXPECT_EQ(stack->Count(), 1);
  navigation->PopTo<GalleryPage>();  // absent: the stack ends empty
  EXPECT_EQ(stack->Count(), 0);
  navigation->PopTo<GalleryPage>();
}

TEST_F(NavigationServiceTest, TheStackAndTheBackButtonCallNoServiceThatIsGone) {
  auto a = MakePage("a"), b = MakePage("b"), modal = MakePage("modal");
  navigation->PushAndReset(a);
  navigation->Push(b);
  navigation->PresentModal(modal);
  // The modal is still visible at this point; the list checked below has no "hide modal", which
  // shows that the callback went with the service.
  navigation.reset();
  calls.clear();
  stack->Pop();  // no navigation service is told of the change any more
  stack->Push(b);
  EXPECT_EQ(calls, (std::vector<std::string>{"hide b", "show a", "hide a", "show b"}));
  EXPECT_TRUE(BackShown());
  // The button outlives the stack, so the tap below would reach a dead object if the stack had
  // left its listener behind.
  stack.reset();
  calls.clear();
  Tap({-450, 200});
  EXPECT_TRUE(calls.empty());
}

TEST_F(NavigationServiceTest, OneModalAtATimeAndAChangeOfPageClosesIt) {
  auto a = MakePage("A"), b = MakePage("B");
  navigation->PresentModal(a);
  EXPECT_EQ(dynamic_cast<BaseView*>(a->View())->transform()->parent(), modals);
  navigation->PresentModal(b);
  navigation->PresentModal(a);
  navigation->PresentModal(a);
  // Presenting A, B, A, A: each switch hides the old modal before the new one shows, and the last
  // call, for the modal already active, adds only a show.
  EXPECT_EQ(calls, (std::vector<std::string>{"show A", "hide A", "show B", "hide B", "show A", "show A"}));
  EXPECT_EQ(navigation->ActiveModal(), a);

  // A modal belongs to the page it stands over: a push, a push-and-reset or the back button hides
  // it before the next page shows; one already hidden is not hidden again.
  auto page = MakePage("page"), next = MakePage("next"), error = MakePage("error");
  // Hidden but still stored as the active modal, so the next page change has to clear it without a
  // second hide.
  a->Hide();
  navigation->PushAndReset(page);
  // The rows share one stack and depend on their order: it goes from page to page and next, back
  // to page, then to next alone. Moving a row changes what the others should see.
  struct Change {
    const char* name;
    std::function<void()> change;
    std::vector<std::string> seen;
  } changes[] = {
      {"push", [&] { navigation->Push(next); }, {"hide error", "hide page", "show next"}},
      {"back button",
       [&] {
         Tap({-450, 200});
       },
       {"hide error", "hide next", "show page"}},
      {"push and reset", [&] { navigation->PushAndReset(next); }, {"hide error", "hide page", "show next"}},
  };
  for (auto& c : changes) {
    SCOPED_TRACE(c.name);
    navigation->PresentModal(error);
    calls.clear();
    c.change();
    EXPECT_EQ(calls, c.seen);
    EXPECT_EQ(navigation->ActiveModal(), nullptr);
    EXPECT_FALSE(error->IsVisible());
  }
  navigation->PresentModal(error);
  error->Hide();  // closed by its own button
  calls.clear();
  // The last row left next on top, so it is the page hidden here; the closed error modal adds no
  // entry.
  navigation->Push(page);
  EXPECT_EQ(calls, (std::vector<std::string>{"hide next", "show page"}));

  // Callbacks that nobody has set test as false, so a caller can check one before calling it.
  CallBackActionsWithLauncherService launcher;
  EXPECT_FALSE(launcher.ProfileNameClicked);
  EXPECT_FALSE(launcher.GetNativeAudioClipFromLauncher);
}

}  // namespace
}  // namespace VazDashboard
