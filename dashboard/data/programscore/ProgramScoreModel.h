#pragma once
// A child's scores in one program (exposure, proficiency and their mean) and the medal the mean
// earns.
#include <memory>

#include "dashboard/data/base/IHasUniqueID.h"
#include "dashboard/data/base/Medal.h"
#include "dashboard/data/base/ProfileProgramID.h"

namespace VazDashboard::Model {

class ProgramScoreModel : public CommonInterfaces::IHasUniqueID<ProfileProgramID> {
 public:
  ProgramScoreModel(ProfileProgramID id, float exposureScore, float proficiencyScore, float meanScore)
      : id(std::move(id)),
        ExposureScore(exposureScore),
        ProficiencyScore(proficiencyScore),
        MeanScore(meanScore),
        medal(CalculateMedal(meanScore)) {}
  // All scores 0 and no medal (not the starter medal a mean of 0 would earn).
  static const std::shared_ptr<const ProgramScoreModel>& Empty() {
    static const std::shared_ptr<const ProgramScoreModel> empty(new ProgramScoreModel());
    return empty;
  }

  // Gold from 0.9, silver from 0.7, bronze from 0.5, starter from 0; none below 0 or for NaN.
  static Model::Medal CalculateMedal(float mean) {
    if (mean >= 0.9f) return Medal::Gold;
    if (mean >= 0.7f) return Medal::Silver;
    if (mean >= 0.5f) return Medal::Bronze;
    if (mean >= 0.0f) return Medal::Starter;
    return Medal::None;
  }
  Model::Medal CalculateMedal() const { return CalculateMedal(MeanScore); }

  const ProfileProgramID& ID() const override { return id; }
  Model::Medal Medal() const { return medal; }

 private:
  ProgramScoreModel() : ExposureScore(0), ProficiencyScore(0), MeanScore(0), medal(Medal::None) {}

  ProfileProgramID id;

 public:
  float ExposureScore, ProficiencyScore, MeanScore;

 private:
  Model::Medal medal;
};

}  // namespace VazDashboard::Model
