/*
 * Common ground for the game manager and its parts: the answer record that the manager fills and
 * deals out, the records it logs, and the name functions that decide whether a picture belongs to
 * a frame. The class holds no changing state of its own; it is a scope for types, constants and
 * static functions.
 */
#pragma once
// What the parts of the shadow-matching game share: one answer per keyword, the effect sounds, the
// learning records and the picture name of a keyword.
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "platform/runtime/Enum.h"
#include "platform/runtime/Reflection.h"
#include "platform/ui/Image.h"

class ShadowMatchReHelper {
 public:
  // Filled once by the manager, then shuffled as a whole, so word, sound and frame stay together.
  struct AnswerInfo {
    // Position in the content row, 0 to 5; shuffling the answers does not change it.
    int Index = 0;
    std::string Answer;
    std::string AnswerDC;
    std::shared_ptr<Engine::Sprite> Frame, FrameEffect;
    std::string Audio;
  };

  // The numbers index effectSounds, so both must keep the same order: FootStep is 7 and picks the
  // eighth entry, audio_eff_four_slow_foot_steps.
  VESK_ENUM_IN_CLASS(SoundType, int, Correct = 0, Wrong = 1, Text = 2, MoveScreen = 3, OnLight = 4,
                     BlinkLight = 5, PushLight = 6, FootStep = 7, FoldOpen = 8, Instruction = 9, Round1 = 10,
                     Round2 = 11)
  VESK_ENUM_IN_CLASS(Effectype, int, IconState = 0, Correct = 1)

  struct DataCollection_ShadowMatch_Coordinate {
    float x = 0, y = 0;
    VESK_RECORD(DataCollection_ShadowMatch_Coordinate, x, y)
  };
  struct DataCollection {
    std::string interactedWord;
    // The words of the current wall in dealt order, not all six.
    std::vector<std::string> randomInfo;
    DataCollection_ShadowMatch_Coordinate coordinate;
    std::string imageMatched;
    bool isCorrect = false;
    VESK_RECORD(DataCollection, interactedWord, randomInfo, coordinate, imageMatched, isCorrect)
  };
  // Carries the word alone, with no place or verdict.
  struct DataCollectionReview {
    std::string interactedWord;
    VESK_RECORD(DataCollectionReview, interactedWord)
  };

  // The effect sounds by SoundType.
  static constexpr std::array<const char*, 12> effectSounds{"common_answer_correct",
                                                            "common_answer_wrong",
                                                            "Test_Summon_Shadow",
                                                            "Test_SceneMove",
                                                            "audio_eff_bat_select",
                                                            "common_alarm",
                                                            "audio_eff_catch_cupcake_success",
                                                            "audio_eff_four_slow_foot_steps",
                                                            "20_Fold_open_paper_sound_effect",
                                                            "narr_match_shadow",
                                                            "narr_round_one",
                                                            "narr_round_two"};

  // The keyword with every apostrophe and space removed.
  static std::string PictureName(const std::string& keyword);
  // Equal ignoring case.
  static bool SameName(const std::string& a, const std::string& b);
};
