#pragma once
// The phoneme-identity content table, declared here until the master-data tables hold it.
#include "masterdata/table/MasterTable.h"

namespace Orvane {

// clang-format off
ORVANE_MASTER_TABLE(RhymePaPidentity, rhyme_pa_pidentity,
                    (rhyme_pa_pidentity_mid, RhymePaPidentityMid, Int),
                    (version, Version, Int),
                    (pa_letter, PaLetter, TextList),
                    (pa_audio, PaAudio, TextList),
                    (keyword, Keyword, TextList),
                    (keyword_audio, KeywordAudio, TextList),
                    (keyword_image, KeywordImage, TextList),
                    (wrong_answer, WrongAnswer, TextList),
                    (wrong_pa_letter, WrongPaLetter, TextList),
                    (wrong_pa_audio, WrongPaAudio, TextList),
                    (wrong_answer_audio, WrongAnswerAudio, TextList),
                    (wrong_answer_img, WrongAnswerImg, TextList),
                    (sound_bgm, SoundBgm, Text),
                    (sfx_audio, SfxAudio, TextList),
                    (intro_text, IntroText, Text),
                    (intro_audio, IntroAudio, Text),
                    (instruction_text, InstructionText, TextList),
                    (instruction_audio, InstructionAudio, TextList),
                    (affordance_text, AffordanceText, Text),
                    (affordance_audio, AffordanceAudio, TextList),
                    (outro_sentence, OutroSentence, TextList),
                    (outro_sentence_audio, OutroSentenceAudio, TextList))
// clang-format on

}  // namespace Orvane
