/*
 * Ties a photo's id to two file locations that are set once in the constructor and have no
 * setters. Records are shared by pointer, and the sources return a null Record when they have no
 * photo.
 */
#pragma once
// One handwriting photo of a child: where the photo and its thumbnail are stored.
#include <memory>
#include <string>

#include "dashboard/data/base/IHasUniqueID.h"
#include "dashboard/data/handwriting/PhotoRecordID.h"
#include "dashboard/data/handwriting/StoredFileLocation.h"

namespace VazDashboard::Model::WritingPortfolio {

// Holds paths only and does not check that the files exist: a record from a thumbnail lookup may
// name a photo that is not on the device yet.
class PhotoRecordModel : public CommonInterfaces::IHasUniqueID<PhotoRecordID> {
 public:
  PhotoRecordModel(PhotoRecordID id, std::string photoPath, std::string thumbnailPath)
      : id(std::move(id)), photo(std::move(photoPath)), thumbnail(std::move(thumbnailPath)) {}
  const PhotoRecordID& ID() const override { return id; }
  const Services::WritingPortfolio::StoredFileLocation& PhotoLocation() const { return photo; }
  const Services::WritingPortfolio::StoredFileLocation& ThumbnailLocation() const { return thumbnail; }

 private:
  PhotoRecordID id;
  // Both portfolio sources name the thumbnail as the photo's path plus "_thumb".
  Services::WritingPortfolio::StoredFileLocation photo, thumbnail;
};

}  // namespace VazDashboard::Model::WritingPortfolio

namespace VazDashboard::Repository::WritingPortfolio {

using Model::WritingPortfolio::PhotoRecordModel;

using Record = std::shared_ptr<PhotoRecordModel>;

}  // namespace VazDashboard::Repository::WritingPortfolio
