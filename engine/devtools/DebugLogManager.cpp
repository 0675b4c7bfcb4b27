/*
 * Collects the engine's log as coloured lines and shows them in an on-screen viewer. The sink
 * added in Awake feeds OnLogMessage, which stores the line under a mutex because entries may come
 * from other threads, and opens the viewer for errors on the main thread only. The viewer copies
 * the list once, when it starts, so later entries appear only in a viewer opened afterwards.
 * isLogView links the two: opening sets it, the close button clears it, and while it is set,
 * errors open no further viewer. BuildViewer assembles the viewer's objects and must be registered
 * before the viewer can be loaded by its path.
 */
#include "engine/devtools/DebugLogManager.h"

#include "engine/debug/Debug.h"
#include "engine/extensions/EngineExtension.h"
#include "engine/popups/PopupSceneKit.h"
#include "engine/resources/Resources.h"
#include "platform/assets/FontAsset.h"
#include "platform/runtime/DateTime.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Log.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/Screen.h"
#include "platform/ui/Layout.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"

Engine::PerWorld<Engine::Ref<DebugLogManager>> DebugLogManager::instance;

void DebugLogManager::Awake() {
  if (!Debug::engineLogger().logEnabled()) {
    Engine::Destroy(this);
    // Destroy doesn't end this method. Without the return, a component about to go would still
    // become the instance and add a sink.
    return;
  }
  *instance = this;
  // The sink holds a reference that is checked on each call instead of a bare this, so an entry
  // arriving after the component is gone is ignored.
  Engine::Ref<DebugLogManager> self = this;
  sink_ = Engine::Log::AddSink([self](const Engine::LogEntry& entry) {
    // Entries written on other threads are listed but open nothing.
    if (auto* manager = self.Get()) manager->OnLogMessage(entry.message, {}, entry.type);
  });
}

void DebugLogManager::OnDestroy() {
  // A negative id means that Awake added no sink, as when the log was off.
  if (sink_ >= 0) Engine::Log::RemoveSink(sink_);
  sink_ = -1;
}

std::vector<std::string> DebugLogManager::LogList() const {
  // The copy is made under the lock, so a caller can walk the result while other threads go on
  // logging.
  std::lock_guard lock(mutex_);
  return {logList.begin(), logList.end()};
}

void DebugLogManager::ClearList() {
  std::lock_guard lock(mutex_);
  logList.clear();
}

void DebugLogManager::OnLogMessage(const std::string& message, const std::string& stackTrace,
                                   Engine::LogType type) {
  // Every type other than Warning and Log falls through to red; the same two types are the ones
  // that don't open the viewer below.
  const char* color = type == Engine::LogType::Warning ? "yellow"
                      : type == Engine::LogType::Log   ? "black"
                                                       : "red";
  std::string entry = Engine::Format("<color={0}>[{1}] {2}\n{3}</color>", color,
                                     Engine::DateTime::Now().ToString("hh:mm:ss"), message, stackTrace);
  {
    // The lock ends with this block, before the viewer is opened. Building the viewer may log or
    // read the list, and taking this non-recursive mutex twice on one thread would deadlock.
    std::lock_guard lock(mutex_);
    logList.push_front(std::move(entry));
    // The new line is added first, so reaching 100 drops the oldest and leaves 99.
    if (logList.size() >= 100) logList.pop_back();
  }
  if (type != Engine::LogType::Warning && type != Engine::LogType::Log && !isLogView &&
      Engine::Runtime::IsMainThread())
    ShowLogViewer();
}

void DebugLogManager::ShowLogViewer() {
  auto prefab = Resources::Load<Engine::TemplateAsset>(ViewerPath);
  // Returning before the flag is set lets a later error try again once a template is registered.
  if (!prefab) return;
  if (auto* viewer = prefab->Instantiate()) EngineExtension::ResetTransform(viewer->transform());
  isLogView = true;
}

void DebugLogManager::OnGUI() {
  Engine::Rect safe = Engine::Screen::safeArea();
  // The button is drawn and tested for a click in the same call. It covers 4% of the safe area
  // each way: 40 by 20 in an area of 1000 by 500.
  if (Engine::DebugGui::Button(Engine::Rect(safe.x, safe.y, safe.width * 0.04f, safe.height * 0.04f), ""))
    ShowLogViewer();
}

void DebugViewer::Start() {
  if (auto* manager = DebugLogManager::Instance()) {
    for (const auto& entry : manager->LogList()) {
      if (!scrollItemPrefab || !contentRoot) break;
      auto* line = Engine::Instantiate(scrollItemPrefab.Get(), contentRoot.Get());
      // The line template is inactive and so is its copy, which has to be switched on to be seen
      // and laid out.
      line->SetActive(true);
      auto* text = line->GetComponentInChildren<Engine::Text>(true);
      if (!text) {
        Engine::Destroy(line);
        continue;
      }
      text->SetText(entry);
      // The heights add up to the height of the scroll content set after the loop: three lines of
      // 30 give 90. A copy without a text is dropped before this point and adds nothing.
      contentSize += text->preferredHeight();
      EngineExtension::ResetTransform(line->transform());
    }
  }
  if (contentRoot) contentRoot->SetSizeDelta({contentRoot->sizeDelta().x, contentSize});
  Engine::DontDestroyOnLoad(gameObject());
}

