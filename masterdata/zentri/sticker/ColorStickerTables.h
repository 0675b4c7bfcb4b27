#pragma once
// The colour-sticker activities.
// Every row is keyed by the exercise id (the content index of the lesson page that launches it).
#include "masterdata/table/MasterTable.h"

namespace Orvane {

// clang-format off
// Loaded and kept; nothing reads it.
ORVANE_ZENTRI_TABLE(ZentriColorSticker, zentri_color_sticker,
                    (zentri_color_sticker_mid, ZentriColorStickerMid, Int),
                    (version, Version, Int),
                    (sound_BG, SoundBG, Text),
                    (color_name, ColorName, TextList),
                    (color_name_audio, ColorNameAudio, TextList),
                    (background, Background, TextList),
                    (canvas_sticker, CanvasSticker, TextList),
                    (ui_sticker, UISticker, TextList),
                    (keyword_sticker_audio, KeywordStickerAudio, TextList),
                    (sticker_text_dc, StickerTextDc, TextList),
                    (ui_crayong, UICrayong, TextList),
                    (crayong_sound, CrayongSound, Text),
                    (eraser_sound, EraserSound, Text),
                    (throw_sticker, ThrowSticker, Text),
                    (allclear, Allclear, Text),
                    (done, Done, Text),
                    (intro_sentence, IntroSentence, Text),
                    (intro_sentence_audio, IntroSentenceAudio, Text),
                    (outro_sentence, OutroSentence, TextList),
                    (outro_sentence_audio, OutroSentenceAudio, TextList))

ORVANE_ZENTRI_TABLE(ZentriColorStickerQ, zentri_color_sticker_q,
                    (zentri_color_sticker_q_mid, ZentriColorStickerQMid, Int),
                    (version, Version, Int),
                    (color_quizstage, ColorQuizstage, Text),
                    (sound_BG, SoundBG, Text),
                    (sound_start, SoundStart, Text),
                    (sound_allert, SoundAllert, Text),
                    (sound_good, SoundGood, Text),
                    (sound_wrong, SoundWrong, Text),
                    (intro_sentence, IntroSentence, Text),
                    (intro_sentence_audio, IntroSentenceAudio, Text),
                    (outro_sentence, OutroSentence, TextList),
                    (outro_sentence_audio, OutroSentenceAudio, TextList))

ORVANE_ZENTRI_TABLE(ZentriColorStickerQR, zentri_color_sticker_q_r,
                    (zentri_color_sticker_q_r_mid, ZentriColorStickerQRMid, Int),
                    (version, Version, Int),
                    (step_1_inst_sentence_audio, Step1InstSentenceAudio, Text),
                    (step_1_inst_sentence_text, Step1InstSentenceText, Text),
                    (step_1_question_audio, Step1QuestionAudio, TextList),
                    (step_1_dc_text, Step1DcText, TextList),
                    (step_1_question_text, Step1QuestionText, TextList),
                    (step_1_question_image, Step1QuestionImage, TextList),
                    (step_1_keyword_audio, Step1KeywordAudio, TextList),
                    (step_2_background_image, Step2BackgroundImage, Text),
                    (step_2_inst_sentence_audio, Step2InstSentenceAudio, Text),
                    (step_2_inst_text, Step2InstText, Text),
                    (step_2_question_text, Step2QuestionText, TextList),
                    (step_2_question_image, Step2QuestionImage, TextList),
                    (step_2_question_audio, Step2QuestionAudio, TextList),
                    (step_2_dc_text, Step2DcText, TextList),
                    (step_2_answer_audio, Step2AnswerAudio, TextList),
                    (sound_BG, SoundBG, Text),
                    (sound_start, SoundStart, Text),
                    (sound_allert, SoundAllert, Text),
                    (sound_good, SoundGood, Text),
                    (sound_wrong, SoundWrong, Text),
                    (sound_effect, SoundEffect, TextList),
                    (intro_sentence, IntroSentence, Text),
                    (intro_sentence_audio, IntroSentenceAudio, Text),
                    (outro_sentence, OutroSentence, TextList),
                    (outro_sentence_audio, OutroSentenceAudio, TextList))
// clang-format on

}  // namespace Orvane
