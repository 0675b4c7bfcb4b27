#pragma once
// The stem and nature writing scene, built in code: "Main Camera"; the question pictures
// ("Questions", frames "Picture" and "FullPicture"), the word train ("KeywordTrain", cars "LeftCar"
// and "RightCar") on its rails ("Railway"), the letter train ("AlphabetTrain") and the writing
// background; the brush camera ("BrushCamera") with its brushes, clear object and letter mask; on
// "Canvas" the painting ("Painting", its paint area "PaintArea"), "BackButton", "Gauge" and the
// hint hand "Cursor".
namespace StemNatureWriting {

// Registers the scene and both content tables with the launcher.
void RegisterScene();

}  // namespace StemNatureWriting
