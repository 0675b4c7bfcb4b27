#pragma once
// The content of the balloon-pop, construction and memory games, one row per exercise.
// Texts and lists read a NULL cell as empty.
#include "masterdata/table/MasterTable.h"

namespace Orvane {

// clang-format off
ORVANE_CONTENT_TABLE(CommonAdditionalFun, common_additional_fun,
                     (common_additional_fun_mid, CommonAdditionalFunMid, Int),
                     (version, Version, Int),
                     (scene_name, SceneName, PlainText),
                     (bgm, Bgm, PlainText),
                     (keywords, Keywords, TextList),
                     (number_letter, NumberLetter, TextList),
                     (correct_answer_audio, CorrectAnswerAudio, TextList),
                     (activity_id, ActivityID, PlainText))

ORVANE_CONTENT_TABLE(CommonConstruction, common_construction,
                     (common_construction_mid, CommonConstructionMid, Int),
                     (version, Version, Int),
                     (type, Type, PlainText),
                     (keyword_Image, KeywordImage, TextList),
                     (keyword_bg, KeywordBg, TextList),
                     (keyword3dOBJ, Keyword3dOBJ, TextList),
                     (keywordText, KeywordText, TextList),
                     (keywordAudio, KeywordAudio, TextList),
                     (effect_audio, EffectAudio, TextList),
                     (BackgroundMusic, BackgroundMusic, PlainText),
                     (guidance_sentence, GuidanceSentence, PlainText),
                     (guidance_audio, GuidanceAudio, PlainText),
                     (intro_sentence, IntroSentence, PlainText),
                     (intro_sentence_audio, IntroSentenceAudio, PlainText),
                     (outro_sentence, OutroSentence, TextList),
                     (outro_sentence_audio, OutroSentenceAudio, TextList))

ORVANE_CONTENT_TABLE(CommonMemoryGame, common_memory_game,
                     (common_memory_game_mid, CommonMemoryGameMid, Int),
                     (version, Version, Int),
                     (scene, Scene, PlainText),
                     (sets, Sets, Int),
                     (card_type, CardType, Int),
                     (sound_BG, SoundBG, PlainText),
                     (keyword, Keyword, TextList),
                     (full_or_not, FullOrNot, IntList),
                     (img, Img, TextList),
                     (keyword_audio, KeywordAudio, TextList),
                     (sound_correct, SoundCorrect, PlainText),
                     (sound_wrong, SoundWrong, PlainText),
                     (sound_effect, SoundEffect, TextList),
                     (guidance_sentence, GuidanceSentence, PlainText),
                     (guidance_audio, GuidanceAudio, PlainText),
                     (intro_sentence, IntroSentence, PlainText),
                     (intro_sentence_audio, IntroSentenceAudio, PlainText),
                     (outro_sentence, OutroSentence, TextList),
                     (outro_sentence_audio, OutroSentenceAudio, TextList))

// clang-format on

}  // namespace Orvane
