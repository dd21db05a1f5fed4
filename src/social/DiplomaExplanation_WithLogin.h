#pragma once

#include "social/DiplomaVariant.h"

// The diploma as it will look, with the logged-in player's name and picture.
class DiplomaExplanation_WithLogin : public DiplomaVariant {
public:
    DiplomaExplanation_WithLogin() : DiplomaVariant(StatusLine::Explanation, true) {}
};
