#pragma once

#include "engine/core/Enum.h"

/// The kinds of ordinary customer.
NAMED_ENUM(eCustomer, None = -1, Rabbit, Beaver, Cat, Raccoondog, Squirrel, Weasel, Bear, Hedgehog, Duck, Dog, Penguin,
           Wolf, Pelkin, Sheep, Fox, Ostrich, Koala, Mouse, Deer, Pig, GrayRabbit, OrangeTabbyCat, WelshCorgi, Max);

/// The special guests.
NAMED_ENUM(eGuest, None = -1, GuestDisrupter, GuestSnakesLadders, GuestCardGameA, GuestAdsPig, GuestCardGameB,
           GuestWhackAMole, GuestGuide, GuestToutCat, Max);

/// The places that a customer's record can mark as seen.
NAMED_ENUM(eTourPlace, Place1, Place2, Place3, Place4, Place5, Max);
