#pragma once
// The photos of the child's writing on the device, one folder named by photo key: fetched from
// the handwriting service when missing, thumbnailed and uploaded when taken on the device, and
// renamed from the device's key to the service's once it is known; a photo service on top that
// joins them with the writing-score records and tells how much a page would download.
#include <string>

namespace VazDashboard::Services::WritingPortfolio {

class StoredFileLocation {
 public:
  explicit StoredFileLocation(std::string path) : path(std::move(path)) {}
  const std::string& Path() const { return path; }
  std::string Extension() const;
  std::string FileName() const;
  std::string FileNameWithoutExtension() const;
  std::string Directory() const;
  bool Exists() const;
  bool operator==(const StoredFileLocation&) const = default;

 private:
  std::string path;
};

}  // namespace VazDashboard::Services::WritingPortfolio
