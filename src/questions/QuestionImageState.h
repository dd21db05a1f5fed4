#pragma once

// Where the picture of a question is, stored as its number.
enum class QuestionImageState {
    QuestionImageDownloaded = 0,
    QuestionImageNotDownloaded = 1,
    QuestionImageInResources = 2
};
