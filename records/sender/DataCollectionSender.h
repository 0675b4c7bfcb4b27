#pragma once
// The upload queue of learning events: JSON texts, oldest first, kept in memory and in
// "<persistent data>/datacollection.data". After login a loop posts the head to the
// data-collection endpoint whenever the network is reachable and removes it only once delivered.
//
// The file is replaced atomically (temporary file, flush, rename) at the end of every frame that
// changed the queue, when the app is paused, at quit and when the sender goes, so a kill loses
// nothing queued before the last completed frame. A damaged file is deleted and the run starts
// empty, the damaged file kept aside under another name. A text that fails (no answer, an error
// status) stays at the head and is tried again, with no limit, the later texts waiting behind it;
// each failure in a row waits longer before the next try, up to a minute.
// The answer's body is not read.
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "platform/runtime/JsonUtility.h"
#include "platform/runtime/Reflection.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Routine.h"

namespace DataCollection {

// The queue record of the file.
struct DataCollectionSenderData {
  std::vector<std::string> eventQueue;
  VESK_RECORD(DataCollectionSenderData, eventQueue)

  int Count() const { return static_cast<int>(eventQueue.size()); }
  void Add(std::string text) { eventQueue.push_back(std::move(text)); }
  // The head without removing it; empty when the queue is empty.
  std::string GetEvent() const { return eventQueue.empty() ? std::string() : eventQueue.front(); }
  void Next() {
    if (!eventQueue.empty()) eventQueue.erase(eventQueue.begin());
  }
};

class DataCollectionSender : public Engine::MonoBehaviour {
 public:
  static constexpr const char* kFileName = "datacollection.data";

  static DataCollectionSender* Instance();

  // Serialises the record as the engine's JSON utility does and queues the text.
  template <class T>
  void SendEvent(const T& record) {
    AddText(Engine::JsonUtility::ToJson(record));
  }
  void AddText(std::string json);
  // Starts the one send loop; a second call does nothing.
  void StartSendEventQueue();
  bool IsSending() const { return looping_; }

  void Load();
  // Writes the queue file now; errors reach the caller.
  void Save();

  // The wait after `failures` failed sends in a row: 1 s, doubled each time, at most a minute.
  static constexpr float kFirstRetryWait = 1;
  static constexpr float kLongestRetryWait = 60;
  static float RetryWait(int failures);

  const std::string& path() const { return path_; }
  const DataCollectionSenderData& dataCollectionSenderData() const { return data_; }

 protected:
  void Awake() override;
  void Start() override;
  void LateUpdate() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;
  void OnDestroy() override;

 private:
  Engine::Routine SendLoop();
  void SaveIfChanged();

  std::string path_;
  DataCollectionSenderData data_;
  bool loaded_ = false;
  bool changed_ = false;
  bool looping_ = false;
  int failures_ = 0;
};

}  // namespace DataCollection
