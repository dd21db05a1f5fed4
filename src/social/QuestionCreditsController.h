#pragma once

#include <string>

#include "platform/engine/Component.h"

namespace engine {
class Button;
class Text;
}  // namespace engine
class QuestionModel;

// One row of the credits: a number or title, an author and a licence, the last two as links.
class QuestionCreditsController : public engine::Component {
public:
    engine::Text* questionNumLabel = nullptr;
    engine::Text* questionAuthorLabel = nullptr;
    engine::Text* questionLicenceLabel = nullptr;
    engine::Button* authorBtn = nullptr;
    engine::Button* licenceBtn = nullptr;

    void SetupQuestionCredits(int questionNum, const QuestionModel& question);
    void SetupMusicCredits(const std::string& soundName, const std::string& authorName,
                           const std::string& authorLink, const std::string& licenceName,
                           const std::string& licenceLink);

    // Plays the click and hands an http or https address to the system; any other is refused (logged).
    static void OpenLink(const std::string& url);

private:
    void Fill(const std::string& number, const std::string& author, const std::string& authorLink,
              const std::string& licence, const std::string& licenceLink);
};
