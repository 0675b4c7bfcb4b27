#pragma once
// Numbers, shapes and colours colouring, the colour match and the colour maze.
// Every row is keyed by the exercise id (the content index of the lesson page that launches it).
#include "masterdata/table/MasterTable.h"

namespace Orvane {

// clang-format off
ORVANE_ZENTRI_TABLE(ZentriNumbersColoring, zentri_numbers_coloring,
                    (zentri_numbers_coloring_mid, ZentriNumbersColoringMid, Int),
                    (version, Version, Int),
                    (lesson_title, LessonTitle, IntList),
                    (numbers_sound, NumbersSound, TextList),
                    (sound_text, SoundText, TextList),
                    (sound_sfx, SoundSfx, Text),
                    (sound_BG, SoundBG, Text),
                    (intro_sentence, IntroSentence, Text),
                    (intro_sentence_audio, IntroSentenceAudio, Text),
                    (outro_sentence, OutroSentence, TextList),
                    (outro_sentence_audio, OutroSentenceAudio, TextList))

ORVANE_ZENTRI_TABLE(ZentriShapesColoring, zentri_shapes_coloring,
                    (zentri_shapes_coloring_mid, ZentriShapesColoringMid, Int),
                    (version, Version, Int),
                    (shapes_text, ShapesText, TextList),
                    (shapes_sound, ShapesSound, TextList),
                    (shapes_size, ShapesSize, IntList),
                    (sound_sfx, SoundSfx, Text),
                    (sound_BG, SoundBG, Text),
                    (intro_sentence, IntroSentence, Text),
                    (intro_sentence_audio, IntroSentenceAudio, Text),
                    (outro_sentence, OutroSentence, TextList),
                    (outro_sentence_audio, OutroSentenceAudio, TextList))

ORVANE_ZENTRI_TABLE(ZentriColorsColoring, zentri_colors_coloring,
                    (zentri_colors_coloring_mid, ZentriColorsColoringMid, Int),
                    (version, Version, Int),
                    (sticker_sound, StickerSound, TextList),
                    (sount_text, SountText, TextList),
                    (sound_sfx, SoundSfx, TextList),
                    (sound_BG, SoundBG, Text),
                    (intro_sentence, IntroSentence, Text),
                    (intro_sentence_audio, IntroSentenceAudio, Text),
                    (outro_sentence, OutroSentence, TextList),
                    (outro_sentence_audio, OutroSentenceAudio, TextList))

ORVANE_ZENTRI_TABLE(ZentriColorMatch, zentri_color_match,
                    (zentri_color_match_mid, ZentriColorMatchMid, Int),
                    (version, Version, Int),
                    (match_color, MatchColor, TextList),
                    (match_parking_image, MatchParkingImage, TextList),
                    (match_color_audio, MatchColorAudio, TextList),
                    (match_keyword, MatchKeyword, TextList),
                    (match_truck_image_l, MatchTruckImageL, TextList),
                    (match_truck_image_r, MatchTruckImageR, TextList),
                    (match_keyword_audio, MatchKeywordAudio, TextList),
                    (sound_good, SoundGood, Text),
                    (sound_wrong, SoundWrong, Text),
                    (sound_effect, SoundEffect, TextList),
                    (sound_bg, SoundBg, Text),
                    (intro_sentence, IntroSentence, TextList),
                    (intro_sentence_audio, IntroSentenceAudio, TextList),
                    (opening_sentence, OpeningSentence, Text),
                    (opening_sentence_audio, OpeningSentenceAudio, Text),
                    (close_sentence, CloseSentence, TextList),
                    (close_sentence_audio, CloseSentenceAudio, TextList))

// Loaded and kept; nothing reads it.
ORVANE_ZENTRI_TABLE(ZentriColorMaze, zentri_color_maze,
                    (zentri_color_maze_mid, ZentriColorMazeMid, Int),
                    (version, Version, Int),
                    (sound_BG, SoundBG, Text),
                    (colormaze_color, ColormazeColor, TextList),
                    (colormaze_map, ColormazeMap, TextList),
                    (colormaze_mapdata, ColormazeMapdata, TextList),
                    (colormaze_object, ColormazeObject, TextList),
                    (colormaze_objectsound, ColormazeObjectsound, TextList),
                    (colormaze_walkcolor_filename, ColormazeWalkcolorFilename, TextList),
                    (colormaze_walkcolor_voice, ColormazeWalkcolorVoice, TextList),
                    (sound_allert, SoundAllert, Text),
                    (color_maze_correct, ColorMazeCorrect, Text),
                    (color_maze_wrong, ColorMazeWrong, Text),
                    (intro_sentence, IntroSentence, Text),
                    (intro_sentence_audio, IntroSentenceAudio, Text),
                    (outro_sentence, OutroSentence, TextList),
                    (outro_sentence_audio, OutroSentenceAudio, TextList))
// clang-format on

}  // namespace Orvane
