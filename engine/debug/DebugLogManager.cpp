/*
 * Collects log entries as coloured text lines and shows them in an on-screen viewer. A sink added
 * in Awake feeds each entry to OnLogMessage, which stores it under the mutex and opens the viewer
 * for errors raised on the main thread. The viewer copies the list once at its start, so later
 * entries show up only in a viewer opened after them. The isLogView flag links the two: opening
 * sets it, the close button clears it, and while it is set no further error opens a viewer.
 */
#include "engine/debug/DebugLogManager.h"

#include "engine/Debug.h"
#include "engine/EngineExtension.h"
#include "engine/Resources.h"
#include "platform/assets/FontAsset.h"
#include "platform/runtime/DateTime.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Log.h"
#include "platform/scene/Runtime.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Text.h"

Engine::PerWorld<Engine::Ref<DebugLogManager>> DebugLogManager::instance;

void DebugLogManager::Awake() {
  // With the log off at creation the component removes itself before it sets the instance or adds
  // a sink.
  if (!Debug::engineLogger().logEnabled()) {
    Engine::Destroy(this);
    return;
  }
  *instance = this;
  // The sink holds a Ref instead of a bare this, so an entry that arrives after the component is
  // gone finds null and is dropped.
  Engine::Ref<DebugLogManager> self = this;
  sink_ = Engine::Log::AddSink([self](const Engine::LogEntry& entry) {
    // Entries written on other threads are listed but open nothing.
    if (auto* manager = self.Get()) manager->OnLogMessage(entry.message, {}, entry.type);
  });
}

void DebugLogManager::OnDestroy() {
  // A negative id means there is no sink to remove.
  if (sink_ >= 0) Engine::Log::RemoveSink(sink_);
  sink_ = -1;
}

// Returns a copy made under the lock, newest entry first, so callers can walk it while other
// threads go on logging.
std::vector<std::string> DebugLogManager::LogList() const {
  std::lock_guard lock(mutex_);
  return {logList.begin(), logList.end()};
}

void DebugLogManager::ClearList() {
  std::lock_guard lock(mutex_);
  logList.clear();
}

void DebugLogManager::OnLogMessage(const std::string& message, const std::string& stackTrace,
                                   Engine::LogType type) {
  // Types other than Warning and Log, such as errors and exceptions, come out red.
  const char* color = type == Engine::LogType::Warning ? "yellow"
                      : type == Engine::LogType::Log   ? "black"
                                                       : "red";
  std::string entry = Engine::Format("<color={0}>[{1}] {2}\n{3}</color>", color,
                                     Engine::DateTime::Now().ToString("hh:mm:ss"), message, stackTrace);
  {
    // The lock ends with this block, before the viewer can open, because LogList, which the viewer
    // calls, takes the same mutex.
    std::lock_guard lock(mutex_);
    logList.push_front(std::move(entry));
    // Trimming runs after the insert: with 99 entries held, a new one makes 100 and the oldest at
    // the back goes, so at most 99 stay.
    if (logList.size() >= 100) logList.pop_back();
  }
  if (type != Engine::LogType::Warning && type != Engine::LogType::Log && !isLogView &&
      Engine::Runtime::IsMainThread())
    ShowLogViewer();
}

void DebugLogManager::ShowLogViewer() {
  auto prefab = Resources::Load<Engine::TemplateAsset>(ViewerPath);
  // Without the prefab the flag stays clear, so the next error tries again.
  if (!prefab) return;
  if (auto* viewer = prefab->Instantiate()) EngineExtension::ResetTransform(viewer->transform());
  isLogView = true;
}

void DebugLogManager::OnGUI() {
  Engine::Rect safe = Engine::Screen::safeArea();
  if (Engine::DebugGui::Button(Engine::Rect(safe.x, safe.y, safe.width * 0.04f, safe.height * 0.04f), ""))
    ShowLogViewer();
}

void DebugViewer::Start() {
  if (auto* manager = DebugLogManager::Instance()) {
    for (const auto& entry : manager->LogList()) {
      if (!scrollItemPrefab || !contentRoot) break;
      auto* line = Engine::Instantiate(scrollItemPrefab.Get(), contentRoot.Get());
      line->SetActive(true);
      auto* text = line->GetComponentInChildren<Engine::Text>(true);
      if (!text) {
        // A line without a text component is removed and adds nothing to the height.
        Engine::Destroy(line);
        continue;
      }
      text->SetText(entry);
      // The height is read after SetText because it depends on the text just set.
      contentSize += text->preferredHeight();
      EngineExtension::ResetTransform(line->transform());
    }
  }
  // Keeps the width and sets the summed height: three lines of 40 add 120.
  if (contentRoot) contentRoot->SetSizeDelta({contentRoot->sizeDelta().x, contentSize});
  Engine::DontDestroyOnLoad(gameObject());
}

void DebugViewer::OnClickCloseButton() {
  Engine::Destroy(gameObject());
  // Clearing the flag lets the next error open a viewer again.
  if (auto* manager = DebugLogManager::Instance()) manager->SetIsLogView(false);
}

void DebugViewer::OnClickClearButton() {
  // Empties the stored list as well as the rows below, so a viewer opened later does not bring the
  // old entries back.
  if (auto* manager = DebugLogManager::Instance()) manager->ClearList();
  if (!contentRoot) return;
  for (auto* child : contentRoot->children()) Engine::Destroy(child->gameObject());
}
