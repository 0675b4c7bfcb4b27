#pragma once
// Maps program score records to models (with `ProgramScoreSequence`).
#include <cstddef>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "dashboard/data/programscore/ProgramScoreModel.h"
#include "records/database/DataRecords.h"

namespace VazDashboard::Mappers {

// A profile's program scores as a projection of the learning records' rows: each walk maps the
// rows again, so every enumeration gives fresh models in the rows' order.
class ProgramScoreSequence {
 public:
  using value_type = std::shared_ptr<const Model::ProgramScoreModel>;

  class iterator {
   public:
    using iterator_category = std::input_iterator_tag;
    using value_type = ProgramScoreSequence::value_type;
    using difference_type = std::ptrdiff_t;
    using pointer = const value_type*;
    using reference = const value_type&;

    iterator() = default;
    reference operator*() const { return current; }
    pointer operator->() const { return &current; }
    iterator& operator++() {
      ++index;
      Load();
      return *this;
    }
    iterator operator++(int) {
      iterator before = *this;
      ++*this;
      return before;
    }
    bool operator==(const iterator& other) const { return index == other.index; }

   private:
    friend class ProgramScoreSequence;
    iterator(const ProgramScoreSequence* sequence, std::size_t index) : sequence(sequence), index(index) {
      Load();
    }
    void Load();

    const ProgramScoreSequence* sequence = nullptr;
    std::size_t index = 0;
    value_type current;
  };

  // No rows: an empty sequence.
  ProgramScoreSequence() = default;
  ProgramScoreSequence(std::vector<::VeskData::ProgramScores> rows, std::string profileID)
      : rows(std::make_shared<const std::vector<::VeskData::ProgramScores>>(std::move(rows))),
        profileID(std::move(profileID)) {}

  iterator begin() const { return iterator(this, 0); }
  iterator end() const { return iterator(this, size()); }
  std::size_t size() const { return rows ? rows->size() : 0; }
  bool empty() const { return size() == 0; }
  // One enumeration, kept.
  std::vector<value_type> ToList() const { return {begin(), end()}; }

 private:
  std::shared_ptr<const std::vector<::VeskData::ProgramScores>> rows;
  std::string profileID;
};

class ProgramScoreMapper {
 public:
  static std::shared_ptr<const Model::ProgramScoreModel> ToModel(const ::VeskData::ProgramScores& row,
                                                                 const std::string& profileID);
  // The rows mapped with ToModel whenever the result is enumerated; none gives an empty sequence.
  static ProgramScoreSequence ToModels(const std::vector<::VeskData::ProgramScores>* rows,
                                       const std::string& profileID);
};

inline void ProgramScoreSequence::iterator::Load() {
  current = sequence && index < sequence->size()
                ? ProgramScoreMapper::ToModel((*sequence->rows)[index], sequence->profileID)
                : nullptr;
}

}  // namespace VazDashboard::Mappers