void DebugViewer::OnClickCloseButton() {
  Engine::Destroy(gameObject());
  // Clearing the flag allows the next error to open a viewer again.
  if (auto* manager = DebugLogManager::Instance()) manager->SetIsLogView(false);
}

void DebugViewer::OnClickClearButton() {
  // The stored entries and the visible lines are separate copies, so both have to be cleared. With
  // no content root, only the stored ones are.
  if (auto* manager = DebugLogManager::Instance()) manager->ClearList();
  if (!contentRoot) return;
  for (auto* child : contentRoot->children()) Engine::Destroy(child->gameObject());
}

namespace {

// Above the popups, so that an error raised while a popup is open is still seen.
constexpr int kViewerSortingOrder = PopupSceneKit::kPopupSortingOrder + 100;

// Anchors at both corners make the rectangle follow its parent's size, and the offsets become
// margins: {20, 20} and {-20, -20} leave 20 units free on each side.
Engine::RectTransform* Stretched(Engine::RectTransform* rect, Engine::Vector2 offsetMin,
                                 Engine::Vector2 offsetMax) {
  rect->SetAnchorMin({0, 0});
  rect->SetAnchorMax({1, 1});
  rect->SetOffsetMin(offsetMin);
  rect->SetOffsetMax(offsetMax);
  return rect;
}

Engine::GameObject* BuildViewer(Engine::Transform* parent) {
  auto* root = PopupSceneKit::MakeCanvas("DebugViewer", kViewerSortingOrder);
  if (parent) root->SetParent(parent, false);
  auto* panel = PopupSceneKit::MakeImage("Panel", root, {0, 0}, {0, 0});
  panel->SetColor({1, 1, 1, 0.9f});
  Stretched(panel->rectTransform(), {20, 20}, {-20, -20});

  // The 90 units left free at the top make room for the buttons, which are placed 45 units below
  // the panel's upper edge.
  auto* scroll =
      Stretched(PopupSceneKit::MakeRect("Scroll", panel->transform(), {0, 0}, {0, 0}), {10, 10}, {-10, -90});
  scroll->gameObject()->AddComponent<Engine::Image>()->SetColor({1, 1, 1, 0});
  scroll->gameObject()->AddComponent<Engine::RectMask2D>();
  auto* content = PopupSceneKit::MakeRect("Content", scroll, {0, 0}, {0, 0});
  // Anchors and pivot lie on the top edge, so the content grows downwards as its height is set,
  // and the newest line stays at the top.
  content->SetAnchorMin({0, 1});
  content->SetAnchorMax({1, 1});
  content->SetPivot({0.5f, 1});
  content->SetSizeDelta({0, 0});
  auto* layout = content->gameObject()->AddComponent<Engine::VerticalLayoutGroup>();
  layout->childForceExpandHeight = false;
  auto* scrollRect = scroll->gameObject()->AddComponent<Engine::ScrollRect>();
  scrollRect->content = content;
  scrollRect->viewport = scroll;
  scrollRect->horizontal = false;

  // The line template: inactive, copied once per entry.
  auto* line = PopupSceneKit::MakeText("Line", root, {0, 0}, {0, 0}, 22);
  line->supportRichText = true;
  line->gameObject()->AddComponent<Engine::ContentSizeFitter>()->verticalFit =
      Engine::ContentSizeFitter::FitMode::PreferredSize;
  line->gameObject()->SetActive(false);

  auto* viewer = root->gameObject()->AddComponent<DebugViewer>();
  viewer->scrollItemPrefab = line->gameObject();
  viewer->contentRoot = content;
  // The button listeners hold a checked reference, so a click that arrives after the viewer is
  // destroyed does nothing.
  Engine::Ref<DebugViewer> self = viewer;
  auto* close = PopupSceneKit::MakeButton("CloseButton", panel->transform(), {0, 0}, {160, 60}, "Close");
  close->onClick.AddListener([self] {
    if (self) self->OnClickCloseButton();
  });
  auto* clear = PopupSceneKit::MakeButton("ClearButton", panel->transform(), {0, 0}, {160, 60}, "Clear");
  clear->onClick.AddListener([self] {
    if (self) self->OnClickClearButton();
  });
  // Both buttons are 160 wide and their positions are 180 apart, which leaves a gap of 20.
  // Anchored to the upper right corner, they keep their place when the panel changes size.
  for (auto [button, x] : {std::pair{close, -100.0f}, std::pair{clear, -280.0f}}) {
    auto* rect = button->GetComponent<Engine::RectTransform>();
    rect->SetAnchorMin({1, 1});
    rect->SetAnchorMax({1, 1});
    rect->SetAnchoredPosition({x, -45});
  }
  return root->gameObject();
}

}  // namespace

void DebugViewer::RegisterTemplate() {
  Engine::Resources::Register(DebugLogManager::ViewerPath,
                              std::make_shared<Engine::TemplateAsset>("DebugViewer", &BuildViewer));
}
