#pragma once

#include "social/DiplomaVariant.h"

// The diploma as earned, for a player who is not logged in.
class DiplomaScreenNoLogin : public DiplomaVariant {
public:
    DiplomaScreenNoLogin() : DiplomaVariant(StatusLine::PlayerStatus, false) {}
};
