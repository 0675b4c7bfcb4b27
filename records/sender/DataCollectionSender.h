#pragma once
// The upload queue of learning events: JSON texts, oldest first, kept in memory and in
// "<persistent data>/datacollection.data". After login a loop posts the head to the
// data-collection endpoint whenever the network is reachable and removes it only once delivered.
//
// The file is replaced atomically (temporary file, flush, rename) at the end of every frame that
// changed the queue, when the app is paused, at quit and when the sender goes, so a kill loses
// nothing queued before the last completed frame. A damaged file is deleted and the run starts
// empty, the damaged file kept aside under another name. An event the endpoint refuses five times
// in a row (a client error status) moves to "<persistent data>/datacollection.deadletter", one
// JSON text a line, so it cannot hold back the events behind it; failures on the way (no answer,
// a server error) are retried for ever. The answer's body is not read.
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
  static constexpr const char* kDeadLetterFileName = "datacollection.deadletter";
  static constexpr int kRefusalsBeforeDeadLetter = 5;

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

  const std::string& path() const { return path_; }
  std::string deadLetterPath() const;
  const DataCollectionSenderData& dataCollectionSenderData() const { return data_; }
  // The texts moved aside, oldest first.
  std::vector<std::string> DeadLetters() const;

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
  void MoveHeadToDeadLetters();

  std::string path_;
  DataCollectionSenderData data_;
  bool loaded_ = false;
  bool changed_ = false;
  bool looping_ = false;
  int refusals_ = 0;
};

}  // namespace DataCollection
