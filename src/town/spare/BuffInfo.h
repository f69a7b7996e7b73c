/*
 * Keeps a buff's type with either one fixed value or a table and a current level. Each SetInfo
 * chooses the source that GetValue() then reads.
 */
#pragma once

#include <optional>
#include <vector>

#include "model/costumes/Buff.h"

/// A buff whose strength is fixed, or read from a table by level.
class BuffInfo {
public:
    void SetInfo(eBuff type, int currentLevel, std::vector<double> table) {
        Type = type;
        _currentLevel = currentLevel;
        _valueTable = std::move(table);
        // A fixed value takes precedence in GetValue(), so one left from an earlier call would
        // hide the new table.
        _fixedValue.reset();
    }
    void SetInfo(eBuff type, double value) {
        Type = type;
        _fixedValue = value;
    }

    // For type None this falls through to the overload by level, which answers 0 without touching
    // the table.
    double GetValue() const { return Type != eBuff::None && _fixedValue ? *_fixedValue : GetValue(_currentLevel); }
    double GetValue(int level) const { return Type == eBuff::None ? 0 : _valueTable.at(level); }

    eBuff Type = eBuff::None;

private:
    std::vector<double> _valueTable;
    int _currentLevel = 0;
    std::optional<double> _fixedValue;
};
