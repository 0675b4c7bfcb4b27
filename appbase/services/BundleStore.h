#pragma once
// What the lesson flow, the app's popups and the root object ask of the content bundles, which
// sit above them. The content subsystem's store is installed at start-up in each world; without
// one, each caller takes its stated stand-in (mostly: everything stored and loaded, no error).
#include <memory>
#include <string>

class IBundleStore {
 public:
  virtual ~IBundleStore() = default;
  // The bundle is stored on the device in its manifest's version.
  virtual bool IsCached(const std::string& name) const = 0;
  // The bundle is loaded in memory (name in lower case).
  virtual bool IsLoadedBundle(const std::string& name) const = 0;
  // The download size the capacity list records for a content item (0 when none).
  virtual int AssetbundleSize(const std::string& itemName) const = 0;
  // The bundle manager's last download error (empty when none).
  virtual std::string ErrorMessage() const = 0;

  // The installed store of this world, or none.
  static const IBundleStore* Current();
  static void Install(std::shared_ptr<const IBundleStore> store);
};
