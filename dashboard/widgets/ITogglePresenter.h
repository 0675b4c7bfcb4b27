#pragma once
// Tab bars: a row of toggles identified by text ids, normally one of them selected. The group
// knows its items only as ITogglePresenter; a tapped toggle's view marks itself and the group
// tells its listeners and deselects the others. Program toggles are the same toggles built from
// a program's configuration.
#include <functional>
#include <string>

#include "dashboard/core/BasePresenter.h"

namespace VazDashboard {

class ITogglePresenter : public virtual IPresenter {
 public:
  // Handlers get the toggle's id.
  virtual int AddSelected(std::function<void(const std::string&)> handler) = 0;
  virtual void RemoveSelected(int id) = 0;
  virtual bool IsSelected() const = 0;
  virtual void SetIsSelected(bool selected) = 0;
  virtual const std::string& ID() const = 0;
};

}  // namespace VazDashboard
