/*
 * Turns a piece of content into the plain record that the unread service both saves and compares
 * with the saved one.
 */
#pragma once
// How each kind of unread content is stored and compared.
#include "dashboard/data/base/ProgramProgressModel.h"
#include "dashboard/data/programprogress/StoredProgramProgress.h"

namespace VazDashboard::Services {

// Declared without a body, so using a content type that has no specialization fails to compile.
template <class T>
struct UnreadContentRecord;

template <>
struct UnreadContentRecord<Model::ProgramProgressModel> {
  using Record = StoredProgramProgress;
  static Record From(const Model::ProgramProgressModel& m) {
    // Values are matched by position, so their order must follow the fields of
    // StoredProgramProgress.
    return {m.ID().ProfileID(), m.ID().ProgramID(), m.Order,         m.KeywordCount,          m.ExposedCount,
            m.QuizedCount,      m.ProficientCount,  m.ActivityCount, m.CompletedActivityCount};
  }
};

}  // namespace VazDashboard::Services
