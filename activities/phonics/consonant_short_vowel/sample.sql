-- Sample rows of zentri_pa_cnv_sounds, this activity's content table; the build gathers them into the
-- sample master data.

CREATE TABLE zentri_pa_cnv_sounds (zentri_pa_cnv_sounds_mid INTEGER, version INTEGER,
  question_letter_DC TEXT, question_letter_sound TEXT, wrong_letter_DC TEXT, wrong_letter_sound TEXT,
  default_question_letter_DC TEXT, default_question_letter_sound TEXT, sound_bgm TEXT, effect_audio TEXT,
  intro_sentence TEXT, intro_sentence_audio TEXT, instruction_sentence TEXT, instruction_sentence_audio TEXT,
  affordance_sentence TEXT, affordance_sentence_audio TEXT, outro_score TEXT, outro_sentence TEXT,
  outro_sentence_audio TEXT);
INSERT INTO zentri_pa_cnv_sounds VALUES
  (10001, 1, 'm;s;t;a', 'letter_m;letter_s;letter_t;letter_a', 'b;d;f;k;p;g', 'letter_b;letter_d;letter_f;letter_k;letter_p;letter_g',
   'null', 'null', 'sound_bgm_10001',
   'sfx_appear;sfx_detach;sfx_attach;sfx_affordance;sfx_correct;sfx_wrong;sfx_confetti;sfx_ferris_wheel',
   'Let''s ride the Ferris wheel!', 'intro_cnv_sounds', 'Bring the friend with the seat''s sound to the seat.',
   'instruction_cnv_sounds', 'Which friend has this sound?', 'affordance_cnv_sounds', '60;120',
   'Great listening!;You found every sound!', 'outro_cnv_0;outro_cnv_1'),
  (10002, 2, 'b;c;d;e;f;g;h;i;j;l;n', 'letter_b;letter_c;letter_d;letter_e;letter_f;letter_g;letter_h;letter_i;letter_j;letter_l;letter_n',
   'k;m;p;r;s;t;v', 'letter_k;letter_m;letter_p;letter_r;letter_s;letter_t;letter_v', 'o;u', 'letter_o;letter_u',
   'sound_bgm_10002',
   'sfx_appear;sfx_detach;sfx_attach;sfx_affordance;sfx_correct;sfx_wrong;sfx_confetti;sfx_ferris_wheel',
   'Let''s ride the Ferris wheel!', 'intro_cnv_sounds', 'Bring the friend with the seat''s sound to the seat.',
   'instruction_cnv_sounds', 'Which friend has this sound?', 'affordance_cnv_sounds', '60;120',
   'Great listening!;You found every sound!', 'outro_cnv_0;outro_cnv_1');
