/*
 * Keeps a list of line pieces per stroke, its current count and the count at the last confirmed
 * point. DicAdd opens a stroke, ListAdd grows it and SetLastIndex confirms what is there.
 * DeleteToLastPoint then rolls back to that mark.
 */
#include "activities/reading_writing/trace_parts/TraceDrawManager.h"

#include "engine/debug/Debug.h"

void TraceDrawManager::DicAdd(int key) {
  drawDic_[key] = {};
  dicCount_[key] = 0;
  dicLastIndex_[key] = 0;
}

void TraceDrawManager::ListAdd(int key, Engine::GameObject* piece) {
  auto it = drawDic_.find(key);
  if (it == drawDic_.end()) {
    // DicAdd must come first for a key; ListAdd does not create the list itself.
    Debug::LogError("the key is null");
    return;
  }
  it->second.push_back(piece);
  dicCount_[key] = static_cast<int>(it->second.size());
}

int TraceDrawManager::GetLastIndex(int key) const {
  auto it = dicLastIndex_.find(key);
  return it == dicLastIndex_.end() ? 0 : it->second;
}

int TraceDrawManager::GetCountDifference(int key) const {
  auto it = dicCount_.find(key);
  // With 8 pieces and a mark at 5 this gives 3, the number DeleteToLastPoint would remove; an
  // unknown key gives 0.
  return (it == dicCount_.end() ? 0 : it->second) - GetLastIndex(key);
}

void TraceDrawManager::DeleteToLastPoint(int key) {
  auto it = drawDic_.find(key);
  if (it == drawDic_.end()) return;
  // A stroke never confirmed has mark 0 and loses its whole list, but its key stays.
  auto keep = static_cast<size_t>(GetLastIndex(key));
  while (it->second.size() > keep) {
    if (it->second.back()) Engine::Destroy(it->second.back().Get());
    it->second.pop_back();
  }
  dicCount_[key] = static_cast<int>(it->second.size());
}

void TraceDrawManager::DeleteAll() {
  for (int key = static_cast<int>(drawDic_.size()) - 1; key >= 0; --key) {
    auto it = drawDic_.find(key);
    if (it == drawDic_.end()) continue;
    while (!it->second.empty()) {
      if (it->second.back()) Engine::Destroy(it->second.back().Get());
      it->second.pop_back();
    }
    drawDic_.erase(it);
    dicCount_.erase(key);
    dicLastIndex_.erase(key);
  }
}
