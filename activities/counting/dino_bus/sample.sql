-- Sample row of the dinosaur bus (a zentri_counting row naming its scene) and its page of the
-- sample lesson; the build gathers them into the sample master data.

INSERT INTO zentri_counting VALUES
  (10067, 1, 'Zentri_Exercise_Numbers_Get_In_Dino_Bus', 'counting_bgm', 'dinosaur', 'counting_word_dinosaur',
   'counting_bus_start', 'counting_door', 'counting_correct', 'counting_wrong',
   'counting_one;counting_two;counting_three;counting_four;counting_five;counting_six',
   'one;two;three;four;five;six', 'Drag the dinosaur to the fence.', 'counting_guide_dino',
   'Let''s help the dinosaurs off the bus!', 'counting_intro_dino', 'Well done!;Great job!', 'outro_01;outro_02');
INSERT INTO vaz_lesson_page VALUES
  ('vaz_counting_p067', 1, 'vaz_zentri_sampler_lesson_04', 'zentri_counting', 33, 10067, 'global', 2024,
   'vaz_balloon_p072', '', 'vaz_counting_p067', 1, 'Lumeno', 'thumbs_activities/zentri_counting', '',
   'zentri_counting', 'common_ui', '', 0, '');
