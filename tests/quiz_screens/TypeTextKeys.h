#pragma once

#include <string>
#include <vector>

namespace quiz_screens {

class QuizScreensScene;

// The path of key `index` (0..19) of the type-the-answer keyboard.
std::string KeyPath(int index);
// The path of slot `column` of grid row `row`.
std::string SlotPath(int row, int column);
// Clicks, for each letter of `word` (upper case), a clickable key showing it.
void TypeWord(QuizScreensScene& scene, const std::string& word);
// The letters on the keys, in key order ("" for a used key).
std::vector<std::string> KeyLetters();
// The grid as the player sees it, one string per shown row: a letter slot shows its right
// letter in brackets when revealed, its typed letter, or '_' when free; a space shows ' ',
// an apostrophe itself, a line-break dash '-'. Slots not shown are left out.
std::vector<std::string> GridAsSeen();
// The grid's right answer, one string per shown row: letter slots show their right letter.
std::vector<std::string> GridAnswer();

}  // namespace quiz_screens
