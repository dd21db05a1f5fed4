/*
 * Builds one JSON text in memory: a schedule array, then one object for each of the four kinds. A
 * single loop feeds both parts, adding a question's id to the schedule and its entry to the
 * category that its index picks, and the end joins them. The text depends on the count alone, so
 * equal counts give the same bytes in every run.
 */
#pragma once

#include <string>

// A question file of `count` questions spread over the four kinds, all of them scheduled, with
// texts as long as those of the shipped file.
inline std::string GenerateQuestionFile(int count) {
    static const char* kinds[] = {"guessThePicture_JSON", "withoutPicture_JSON", "QA_JSON", "trueFalse_JSON"};
    std::string schedule;
    std::string categories[4];
    for (int i = 0; i < count; ++i) {
        // The kinds take turns: question 6 goes to kind 2 as key "6" with id QA_JSON_ID_6, so keys
        // within one category step by four.
        const int kind = i % 4;
        const std::string key = std::to_string(i);
        const std::string id = std::string(kinds[kind]) + "_ID_" + key;
        schedule += (i ? ",\n    \"" : "\n    \"") + id + "\"";

        std::string answers;
        if (kind < 2) {
            answers =
                R"([{"answer": "Pacific Ocean", "correct": true}, {"answer": "Indian Ocean", "correct": false},
        {"answer": "Atlantic Ocean", "correct": false}, {"answer": "Arctic Ocean", "correct": false}])";
        } else if (kind == 2) {
            answers = R"(["  MOUNT   EVEREST "])";
        } else {
            // Kind 3 gets i = 3, 7, 11, 15: here 3 and 11 are true, 7 and 15 false.
            answers = i % 8 == 3 ? R"([{"answer": "true"}])" : R"([{"answer": "false"}])";
        }
        std::string& category = categories[kind];
        // Emptiness marks a category's first entry, as i is 0 only for the first kind's.
        category += category.empty() ? "\n    \"" : ",\n    \"";
        category += key + R"(": {
      "question": "Question number )" +
                    key + R"( asks which is the largest ocean on Earth, at some length?",
      "answers": )" +
                    answers + R"(,
      "link_to_picture": "http://127.0.0.1:8765/pictures/s1600/)" +
                    id + R"(.jpg",
      "fun_fact": "The Pacific Ocean covers about a third of the surface of the Earth, more than all land together.",
      "difficulty": )" +
                    std::to_string(1 + i % 3) + R"(,
      "author": "Noto Color Emoji",
      "author_url": "https://github.com/googlefonts/noto-emoji",
      "licence": "SIL Open Font License 1.1",
      "licence_url": "https://openfontlicense.org",
      "verzija_slike": 1
    })";
    }
    std::string file = "{\n  \"schedule\": [" + schedule + "\n  ]";
    for (int kind = 0; kind < 4; ++kind)
        file += ",\n  \"" + std::string(kinds[kind]) + "\": {" + categories[kind] + "\n  }";
    return file + "\n}\n";
}
