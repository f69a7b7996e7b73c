#pragma once

#include "engine/core/Enum.h"

/// What a balloon over a visitor shows.
NAMED_ENUM(eCustomerBalloon, None = -1, Exp, Camera, Request, Skunk, Flag, Face1, Face2, Face3, Face4, Face5, Face6,
           Face7, Note1, Note2, Great, Flash, ToutCatNote, ToutEnergy);
