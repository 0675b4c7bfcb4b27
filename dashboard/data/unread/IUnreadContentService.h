#pragma once
// Whether an item changed since the parent last looked at it; the kept implementation over a
// storage is in DefaultUnreadContentService.h.

namespace VazDashboard::Services {

template <class T>
class IUnreadContentService {
 public:
  virtual ~IUnreadContentService() = default;
  virtual bool IsUnread(const T& item) = 0;
  virtual void SetAsLatest(const T& item) = 0;
};

}  // namespace VazDashboard::Services
