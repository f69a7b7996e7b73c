#pragma once

#include <string>
#include <string_view>

#include "engine/core/Enum.h"
#include "engine/core/Strings.h"
#include "foundation/time/DateTime.h"
#include "foundation/time/TimeSpan.h"

/// The pictures that can stand in a line of text.
NAMED_ENUM(eIconTxt, Cash, Gem, Honor, Timer, Foot, Leaf, Heart, AutoToutTicket, AdsSkipTicket, CashRewardTicket_A,
           CashRewardTicket_B, CashRewardTicket_C, LeafRewardTicket_A, LeafRewardTicket_B, LeafRewardTicket_C);

/// Texts for the player. In a term "@" stands for a number, "#" for a name and "$" for a store group: see Replace.
namespace StrUtil {

inline constexpr std::string_view MC = "MC";
inline constexpr std::string_view MysteryMan = "MysteryMan";
inline constexpr const char* CashIcon = "<sprite=0>";
inline constexpr const char* FootIcon = "<sprite=4>";

/// The term's text. A missing term is logged and shows as its key.
std::string ToI2(std::string_view key);
/// The term's text with every "@" replaced; a number is grouped.
std::string ToI2(std::string_view key, std::string_view at);
std::string ToI2(std::string_view key, long long at);

std::string GetColorStr(std::string_view color, std::string_view str);
std::string SetFontSize(int size, std::string_view str);
std::string GetIconText(eIconTxt icon);

/// With a comma between thousands: 12,500.
std::string Grouped(long long number);
/// Progress such as "7,853 / 9,655".
std::string OutOf(long long part, long long whole);
/// A whole number grouped as above, any other text as it stands.
std::string GroupedIfWhole(std::string_view text);
/// A day and time in the reader's own order: "1 Jun 2026, 13:04" or "2026. 6. 1. 13:04".
std::string DateText(const DateTime& time);
/// A day alone, as a sentence names it: "1 June 2026" or "2026. 6. 1.".
std::string DayText(const DateTime& time);
/// Such as "2hours 5sec ", without whole days.
std::string ConvertTimeSpan(TimeSpan time, bool withHour, bool withMin, bool withSec);
/// How long until a saved date, or that "Infinity" never comes.
std::string GetRemainingTimeToDayHour(std::string_view endTime);

}  // namespace StrUtil
