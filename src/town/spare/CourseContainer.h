#pragma once

#include <map>
#include <vector>

#include "engine/scene/Component.h"

enum class ePlaceList;

/// Marks where places are: each child is named after one.
class CourseContainer final : public Component {
public:
    /// Straight there.
    std::vector<Vec2> GetCourse(ePlaceList to) const;

private:
    void Bind(Binder& bind) override;

    std::map<ePlaceList, const Node*> _dic;
};
