#pragma once

#include <optional>

class CostumeData;

/// What one pick of a costume draw gave.
struct CostumeGachaResult {
    const CostumeData* Data{};
    /// The pieces towards the next level just before the pick.
    unsigned CntWhenGacha = 0;
    unsigned AddCnt = 0;
};

/// The odds of a costume draw.
namespace CostumeGacha {

/// Whether any costume still lacks pieces.
bool IsAnyLeft();
/// Adds pieces to an incomplete costume; nothing when there is none. Every type that has one is equally likely.
std::optional<CostumeGachaResult> Pick();

}  // namespace CostumeGacha
