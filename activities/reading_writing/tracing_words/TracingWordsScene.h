#pragma once

namespace TracingWords {

// The scene "Zentri_Exercise_TracingWords", its row table and the letter templates.
void RegisterTracingWordsScene();

}  // namespace TracingWords
