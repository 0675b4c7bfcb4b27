/*
 * Checks registration and lookup of views by presenter class and contract, including the exact
 * failure messages. The fixture owns the registry, the dependency resolver and a container object;
 * tests fill the registry's lists first and then build a view resolver, which reads them once in
 * its constructor.
 */
#include "dashboard/core/NullReferenceException.h"
#include "dashboard/core/ViewRegistry.h"
#include "dashboard/core/ViewResolver.h"

#include <gtest/gtest.h>

#include "dashboard/core/ViewNames.h"
#include "platform/runtime/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/scene/WorldTest.h"

namespace VazDashboard {
namespace {

// Empty because presenters serve here only as type keys.
struct PointPresenter {};
struct LabelPresenter {};

class IPointView : public virtual IView {};
class ILabelView : public virtual IView {};

class PointView : public BaseView, public IPointView {
  DASHBOARD_PRESENTER_TYPE(PointPresenter)
};
class WidePointView : public PointView {};  // inherits its presenter class
class LabelView : public BaseView, public ILabelView {
  DASHBOARD_PRESENTER_TYPE(LabelPresenter)
};
// Names no presenter class, so registering it must fail.
class UnnamedView : public BaseView {};

class ViewResolverTest : public Engine::TestWorld {
 protected:
  // Makes a template with the view component and its contract; an omitted contract is the empty
  // string.
  template <class V>
  V* Template(const char* name, std::string contract = {}) {
    auto* view = Engine::GameObject::CreateTemplate(name)->AddComponent<V>();
    view->SetContract(std::move(contract));
    return view;
  }
  // The registry is passed twice, as the list of templates and as the creator that clones them.
  ViewResolver Make() { return ViewResolver(&registry, &registry, &resolver, container->transform()); }

  ViewRegistry registry;
  // Shared by every view resolver a test makes, so registrations remain after the view resolver
  // that added them is gone.
  Ioc::DefaultDependencyResolver resolver;
  Engine::GameObject* container = Engine::GameObject::Create("Views");
};

TEST_F(ViewResolverTest, ResolvesNewInstancesOrTheOneSingletonUnderTheContainer) {
  // The two "time" templates form the same key, because WidePointView inherits its presenter class
  // from PointView.
  registry.views = {Template<PointView>("Point"), Template<PointView>("TimePoint", "time"),
                    Template<WidePointView>("WideTimePoint", "time")};
  auto* shared = Template<LabelView>("Label");
  registry.singletonViews = {shared};
  // An ordinary template with the same key as the singleton. It is registered first even though it
  // is added later here, since the ordinary list is walked before the singletons.
  registry.views.push_back(Template<LabelView>("LabelCopy"));
  ViewResolver views = Make();

  IPointView* a = views.Resolve<PointPresenter, IPointView>();
  IPointView* b = views.Resolve<PointPresenter, IPointView>(std::nullopt);
  EXPECT_NE(a, b);
  // IPointView doesn't derive from BaseView, so this casts across the object and needs
  // dynamic_cast.
  auto* time = dynamic_cast<BaseView*>(views.Resolve<PointPresenter, IPointView>("time"));
  ASSERT_NE(time, nullptr);
  EXPECT_EQ(time->gameObject()->name(), "WideTimePoint(Clone)");  // the later template wins
  EXPECT_EQ(time->transform()->parent(), container->transform());
  // An empty contract and an omitted one must find the same registration.
  ILabelView* label = views.Resolve<LabelPresenter, ILabelView>("");
  EXPECT_EQ(label, (views.Resolve<LabelPresenter, ILabelView>()));  // the singleton wins
  EXPECT_EQ(dynamic_cast<BaseView*>(label)->gameObject()->name(), "Label(Clone)");
}

TEST_F(ViewResolverTest, FailuresNameWhatWasAskedFor) {
  // The null slot is logged and skipped; the template before it stays registered and is used
  // below.
  registry.views = {Template<PointView>("Point"), nullptr};
  Engine::LogCapture log;
  ViewResolver views = Make();
  EXPECT_TRUE(log.Contains("Can't register view because the prefab instance is null."));
  try {
    views.Resolve<PointPresenter, IPointView>("count");
    // Reached only if nothing was thrown, so a missing exception fails the test instead of passing
    // unnoticed.
    ADD_FAILURE();
  } catch (const Engine::Exception& e) {
    EXPECT_STREQ(e.what(), "View not found for type PointPresenter with contract 'count'.");
  }
  try {
    // The view is found this time, but it is a PointView, so the failure comes from the check of
    // the requested interface.
    views.Resolve<PointPresenter, ILabelView>();
    ADD_FAILURE();
  } catch (const Engine::Exception& e) {
    EXPECT_STREQ(e.what(), "View was found for type PointPresenterbut it's not of type [ILabelView].");
  }

  registry.views = {Template<UnnamedView>("Unnamed")};
  try {
    // Registration happens in the constructor, so building the view resolver is enough to throw.
    Make();
    ADD_FAILURE();
  } catch (const Engine::InvalidOperationException& e) {
    EXPECT_STREQ(e.what(),
                 "Tried to register a view of type[UnnamedView]but it's missing a [PresenterTypeAttribute].");
  }

  ViewRegistry empty;
  ViewResolver none(&empty, &empty, &resolver, nullptr);
  // The dependency resolver still holds the point view from above, so the label presenter is
  // requested, for which nothing was registered in this test.
  EXPECT_THROW((none.Resolve<LabelPresenter, ILabelView>()), Engine::Exception);
  // With an empty registry no factory is requested, so a missing resolver is noticed only on the
  // first lookup.
  ViewResolver noResolver(&empty, &empty, nullptr, nullptr);
  EXPECT_THROW((noResolver.Resolve<LabelPresenter, ILabelView>()), NullReferenceException);
  EXPECT_THROW(PresenterTypeAttribute(nullptr), Engine::ArgumentNullException);
}

TEST_F(ViewResolverTest, ViewNames) {
  using Presentation::Enums::PageId;
  // The name is the enumerator's own name plus a fixed suffix, so renaming a page also renames its
  // button.
  EXPECT_EQ(ViewNames::NavBarButton(PageId::Home), "HomeNavBarButton");
  EXPECT_EQ(ViewNames::NavBarButton(PageId::SpeechAnalysis), "SpeechAnalysisNavBarButton");
}

}  // namespace
}  // namespace VazDashboard
