#pragma once
// The committed line pieces of each stroke of picture tracing, with the count drawn since the
// stroke last reached a point and the roll-back to it.
#include <map>
#include <vector>

#include "platform/scene/GameObject.h"

class TraceDrawManager {
 public:
  using Pieces = std::vector<Engine::Ref<Engine::GameObject>>;

  const std::map<int, Pieces>& DrawDic() const { return drawDic_; }
  const std::map<int, int>& DicCount() const { return dicCount_; }

  bool ContainsKey(int key) const { return drawDic_.count(key) != 0; }
  void DicAdd(int key);
  // A stroke without a list: "the key is null", nothing added.
  void ListAdd(int key, Engine::GameObject* piece);
  void SetLastIndex(int key) { dicLastIndex_[key] = dicCount_[key]; }
  int GetLastIndex(int key) const;
  int GetCountDifference(int key) const;
  void DeleteToLastPoint(int key);
  void DeleteAll();

 private:
  std::map<int, Pieces> drawDic_;
  std::map<int, int> dicCount_;
  std::map<int, int> dicLastIndex_;
};
