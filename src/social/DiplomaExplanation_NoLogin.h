#pragma once

#include "social/DiplomaVariant.h"

// The diploma as it will look, for a player who is not logged in.
class DiplomaExplanation_NoLogin : public DiplomaVariant {
public:
    DiplomaExplanation_NoLogin() : DiplomaVariant(StatusLine::Explanation, false) {}
};
