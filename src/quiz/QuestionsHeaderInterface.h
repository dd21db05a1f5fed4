#pragma once

// Told by the question header when the answer time has run out.
class QuestionsHeaderInterface {
public:
    virtual ~QuestionsHeaderInterface() = default;
    virtual void QuestionTimedOut() = 0;
};
