#pragma once

#include "model/facilities/TouristAttractionData.h"

struct Sprite;

TouristAttractionData& TourRecord();

const Sprite* GetTouristItemIcon(eTouristItem item);
/// Empty for a value of 1.
std::string GetTouristItemText(eTouristItem item);
