/*
 * Maps each child node to the place that its name parses to. A course is that marker's world
 * position at the time of the call.
 */
#include "town/spare/CourseContainer.h"

#include "engine/scene/Binder.h"
#include "town/customers/PlaceList.h"

REGISTER_COMPONENT(CourseContainer);

void CourseContainer::Bind(Binder& bind) {
    for (const auto& child : GetNode().Children()) {
        const auto place = ParseEnum<ePlaceList>(child->Name);
        if (!place) bind.Fail(child->Name + " is not a place");
        _dic[*place] = child.get();
    }
}

std::vector<Vec2> CourseContainer::GetCourse(ePlaceList to) const {
    return {_dic.at(to)->WorldPosition()};
}
