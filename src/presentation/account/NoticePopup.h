#pragma once

#include "presentation/popups/Popup.h"

/// What the game keeps, where and for how long, for a game with no address of its own to point to.
class NoticePopup final : public Popup {};
