#pragma once

#include <deque>
#include <filesystem>

#include "engine/animation/FigureModel.h"
#include "engine/core/Services.h"

/// Every figure that the files of a folder describe. A mistake in them throws LoadError.
class FigureLibrary : public Service<FigureLibrary> {
public:
    explicit FigureLibrary(const std::filesystem::path& folder);

    /// Null when no figure has the name.
    const FigureModel* FindModel(std::string_view name) const;
    const StringMap<FigureModel>& Models() const { return _figures; }

private:
    class Reader;

    std::deque<Clip> _clips;
    StringMap<FigureModel> _skeletons;
    StringMap<FigureModel> _figures;
};
