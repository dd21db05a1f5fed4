/*
 * Shows a good picture and then one that cannot be had, on a question card and on a fun fact, and
 * expects both frames to end up empty. The constructor builds both views under the kept-alive root
 * and packs the good picture; Show points them at a question and returns what they hold. Each case
 * sets the second question's state and cached file directly, so nothing is downloaded.
 */
#include <gtest/gtest.h>

#include <string>

#include "PictureDownloadFixture.h"
#include "platform/engine/Image.h"
#include "quiz/QuestionWithImageController.h"
#include "social/FunFactScreenChildController.h"

namespace pictures {
namespace {

// A picture question whose picture cannot be had shows an empty frame, never the picture of the
// question before it: on its card and on its fun fact.
class MissingPicture : public PictureDownloadTest {
protected:
    MissingPicture() {
        engine::SceneObject& root = game_.engine().scenes().keepAliveRoot();
        engine::SceneObject& face = root.AddChild("Face");
        card_ = &face.AddComponent<QuestionWithImageController>();
        card_->questionImage = &face.AddChild("Image").AddComponent<engine::Image>();
        engine::SceneObject& funFact = root.AddChild("FunFact");
        // Kept inactive until Show, so that each showing is a fresh activation.
        funFact.SetActive(false);
        funFact_ = &funFact.AddComponent<FunFactScreenChildController>();
        funFact_->questionImage = &funFact.AddChild("Image").AddComponent<engine::Image>();
        PackPicture(shown_.identity(), PngBytes(6, 4, 0x336699ff));
    }

    // Shows a question on the card and on the fun fact; the pictures they then hold.
    std::pair<engine::PictureHandle, engine::PictureHandle> Show(const PictureQuestion& question) {
        QuestionModel& model = Question(question.identity());
        // The card gets the model as an argument, but the fun fact is only switched on, so the
        // current question has to be set before that.
        QuestionsController::currentQuestion = &model;
        card_->SetQuestionData(model, cardType::firstVisibileCard);
        funFact_->object().SetActive(true);
        // Switched off again for the next call; the image component still holds its picture when
        // it is read below.
        funFact_->object().SetActive(false);
        return {card_->questionImage->picture, funFact_->questionImage->picture};
    }

    const PictureQuestion shown_{"1", 1, server_.Url("/s512/a.png")};
    QuestionWithImageController* card_ = nullptr;
    FunFactScreenChildController* funFact_ = nullptr;
};

TEST_F(MissingPicture, LeavesAnEmptyFrameInsteadOfThePreviousPicture) {
    struct Case {
        const char* name;
        QuestionImageState state;
        std::string cachedBytes;  // empty: no cached file
    };
    const Case cases[] = {
        {"not downloaded", QuestionImageState::QuestionImageNotDownloaded, ""},
        {"cached file missing", QuestionImageState::QuestionImageDownloaded, ""},
        {"cached file unreadable", QuestionImageState::QuestionImageDownloaded, "<html>not a picture</html>"},
        {"cached picture above the limit", QuestionImageState::QuestionImageDownloaded,
         PngBytes(engine::Picture::maxSide + 1, 1, 0x00ff00ff)},
        {"not packed after all", QuestionImageState::QuestionImageInResources, ""},
    };
    const PictureQuestion missing{"2", 1, server_.Url("/s512/b.png")};
    // The good picture was packed by the constructor, before this parse, which is why its state
    // comes out as in the resources.
    Parse({shown_, missing});
    ASSERT_EQ(State(shown_.identity()), QuestionImageState::QuestionImageInResources);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Fills both frames first. Without a picture in them, the null checks below would pass
        // even if a view left its frame untouched.
        const auto [cardBefore, funFactBefore] = Show(shown_);
        ASSERT_NE(cardBefore, nullptr);
        ASSERT_NE(funFactBefore, nullptr);

        Question(missing.identity()).Question_ImageState(c.state);
        const std::filesystem::path cached = cacheFolder() / (missing.identity() + ".jpg");
        // Clears what the case before left behind; removing a file that does not exist is no
        // error.
        std::filesystem::remove(cached);
        if (!c.cachedBytes.empty()) WriteFile(cached, c.cachedBytes);
        const auto [card, funFact] = Show(missing);
        EXPECT_EQ(card, nullptr);
        EXPECT_EQ(funFact, nullptr);
    }
    // A readable picture is shown again.
    EXPECT_NE(Show(shown_).first, nullptr);
}

}  // namespace
}  // namespace pictures
