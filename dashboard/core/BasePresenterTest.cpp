/*
 * Checks presenters, views and presenter pools against real objects in a UI scene. LabelPresenter
 * writes each show, hide and view-destroyed call into a vector owned by the test, so one
 * comparison covers both which calls came and in what order. The log is held by pointer, so a test
 * declares its vector ahead of the presenters and pools that write to it. Destruction is checked
 * after a Step, by which time the view's on-destroyed listener is expected to have run.
 */
#include "dashboard/core/BasePresenter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dashboard/core/DefaultPool.h"
#include "dashboard/core/IPoolExtensions.h"
#include "dashboard/core/IReadOnlyListExtensions.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiSceneTest.h"

namespace VazDashboard {
namespace {

class ILabelView : public virtual IView {
 public:
  virtual void SetLabel(const std::string& text) = 0;
};

// IView is a virtual base on both sides, so the object holds a single IView: BaseView's Show, Hide
// and the rest also implement ILabelView, and the cast to IView is unambiguous.
class LabelView : public BaseView, public ILabelView {
 public:
  void SetLabel(const std::string& text) override { label = text; }
  std::string label;
};

class LabelPresenter : public BasePresenter<ILabelView> {
 public:
  explicit LabelPresenter(ILabelView* view, std::vector<std::string>* calls = nullptr)
      : BasePresenter(view), calls(calls) {}
  void Show() override {
    BasePresenter::Show();
    if (calls) calls->push_back("show");
  }
  // Logs even when the view is gone, because only the base call checks for a live view.
  void Hide() override {
    BasePresenter::Hide();
    if (calls) calls->push_back("hide");
  }
  void OnViewDestroyed() override {
    if (calls) calls->push_back("view destroyed");
  }
  std::vector<std::string>* calls;
};

class BasePresenterTest : public Engine::UiTest {
 protected:
  // Gives the view a rect transform under the canvas. The returned pointer is not owning: the
  // component belongs to its game object.
  LabelView* MakeView(const char* name) {
    auto* rt = Rect(name, canvas->transform(), {0, 0}, {100, 40});
    return rt->gameObject()->AddComponent<LabelView>();
  }
};

TEST_F(BasePresenterTest, ThePresenterDrivesItsViewAndHearsOfItsEnd) {
  std::vector<std::string> calls;
  auto* view = MakeView("Label");
  auto presenter = std::make_shared<LabelPresenter>(view, &calls);
  EXPECT_FALSE(presenter->IsVisible());
  EXPECT_EQ(presenter->View(), static_cast<IView*>(view));
  presenter->Hide();
  EXPECT_FALSE(view->gameObject()->activeSelf());
  presenter->Show();
  EXPECT_TRUE(view->gameObject()->activeSelf());
  EXPECT_TRUE(presenter->IsVisible());
  view->Hide();  // a view that hides itself leaves the presenter's bookkeeping alone
  EXPECT_TRUE(presenter->IsVisible());

  // The path back runs from the view's OnDestroy through the stored listener to the virtual
  // OnViewDestroyed, which gives the last log entry. From then on the presenter's handle tests
  // false, so View() is null.
  presenter->Destroy();
  Step();
  EXPECT_EQ(calls, (std::vector<std::string>{"hide", "show", "view destroyed"}));
  EXPECT_EQ(presenter->View(), nullptr);
  presenter->Destroy();  // the object is gone: nothing
  presenter->Hide();
}

TEST_F(BasePresenterTest, AViewOutlivingItsPresenterDoesNotCallBack) {
  std::vector<std::string> calls;
  auto* view = MakeView("Label");
  { LabelPresenter presenter(view, &calls); }
  // The presenter's destructor cleared the listener while the view was still alive, so OnDestroy
  // finds nothing to call.
  Engine::Destroy(view->gameObject());
  Step();
  EXPECT_TRUE(calls.empty());

  // Only the last listener is kept.
  auto* other = MakeView("Other");
  other->SetOnDestroyedListener([&] { calls.push_back("first"); });
  other->SetOnDestroyedListener([&] { calls.push_back("second"); });
  other->Destroy();
  Step();
  EXPECT_EQ(calls, (std::vector<std::string>{"second"}));
}

TEST_F(BasePresenterTest, ViewsPlaceThemselves) {
  auto* view = MakeView("Label");
  auto* rt = view->gameObject()->GetComponent<Engine::RectTransform>();
  rt->SetAnchorMin({0, 0});
  rt->SetAnchorMax({1, 1});
  // One axis moves both anchor corners and leaves the other axis alone: (0,0)-(1,1) becomes
  // (0.5,0)-(0.5,1), still stretched vertically.
  view->SetAnchorX(0.5f);
  EXPECT_EQ(rt->anchorMin(), Engine::Vector2(0.5f, 0));
  EXPECT_EQ(rt->anchorMax(), Engine::Vector2(0.5f, 1));
  view->SetAnchorY(0.25f);
  EXPECT_EQ(rt->anchorMin(), Engine::Vector2(0.5f, 0.25f));
  EXPECT_EQ(rt->anchorMax(), Engine::Vector2(0.5f, 0.25f));
  view->SetAnchor({0.1f, 0.9f});
  EXPECT_EQ(rt->anchorMax(), Engine::Vector2(0.1f, 0.9f));

  view->transform()->SetLocalPosition({3, 4, 5});
  view->SetLocalPositionY(-7);
  EXPECT_EQ(view->transform()->localPosition(), Engine::Vector3(3, -7, 5));

  // The group sits on a child, so this covers the search below the view's own object.
  auto* group = Engine::GameObject::Create("Group", view->transform())->AddComponent<Engine::CanvasGroup>();
  view->SetAlpha(0.4f);
  EXPECT_FLOAT_EQ(group->alpha, 0.4f);

  auto* parent = MakeView("Parent");
  // The sibling goes in first and takes index 0, which makes index 1 for the view proof that it
  // was put last.
  MakeView("Sibling")->SetParent(parent->transform());
  view->SetParent(parent->transform());
  EXPECT_EQ(view->transform()->GetSiblingIndex(), 1);  // drawn above its siblings
  view->SetName("Renamed");
  EXPECT_EQ(view->gameObject()->name(), "Renamed");

  // Created outside the canvas without a rect transform, to reach the zero-rectangle fallback.
  auto* bare = Engine::GameObject::Create("Bare")->AddComponent<LabelView>();
  EXPECT_EQ(bare->Rect().width, 0);
}

TEST_F(BasePresenterTest, PoolsReuseTheLastReturnedItemShown) {
  std::vector<std::string> calls;
  int made = 0;
  DefaultPool<LabelPresenter> pool([&] {
    ++made;
    return std::make_shared<LabelPresenter>(MakeView("Item"), &calls);
  });
  auto a = pool.Borrow();
  auto b = pool.Borrow();
  EXPECT_TRUE(calls.empty());  // fresh items are not shown
  pool.Return(a);
  pool.Return(b);
  // The pool is a stack: a then b went in, so b comes out first. Both borrows reuse items, which
  // is why the factory count stays at 2.
  EXPECT_EQ(pool.Borrow(), b);
  EXPECT_EQ(pool.Borrow(), a);
  EXPECT_EQ(calls, (std::vector<std::string>{"hide", "hide", "show", "show"}));
  EXPECT_EQ(made, 2);

  std::vector<std::shared_ptr<LabelPresenter>> items{a, b};
  // Two items are already there, so nothing is borrowed. The next call needs a third while the
  // pool is empty, and the factory runs once more.
  IPoolExtensions::Union(pool, 2, items);
  EXPECT_EQ(items.size(), 2u);
  IPoolExtensions::Union(pool, 3, items);
  EXPECT_EQ(made, 3);
  calls.clear();
  IPoolExtensions::Union(pool, 0, items);
  EXPECT_TRUE(items.empty());
  EXPECT_EQ(pool.Borrow(), a);  // returned last first: a came back last

  struct Other : IPresenter {
    bool IsVisible() const override { return false; }
    IView* View() const override { return nullptr; }
    void Show() override {}
    void Hide() override {}
    void Destroy() override {}
    void OnViewDestroyed() override {}
  };
  // The untyped return has to check the item's class, as a presenter of another type must not
  // enter this pool.
  EXPECT_THROW(pool.ReturnPresenter(std::make_shared<Other>()), Ioc::InvalidCastException);

  std::vector<int> none;
  EXPECT_EQ(IReadOnlyListExtensions::FindIndex(none, [](int) { return true; }), -1);
  std::vector<int> values{4, 5, 6, 5};
  // The value 5 stands at indexes 1 and 3; the first match wins.
  EXPECT_EQ(IReadOnlyListExtensions::FindIndex(values, [](int v) { return v == 5; }), 1);
  EXPECT_EQ(IReadOnlyListExtensions::FindIndex(values, [](int v) { return v == 9; }), -1);
}

}  // namespace
}  // namespace VazDashboard
