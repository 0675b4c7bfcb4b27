#pragma once
// The key of a handwriting photo: its remote file key once uploaded, else the key it was stored
// under on the device.
#include <optional>
#include <string>

#include "platform/runtime/Reflection.h"
#include "speech/handwriting/WritingScore.h"

namespace VazDashboard::Model::WritingPortfolio {

class PhotoRecordID {
 public:
  // For the JSON reader only.
  PhotoRecordID() = default;
  // Both keys missing: ArgumentException "remoteFileKey and localFileKey cannot both be null.".
  PhotoRecordID(std::optional<std::string> remoteFileKey, std::optional<std::string> localFileKey);
  bool operator==(const PhotoRecordID&) const = default;
  auto operator<=>(const PhotoRecordID&) const = default;
  std::size_t GetHashCode() const;
  std::string ToString() const;

  // Read-only once made. FileKey: the remote key when there is one, else the local key.
  std::optional<std::string> FileKey, RemoteFileKey, LocalFileKey;
  VESK_RECORD(PhotoRecordID, FileKey, RemoteFileKey, LocalFileKey)
};

}  // namespace VazDashboard::Model::WritingPortfolio
