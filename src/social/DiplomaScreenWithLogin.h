#pragma once

#include "social/DiplomaVariant.h"

// The diploma as earned, with the logged-in player's name and picture.
class DiplomaScreenWithLogin : public DiplomaVariant {
public:
    DiplomaScreenWithLogin() : DiplomaVariant(StatusLine::PlayerStatus, true) {}
};
