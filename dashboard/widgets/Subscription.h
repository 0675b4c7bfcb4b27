#pragma once
// Holds at most one subscription to a view event, so a presenter subscribes once and can always
// unsubscribe.
namespace VazDashboard {

// Keeps one subscription to a view event while it is held.
class Subscription {
 public:
  template <class Add>
  void Subscribe(Add add) {
    if (id < 0) id = add();
  }
  template <class Remove>
  void Unsubscribe(Remove remove) {
    if (id >= 0) remove(id);
    id = -1;
  }
  bool Active() const { return id >= 0; }

 private:
  int id = -1;
};

}  // namespace VazDashboard
