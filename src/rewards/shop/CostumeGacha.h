#pragma once

#include <optional>

class CostumeData;

/// What one pick of a costume draw gave.
struct CostumeGachaResult {
    const CostumeData* Data{};
    /// The costume's pieces towards its next level, just before the pick.
    unsigned CntWhenGacha = 0;
    unsigned AddCnt = 0;
};

/// The chances of the costume draws.
namespace CostumeGacha {

bool IsAnythingLeft();
/// Adds some pieces to a costume that still needs them. Each type that has one is as likely as another.
std::optional<CostumeGachaResult> Pick();

}  // namespace CostumeGacha
