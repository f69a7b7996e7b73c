#pragma once

#include "engine/core/Enum.h"
#include "model/customers/CustomerKind.h"

/// Every scripted conversation: its key, then its number of lines.
NAMED_ENUM(eConversation, None = -1, Intro1_3, Intro2_9, RabbitLv1_3, RabbitLv4_6, RabbitLv7_6, RabbitLv10_7,
           BeaverLv1_6, BeaverLv4_7, BeaverLv7_7, BeaverLv10_12, SquirrelLv1_4, SquirrelLv4_6, SquirrelLv7_5,
           SquirrelLv10_7, RaccoondogLv1_7, RaccoondogLv4_7, RaccoondogLv7_9, RaccoondogLv10_12, CatLv1_6, CatLv4_7,
           CatLv7_9, CatLv10_14, WeaselLv1_6, WeaselLv4_7, WeaselLv7_7, WeaselLv10_10, BearLv1_5, BearLv4_8, BearLv7_8,
           BearLv10_12, HedgehogLv1_8, HedgehogLv4_12, HedgehogLv7_8, HedgehogLv10_12, DuckLv1_4, DuckLv4_8, DuckLv7_9,
           DuckLv10_14, DogLv1_5, DogLv4_8, DogLv7_8, DogLv10_9, PenguinLv1_7, PenguinLv4_10, PenguinLv7_13,
           PenguinLv10_15, WolfLv1_5, WolfLv4_10, WolfLv7_10, WolfLv10_11, PelkinLv1_7, PelkinLv4_8, PelkinLv7_9,
           PelkinLv10_10, SheepLv1_6, SheepLv4_7, SheepLv7_10, SheepLv10_11, FoxLv1_6, FoxLv4_12, FoxLv7_13, FoxLv10_15,
           OstrichLv1_6, OstrichLv4_11, OstrichLv7_14, OstrichLv10_16, KoalaLv1_6, KoalaLv4_10, KoalaLv7_9,
           KoalaLv10_12, MouseLv1_6, MouseLv4_8, MouseLv7_10, MouseLv10_12, DeerLv1_5, DeerLv4_9, DeerLv7_10,
           DeerLv10_12, PigLv1_7, PigLv4_9, PigLv7_10, PigLv10_11, OrangeTabbyCatLv1_4, OrangeTabbyCatLv4_6,
           OrangeTabbyCatLv7_8, OrangeTabbyCatLv10_9, WelshCorgiLv1_6, WelshCorgiLv4_6, WelshCorgiLv7_7,
           WelshCorgiLv10_8, GrayRabbitLv1_6, GrayRabbitLv4_7, GrayRabbitLv7_8, GrayRabbitLv10_12,
           GuestDisrupterIntro_6, GuestSnakesLaddersIntro_7, GuestCardGameAIntro_5, GuestAdsPigIntro_6,
           GuestCardGameBIntro_5, GuestWhackAMoleIntro_7, GuestGuideIntro_5, GuestToutCatIntro_6, Site1StaffALv1_4,
           Site1StaffALv4_9, Site1StaffALv7_9, Site1StaffALv10_9, Site1StaffBLv1_6, Site1StaffBLv4_8, Site1StaffBLv7_8,
           Site1StaffBLv10_10, Site2StaffALv1_6, Site2StaffALv4_7, Site2StaffALv7_7, Site2StaffALv10_10,
           Site2StaffBLv1_6, Site2StaffBLv4_9, Site2StaffBLv7_9, Site2StaffBLv10_9, Site3StaffALv1_5, Site3StaffALv4_6,
           Site3StaffALv7_7, Site3StaffALv10_9, Site3StaffBLv1_7, Site3StaffBLv4_9, Site3StaffBLv7_10,
           Site3StaffBLv10_12, Site4StaffALv1_6, Site4StaffALv4_7, Site4StaffALv7_11, Site4StaffALv10_13,
           Site4StaffBLv1_6, Site4StaffBLv4_8, Site4StaffBLv7_10, Site4StaffBLv10_12, Site5StaffALv1_7,
           Site5StaffALv4_6, Site5StaffALv7_8, Site5StaffALv10_13, Site5StaffBLv1_6, Site5StaffBLv4_6,
           Site5StaffBLv7_10, Site5StaffBLv10_11, Max);

namespace Util {

/// Story 0 to 3 of a customer kind; `None` for what is no kind.
eConversation GetCustomerToLvConversation(eCustomer customer, int idx);

}  // namespace Util
