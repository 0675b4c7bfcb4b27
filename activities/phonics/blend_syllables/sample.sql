-- Sample rows of zentri_blend_syllables, this activity's content table; the build gathers them into the
-- sample master data.

CREATE TABLE zentri_blend_syllables (zentri_blend_syllables_mid INTEGER, version INTEGER, lesson INTEGER,
  keyword TEXT, syllable TEXT, wrong_option TEXT, keyword_audio TEXT, syllable_audio TEXT,
  wrong_option_audio TEXT, sound_bg TEXT, sound_effect TEXT, guidance_sentence TEXT, guidance_audio TEXT,
  intro_sentence TEXT, intro_sentence_audio TEXT, outro_sentence TEXT, outro_sentence_audio TEXT);
INSERT INTO zentri_blend_syllables VALUES
  (10001, 1, 3, 'baby;tiger;apple;banana;elephant;butterfly',
   'ba.by;ti.ger;ap.ple;ba.na.na;el.e.phant;but.ter.fly',
   'cat,dog,hen;sun,cup,box;red,bed,ten;pen,map,fox;owl,bus,jam;hat,kid,mud',
   'w_baby;w_tiger;w_apple;w_banana;w_elephant;w_butterfly',
   's_ba.s_by;s_ti.s_ger;s_ap.s_ple;s_ba.s_na.s_na;s_el.s_e.s_phant;s_but.s_ter.s_fly',
   'w_cat,w_dog,w_hen;w_sun,w_cup,w_box;w_red,w_bed,w_ten;w_pen,w_map,w_fox;w_owl,w_bus,w_jam;w_hat,w_kid,w_mud',
   'sound_bg_10001', 'sfx_appear;sfx_correct;sfx_wrong;sfx_merge;sfx_block',
   'Listen to the parts.;Who says the word? Bring them to the stage.;Which friend says the word?',
   'guide_listen;guide_stage;guide_idle', 'Let''s put the sounds together!', 'intro_blend_syllables',
   'You blended every word!;Great blending!', 'outro_blend_0;outro_blend_1'),
  (10002, 2, 4, 'rabbit;pencil;computer;caterpillar;monkey;dinosaur',
   'rab.bit;pen.cil;com.pu.ter;cat.er.pil.lar;mon.key;di.no.saur',
   'cat,dog,hen;sun,cup,box;red,bed,ten;pen,map,fox;owl,bus,jam;hat,kid,mud',
   'w_rabbit;w_pencil;w_computer;w_caterpillar;w_monkey;w_dinosaur',
   's_rab.s_bit;s_pen.s_cil;s_com.s_pu.s_ter;s_cat.s_er.s_pil.s_lar;s_mon.s_key;s_di.s_no.s_saur',
   'w_cat,w_dog,w_hen;w_sun,w_cup,w_box;w_red,w_bed,w_ten;w_pen,w_map,w_fox;w_owl,w_bus,w_jam;w_hat,w_kid,w_mud',
   'sound_bg_10002', 'sfx_appear;sfx_correct;sfx_wrong;sfx_merge;sfx_block',
   'Listen to the parts.;Who says the word? Bring them to the stage.;Which friend says the word?',
   'guide_listen;guide_stage;guide_idle', 'Let''s put the sounds together!', 'intro_blend_syllables',
   'You blended every word!;Great blending!', 'outro_blend_0;outro_blend_1');
