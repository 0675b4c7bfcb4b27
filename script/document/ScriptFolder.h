#pragma once
// The folder tree of an authoring editor's view of actors, variables or functions. Each item keeps
// its folder path ("Player/Move"); the tree is built from those paths. Folder names match without
// regard to case and keep the case of the path that made them. A leading or doubled "/" names a
// folder with an empty name; a trailing "/" is ignored by FindFolder, FindOrCreateFolder and
// AddItem, and makes GetAllItemsInFolder find nothing and RemoveFolder remove nothing.
#include <algorithm>
#include <cctype>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace VeskScript {

template <class T>
class ScriptFolder {
 public:
  ScriptFolder() = default;
  ScriptFolder(ScriptFolder* parent, std::string name) : parent_(parent), name_(std::move(name)) {}
  virtual ~ScriptFolder() = default;
  ScriptFolder(const ScriptFolder&) = delete;
  ScriptFolder& operator=(const ScriptFolder&) = delete;

  ScriptFolder* Parent() const { return parent_; }
  const std::optional<std::string>& Name() const { return name_; }
  // The name for a root's direct child; else the parent's path, "/" and the name.
  std::string Path() const {
    if (!parent_ || !parent_->parent_) return name_.value_or("");
    return parent_->Path() + "/" + name_.value_or("");
  }
  bool IsOpen() const { return isOpen_; }
  void SetIsOpen(bool open) { isOpen_ = open; }
  bool IsEmpty() const { return items_.empty() && folders_.empty(); }
  std::size_t ItemCount() const { return items_.size(); }
  const std::vector<T>& Items() const { return items_; }
  std::size_t FolderCount() const { return folders_.size(); }
  std::vector<ScriptFolder*> Folders() const {
    std::vector<ScriptFolder*> out;
    for (const auto& [key, folder] : folders_) out.push_back(folder.get());
    return out;
  }

  void Clean() {
    items_.clear();
    for (auto& [key, folder] : folders_) {
      folder->Clean();
      folder->parent_ = nullptr;
    }
    folders_.clear();
  }

  void AddItem(T item) { items_.push_back(std::move(item)); }
  void AddItem(const std::optional<std::string>& path, T item) {
    FindOrCreateFolder(path)->AddItem(std::move(item));
  }
  bool RemoveItem(const T& item) {
    auto it = std::find(items_.begin(), items_.end(), item);
    if (it == items_.end()) return false;
    items_.erase(it);
    return true;
  }
  // This folder first, then each subfolder tree in turn; emptied folders stay.
  bool RemoveItemFromAny(const T& item) {
    if (RemoveItem(item)) return true;
    for (auto& [key, folder] : folders_)
      if (folder->RemoveItemFromAny(item)) return true;
    return false;
  }

  // No path: this folder's items, then (with children) each subfolder's, depth first. An empty path
  // (as opposed to none) names no folder.
  std::vector<T> GetAllItemsInFolder(const std::optional<std::string>& path, bool includeChildren) const {
    std::vector<T> out;
    Collect(path, includeChildren, out);
    return out;
  }

  bool RemoveFolder(std::string_view path) {
    // An empty path, or the empty rest after a trailing "/", names no folder.
    if (path.empty()) return false;
    auto slash = path.find('/');
    if (slash == std::string_view::npos) {
      auto it = folders_.find(Lower(path));
      if (it == folders_.end()) return false;
      it->second->Clean();
      folders_.erase(it);
      return true;
    }
    auto it = folders_.find(Lower(path.substr(0, slash)));
    return it != folders_.end() && it->second->RemoveFolder(path.substr(slash + 1));
  }

  ScriptFolder* FindFolder(const std::optional<std::string>& path) {
    if (!path || path->empty()) return this;
    return FindFolderIn(*path);
  }
  ScriptFolder* FindOrCreateFolder(const std::optional<std::string>& path) {
    if (!path || path->empty()) return this;
    return FindOrCreateIn(*path);
  }
  bool FolderExists(const std::optional<std::string>& path) { return FindFolder(path) != nullptr; }

 private:
  static std::string Lower(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
  }

  ScriptFolder* FindFolderIn(std::string_view path) {
    if (path.empty()) return this;
    auto slash = path.find('/');
    auto it = folders_.find(Lower(path.substr(0, slash)));
    if (it == folders_.end()) return nullptr;
    return slash == std::string_view::npos ? it->second.get()
                                           : it->second->FindFolderIn(path.substr(slash + 1));
  }

  ScriptFolder* FindOrCreateIn(std::string_view path) {
    if (path.empty()) return this;
    auto slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    auto& slot = folders_[Lower(part)];
    if (!slot) slot = std::make_unique<ScriptFolder>(this, std::string(part));
    return slash == std::string_view::npos ? slot.get() : slot->FindOrCreateIn(path.substr(slash + 1));
  }

  void Collect(const std::optional<std::string>& path, bool includeChildren, std::vector<T>& out) const {
    if (path) {
      std::string_view p = *path;
      if (p.empty()) return;
      auto slash = p.find('/');
      auto it = folders_.find(Lower(p.substr(0, slash)));
      if (it == folders_.end()) return;
      if (slash == std::string_view::npos)
        it->second->Collect(std::nullopt, includeChildren, out);
      else
        it->second->Collect(std::string(p.substr(slash + 1)), includeChildren, out);
      return;
    }
    out.insert(out.end(), items_.begin(), items_.end());
    if (includeChildren)
      for (const auto& [key, folder] : folders_) folder->Collect(std::nullopt, true, out);
  }

  ScriptFolder* parent_ = nullptr;
  std::optional<std::string> name_;
  bool isOpen_ = false;
  std::vector<T> items_;
  std::map<std::string, std::unique_ptr<ScriptFolder>> folders_;
};

class IScriptVariable;
class ScriptFunction;

// The roots of a library's or stage's variables and of a library's functions.
class VariableScriptFolder : public ScriptFolder<std::shared_ptr<IScriptVariable>> {};
class FunctionScriptFolder : public ScriptFolder<std::shared_ptr<ScriptFunction>> {};

}  // namespace VeskScript
