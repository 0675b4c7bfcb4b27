#include "records/sender/DataCollectionSender.h"

#include <algorithm>
#include <filesystem>
#include <optional>

#include "engine/debug/Debug.h"
#include "platform/device/Application.h"
#include "platform/device/Files.h"
#include "platform/runtime/PerWorld.h"
#include "platform/runtime/RecordCodec.h"
#include "platform/scene/DrawActivity.h"
#include "web/WebRequestManager.h"

namespace DataCollection {

namespace {

Engine::PerWorld<Engine::Ref<DataCollectionSender>> instance;

using Outcome = WebRequestManager::DataCollectionOutcome;

}  // namespace

DataCollectionSender* DataCollectionSender::Instance() { return instance->Get(); }

void DataCollectionSender::Awake() {
  *instance = this;
  path_ = (std::filesystem::path(Engine::Application::PersistentDataPath()) / kFileName).string();
}

void DataCollectionSender::Start() { Load(); }

void DataCollectionSender::AddText(std::string json) {
  data_.Add(std::move(json));
  changed_ = true;
}

void DataCollectionSender::Load() {
  DataCollectionSenderData loaded;
  Engine::Files::RemoveLeftoverTemporaries(path_);
  if (Engine::Files::FileExists(path_)) {
    try {
      loaded = Engine::RecordCodec::Decode<DataCollectionSenderData>(Engine::Files::ReadAllBytes(path_));
    } catch (const std::exception& e) {
      // A damaged file is kept for a look under another name; the run starts without its texts.
      Debug::LogWarning(e.what());
      Debug::LogWarning("datacollection.data could not be read; kept as " + Engine::Files::KeepAside(path_));
      loaded = {};
    }
  }
  // Texts added before the load come after those of the file.
  bool added = !data_.eventQueue.empty();
  for (auto& text : data_.eventQueue) loaded.Add(std::move(text));
  changed_ = added;
  data_ = std::move(loaded);
  loaded_ = true;
  Debug::LogFormat("Load dataCollectionSenderData Count : {0}", data_.Count());
}

void DataCollectionSender::Save() {
  // The queue holds the child's events with account and profile ids: owner-only.
  Engine::Files::ReplaceAtomically(path_, Engine::RecordCodec::Encode(data_), /*ownerOnly=*/true);
  changed_ = false;
}

void DataCollectionSender::SaveIfChanged() {
  // Before the load the file still holds texts this run has not read: it is never overwritten then.
  if (!changed_ || !loaded_) return;
  try {
    Save();
  } catch (const std::exception& e) {
    Debug::LogErrorFormat("datacollection.data could not be written: {0}", e.what());
  }
}

void DataCollectionSender::LateUpdate() {
  // Saving the queue shows nothing.
  SaveIfChanged();
  Engine::DrawActivity::Quiet();
}

void DataCollectionSender::OnApplicationPause(bool paused) {
  if (paused && loaded_) SaveIfChanged();
}

void DataCollectionSender::OnApplicationQuit() {
  if (loaded_) Save();
}

void DataCollectionSender::OnDestroy() {
  if (!loaded_) return;
  try {
    Save();
  } catch (const std::exception& e) {
    Debug::LogErrorFormat("datacollection.data could not be written: {0}", e.what());
  }
}

float DataCollectionSender::RetryWait(int failures) {
  float wait = kFirstRetryWait;
  for (int i = 1; i < failures && wait < kLongestRetryWait; ++i) wait *= 2;
  return std::min(wait, kLongestRetryWait);
}

void DataCollectionSender::StartSendEventQueue() {
  if (looping_) return;
  looping_ = true;
  StartRoutine(SendLoop());
}

Engine::Routine DataCollectionSender::SendLoop() {
  // Declared out here: GCC 12 mishandles locals of a loop body that live across a suspension.
  auto outcome = std::make_shared<std::optional<Outcome>>();
  WebRequestManager* via = nullptr;
  std::string head;
  Engine::WaitUntil reachable([] { return WebRequestManager::IsNetwork(); });
  // A send whose manager goes before it answers (a restart of the app's root) counts as failed.
  Engine::WaitUntil answered([&] { return outcome->has_value() || WebRequestManager::instance() != via; });
  while (true) {
    co_await Engine::NextFrame();
    if (data_.Count() == 0) continue;
    Debug::LogFormat("dataCollectionSenderData Count : {0}", data_.Count());
    head = data_.GetEvent();
    if (head.empty()) {
      data_.Next();
      changed_ = true;
      continue;
    }
    co_await reachable;
    outcome->reset();
    via = WebRequestManager::instance();
    WebRequestManager::SendDataCollection(head, [outcome](Outcome o) { *outcome = o; });
    co_await answered;
    Outcome result = outcome->value_or(Outcome::Failed);
    // Only this loop removes texts, and only the head it sent.
    if (data_.Count() == 0 || data_.GetEvent() != head) continue;
    // A failed or refused text stays at the head and is sent again; later texts wait behind it.
    if (result == Outcome::Delivered) {
      data_.Next();
      changed_ = true;
      failures_ = 0;
      Debug::LogFormat("DataCollection Sender Next, Remain Count : {0}", data_.Count());
    } else {
      // Each failure in a row waits twice as long before the next try, up to a minute.
      float wait = RetryWait(++failures_);
      // The failed post logged its own line; this one shows in the debug log only.
      Debug::LogWarningFormat(Common::DLogType::Warning, false,
                              "DataCollection upload failed ({0} in a row), next try in {1} s", failures_,
                              wait);
      co_await Engine::WaitForSecondsRealtime(wait);
    }
  }
}

}  // namespace DataCollection
