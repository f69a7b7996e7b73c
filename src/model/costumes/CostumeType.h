#pragma once

#include "engine/core/Enum.h"

/// Where a costume is worn.
NAMED_ENUM(eCostumeType, None = -1, eHat, eScarf, eApron, Max);

/// The hats. A name is the costume's key, term and sprite.
NAMED_ENUM(eHat, None = -1, Hat1, Hat2, Hat3, Hat4, Hat5, Hat6, Hat7, Hat8, Hat9, Hat10, Max);

/// The scarves. A name is the costume's key, term and sprite.
NAMED_ENUM(eScarf, None = -1, Scarf1, Scarf2, Scarf3, Scarf4, Scarf5, Scarf6, Scarf7, Scarf8, Scarf9, Scarf10, Max);

/// The aprons. A name is the costume's key, term and sprite.
NAMED_ENUM(eApron, None = -1, Apron1, Apron2, Apron3, Apron4, Apron5, Apron6, Apron7, Apron8, Apron9, Apron10, Max);

inline constexpr int COSTUMES_PER_TYPE = ToInt(eHat::Max);
