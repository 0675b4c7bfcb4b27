#pragma once
// Letter catch, the sticker quizzes, the maze hunter, and the match and maze tables.
// Every row is keyed by the exercise id (the content index of the lesson page that launches it).
#include "masterdata/table/MasterTable.h"

namespace Orvane {

// clang-format off
ORVANE_ZENTRI_TABLE(ZentriLettercatch, zentri_lettercatch,
                    (zentri_lettercatch_mid, ZentriLettercatchMid, Int),
                    (version, Version, Int),
                    (Letter, Letter, TextList),
                    (LetterQuiz, LetterQuiz, TextList),
                    (Quiz, Quiz, Int),
                    (LetterAudio, LetterAudio, TextList),
                    (QuizAudio, QuizAudio, TextList),
                    (Bg_Audio, BgAudio, Text),
                    (Effect_audio, EffectAudio, TextList),
                    (guidance_sentence_text, GuidanceSentenceText, TextList),
                    (guidance_sentence_audio, GuidanceSentenceAudio, TextList),
                    (intro_sentence, IntroSentence, Text),
                    (intro_sentence_audio, IntroSentenceAudio, Text),
                    (outro_sentence, OutroSentence, TextList),
                    (outro_sentence_audio, OutroSentenceAudio, TextList))

// Loaded and kept; nothing reads it.
ORVANE_ZENTRI_TABLE(ZentriMatch, zentri_match,
                    (zentri_match_mid, ZentriMatchMid, Int),
                    (version, Version, Int),
                    (zentri_match_left_side, ZentriMatchLeftSide, TextList),
                    (zentri_match_right_side, ZentriMatchRightSide, TextList),
                    (zentri_match_left_audio, ZentriMatchLeftAudio, TextList),
                    (zentri_match_right_audio, ZentriMatchRightAudio, TextList),
                    (sound_start, SoundStart, Text),
                    (sound_allert, SoundAllert, Text),
                    (sound_good, SoundGood, Text),
                    (sound_wrong, SoundWrong, Text),
                    (sound_bg, SoundBg, Text),
                    (intro_sentence, IntroSentence, Text),
                    (intro_sentence_audio, IntroSentenceAudio, Text),
                    (close_sentence, CloseSentence, TextList),
                    (close_sentence_audio, CloseSentenceAudio, TextList))

ORVANE_ZENTRI_TABLE(ZentriQuiz, zentri_quiz,
                    (zentri_quiz_mid, ZentriQuizMid, Int),
                    (version, Version, Int),
                    (bgm, Bgm, Text),
                    (keyword_DC, KeywordDC, TextList),
                    (keyword_image, KeywordImage, TextList),
                    (keyword_sound, KeywordSound, TextList),
                    (keyword_text, KeywordText, TextList),
                    (keyword_text_blank, KeywordTextBlank, TextList),
                    (incorrect_image, IncorrectImage, TextList),
                    (incorrect_sound, IncorrectSound, TextList),
                    (incorrect_image2, IncorrectImage2, TextList),
                    (incorrect_sound2, IncorrectSound2, TextList),
                    (sound_effect, SoundEffect, TextList),
                    (intro_sentence, IntroSentence, Text),
                    (intro_sentence_audio, IntroSentenceAudio, Text),
                    (inst_sentence, InstSentence, Text),
                    (inst_sentence_audio, InstSentenceAudio, Text),
                    (outro_sentence, OutroSentence, TextList),
                    (outro_sentence_audio, OutroSentenceAudio, TextList))

// Loaded and kept; nothing reads it.
ORVANE_ZENTRI_TABLE(ZentriMaze, zentri_maze,
                    (zentri_maze_mid, ZentriMazeMid, Int),
                    (version, Version, Int),
                    (maze_sound, MazeSound, TextList),
                    (maze_answer_count, MazeAnswerCount, Int),
                    (maze_bgimg, MazeBgimg, TextList),
                    (map_color, MapColor, TextList),
                    (maze_walk_sentence, MazeWalkSentence, TextList),
                    (maze_walk_sentence_audio, MazeWalkSentenceAudio, TextList),
                    (correct_loot, CorrectLoot, TextList),
                    (correct_loot_img, CorrectLootImg, TextList),
                    (correct_keyword, CorrectKeyword, TextList),
                    (correct_keyword_audio, CorrectKeywordAudio, TextList),
                    (intro_sentence, IntroSentence, Text),
                    (intro_sentence_audio, IntroSentenceAudio, Text),
                    (outro_sentence, OutroSentence, TextList),
                    (outro_sentence_audio, OutroSentenceAudio, TextList))

ORVANE_ZENTRI_TABLE(ZentriMazeHunter, zentri_maze_hunter,
                    (zentri_maze_hunter_mid, ZentriMazeHunterMid, Int),
                    (version, Version, Int),
                    (set_number, SetNumber, Int),
                    (maze_keyword, MazeKeyword, TextList),
                    (map_type, MapType, Int),
                    (maze_info, MazeInfo, Text),
                    (fennix_coord, FennixCoord, IntList),
                    (grumble_coord, GrumbleCoord, IntList),
                    (keyword_coord, KeywordCoord, IntList),
                    (keyword_img_gray, KeywordImgGray, TextList),
                    (keyword_img, KeywordImg, TextList),
                    (keyword_img_pu, KeywordImgPu, TextList),
                    (keyword_audio, KeywordAudio, TextList),
                    (maze_start_inst, MazeStartInst, TextList),
                    (maze_start_inst_dc, MazeStartInstDc, TextList),
                    (maze_tutorial, MazeTutorial, Text),
                    (maze_tutorial_dc, MazeTutorialDc, Text),
                    (maze_affordance, MazeAffordance, Text),
                    (maze_affordance_dc, MazeAffordanceDc, Text),
                    (maze_sfx, MazeSfx, TextList),
                    (maze_bgm, MazeBgm, Text),
                    (intro_sentence, IntroSentence, Text),
                    (intro_sentence_audio, IntroSentenceAudio, Text),
                    (outro_score, OutroScore, IntList),
                    (outro_sentence, OutroSentence, TextList),
                    (outro_sentence_audio, OutroSentenceAudio, TextList))
// clang-format on

}  // namespace Orvane
