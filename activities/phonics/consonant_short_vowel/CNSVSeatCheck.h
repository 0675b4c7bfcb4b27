#pragma once
// What a character dropped on a Ferris wheel seat asks of the seat: its letter, and whether the
// character (its letter, its look) is the right one there. The seat answers it.
#include <string>

class CNSVSeatCheck {
 public:
  virtual ~CNSVSeatCheck() = default;
  // The letter of its question; "" while not prepared.
  virtual std::string Letter() const = 0;
  virtual bool isCorrect(const std::string& letter, const std::string& skinName) = 0;
};
