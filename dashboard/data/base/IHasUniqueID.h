#pragma once
// A record that carries its own key.
namespace VazDashboard::CommonInterfaces {

template <class Key>
class IHasUniqueID {
 public:
  virtual ~IHasUniqueID() = default;
  virtual const Key& ID() const = 0;
};

}  // namespace VazDashboard::CommonInterfaces
