#pragma once

// Told when the player resumes a paused question.
class ResumeQuestionScreenCaller {
public:
    virtual ~ResumeQuestionScreenCaller() = default;
    virtual void ReturnToQuestionFromResumeScreen() = 0;
};
