-- Sample row of the owl nest game (a zentri_counting row naming its scene) and its page of the
-- sample lesson; the build gathers them into the sample master data.

INSERT INTO zentri_counting VALUES
  (10068, 1, 'Zentri_Exercise_Numbers_OwlNest', 'counting_bgm', 'owl', 'counting_word_owl', 'counting_wings',
   'counting_wings_two', 'counting_correct', 'counting_wrong', 'counting_one;counting_two', 'one;two',
   'Tap the owl.;Take the owls to their nests.', 'counting_guide_tap_owl;counting_guide_drag_owl',
   'Let''s help the owls get home!', 'counting_intro_owls', 'Well done!;Great job!', 'outro_01;outro_02');
INSERT INTO vaz_lesson_page VALUES
  ('vaz_counting_p068', 1, 'vaz_zentri_sampler_lesson_04', 'zentri_counting', 33, 10068, 'global', 2024,
   'vaz_balloon_p072', '', 'vaz_counting_p068', 1, 'Lumeno', 'thumbs_activities/zentri_counting', '',
   'zentri_counting', 'common_ui', '', 0, '');
