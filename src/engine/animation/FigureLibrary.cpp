/*
 * Builds the library of figures from a folder of XML files, one Reader per file. Skeletons supply
 * bones, draw order and clips; a figure copies a skeleton or an earlier figure and then changes
 * pictures, bones, states and triggers. Names are looked up at once in what has been read so far,
 * so the order of files and elements matters. Each mistake found goes to Fail, which turns its
 * place in the text into a line number and throws.
 */
#include "engine/animation/FigureLibrary.h"

#include <pugixml.hpp>

#include "engine/core/Files.h"

/// Reads one file into the library. What it refers to must come earlier, in it or in a file that sorts before it.
class FigureLibrary::Reader {
public:
    Reader(FigureLibrary& library, const std::filesystem::path& file)
        : _library(library), _file(file), _text(ReadFile(file)) {}

    void Read() {
        pugi::xml_document document;
        // load_string parses a copy, so _text keeps the file as read and Fail can count its lines.
        if (const auto parsed = document.load_string(_text.c_str()); !parsed) Fail(parsed.offset, parsed.description());
        for (const Element element : document.document_element()) {
            const std::string_view kind = element.name();
            if (kind == "skeleton") {
                // The value is read in full before it is stored, so an element cannot refer to
                // itself.
                Define(_library._skeletons, element, ReadSkeleton(element));
            } else if (kind == "figure") {
                Define(_library._figures, element, ReadFigure(element));
            } else {
                Fail(element, "expected a skeleton or a figure");
            }
        }
    }

private:
    using Element = pugi::xml_node;

    FigureModel ReadSkeleton(Element element) {
        FigureModel model;
        AddBones(element, std::nullopt, model);
        // A Pose has a fixed MAX_BONES entries, and Animator indexes it by bone without a check.
        if (model.Bones.size() > FigureModel::MAX_BONES) Fail(element, "too many bones");
        // Drawing walks this list alone, so a bone left out of it is never drawn but can still
        // carry children.
        for (const auto name : Words(element, "order")) model.DrawOrder.push_back(BoneNamed(name, element, model));
        // Checked while loading, because Puppet looks the name up during drawing and would throw
        // there. The result is not needed.
        for (const Bone& bone : model.Bones) {
            if (!bone.YieldsTo.empty()) BoneNamed(bone.YieldsTo, element, model);
        }
        for (const Element clip : element.children("clip")) {
            // Models hold plain pointers to clips. A deque does not move its elements when it
            // grows at the end, so the pointers stay good as more clips are read.
            const Clip* stored = &_library._clips.emplace_back(ReadClip(clip, model));
            Define(model.Clips, clip, stored);
        }
        return model;
    }

    // Walks depth first, which gives the order that Animator needs: every parent has a lower index
    // than its children.
    void AddBones(Element element, std::optional<size_t> parent, FigureModel& model) const {
        for (const Element child : element.children("bone")) {
            Bone& bone = model.Bones.emplace_back();
            bone.Name = Text(child, "name");
            bone.Parent = parent;
            bone.Upright = child.attribute("upright").as_bool();
            bone.Part = child.attribute("part").value();
            bone.YieldsTo = child.attribute("yields-to").value();
            Adjust(bone, child);
            // The recursion adds to Bones and may move them, so `bone` must not be used after this
            // call. An index for the parent survives that.
            AddBones(child, model.Bones.size() - 1, model);
        }
    }

    // Serves new bones and a figure's changes to copied ones. An attribute that is absent leaves
    // the bone's present value as it is.
    void Adjust(Bone& bone, Element element) const {
        if (const auto at = Numbers(element, "at"); !at.empty()) {
            if (at.size() != 2) Fail(element, "'at' needs two numbers");
            bone.Position = {at[0], at[1]};
        }
        bone.Turn = element.attribute("turn").as_float(bone.Turn);
        bone.Scale = element.attribute("scale").as_float(bone.Scale);
        // An empty sprite attribute is still present, so it clears an inherited picture.
        if (const auto sprite = element.attribute("sprite")) bone.Sprite = sprite.value();
    }

    Clip ReadClip(Element element, const FigureModel& model) const {
        static constexpr std::array<const char*, BoneMotion::ChannelCount> CHANNELS{"x", "y", "turn", "width",
                                                                                    "height"};
        Clip clip;
        clip.Seconds = element.attribute("seconds").as_float();
        // A missing length reads as 0 and fails too. Animator and Clip divide by this value.
        if (clip.Seconds <= 0) Fail(element, "a clip needs its length in seconds");
        clip.Loops = element.attribute("loop").as_bool(true);
        clip.Paced = element.attribute("paced").as_bool();
        clip.EndEvent = element.attribute("event").value();
        for (const Element move : element.children("move")) {
            const size_t bone = BoneNamed(Text(move, "bone"), move, model);
            for (size_t channel = 0; channel < CHANNELS.size(); ++channel) {
                // A channel without keys gets no track and so stays at rest; this also keeps empty
                // key lists away from the sampling.
                if (auto keys = Numbers(move, CHANNELS[channel]); !keys.empty()) {
                    clip.Tracks.push_back({bone, static_cast<BoneMotion::Channel>(channel), std::move(keys)});
                }
            }
        }
        for (const Element show : element.children("show")) {
            clip.Swaps.push_back({BoneNamed(Text(show, "bone"), show, model), Text(show, "sprite")});
        }
        return clip;
    }

    FigureModel ReadFigure(Element element) const {
        // Copies the whole model, so changes below do not reach the source. The copied clip
        // pointers still lead to the same shared clips.
        FigureModel model = element.attribute("like") ? LookUp(_library._figures, element, "like")
                                                      : LookUp(_library._skeletons, element, "skeleton");
        for (const auto part : Words(element, "parts")) {
            if (std::ranges::count(model.Bones, part, &Bone::Part) == 0) Fail(element, Unknown(part));
            for (Bone& bone : model.Bones) {
                // With art "fox-" and part "head", each bone of that part gets the sprite
                // "fox-head".
                if (bone.Part == part) bone.Sprite = Text(element, "art") + bone.Part;
            }
        }
        // Comes after the parts, so a sprite given for a single bone wins over the one made from
        // its part.
        for (const Element bone : element.children("bone")) {
            Adjust(model.Bones[BoneNamed(Text(bone, "name"), bone, model)], bone);
        }
        for (const Element state : element.children("state")) {
            // Assignment replaces a state inherited through "like". An element without a value
            // sets state 0.
            model.States[state.attribute("value").as_int()] = LookUp(model.Clips, state, "clip");
        }
        for (const Element trigger : element.children("trigger")) {
            model.Triggers[Text(trigger, "name")] = LookUp(model.Clips, trigger, "clip");
        }
        // Animator falls back on state 0 for any state without a clip, and its lookup throws if
        // that is absent.
        if (!model.States.contains(0)) Fail(element, "a figure needs a state 0");
        return model;
    }

    template <class T>
    void Define(StringMap<T>& map, Element element, T value) const {
        // emplace leaves an existing entry alone, so a repeated name is reported and does not
        // replace the first.
        if (!map.emplace(Text(element, "name"), std::move(value)).second) Fail(element, "the name is used twice");
    }

    template <class T>
    const T& LookUp(const StringMap<T>& map, Element element, const char* attribute) const {
        const std::string name = Text(element, attribute);
        const auto found = map.find(name);
        if (found == map.end()) Fail(element, Unknown(name));
        return found->second;
    }

    size_t BoneNamed(std::string_view name, Element element, const FigureModel& model) const {
        const auto bone = model.FindBone(name);
        if (!bone) Fail(element, Unknown(name));
        return *bone;
    }

    std::string Text(Element element, const char* attribute) const {
        if (!element.attribute(attribute)) Fail(element, std::string("'") + attribute + "' is missing");
        return element.attribute(attribute).value();
    }

    std::vector<float> Numbers(Element element, const char* attribute) const {
        std::vector<float> numbers;
        // The words are views into the document's own text, so they must be used while the
        // document lives.
        for (const auto word : Words(element, attribute)) {
            const auto number = ParseNumber<float>(word);
            if (!number) Fail(element, "'" + std::string(word) + "' is not a number");
            numbers.push_back(*number);
        }
        return numbers;
    }

    static std::vector<std::string_view> Words(Element element, const char* attribute) {
        return Split(element.attribute(attribute).value(), ' ');
    }

    static std::string Unknown(std::string_view name) { return "nothing is named '" + std::string(name) + "'"; }

    [[noreturn]] void Fail(Element element, std::string_view problem) const { Fail(element.offset_debug(), problem); }

    [[noreturn]] void Fail(std::ptrdiff_t offset, std::string_view problem) const {
        const auto before = std::string_view(_text).substr(0, static_cast<size_t>(offset));
        throw LoadError(_file, 1 + static_cast<int>(std::ranges::count(before, '\n')), problem);
    }

    FigureLibrary& _library;
    std::filesystem::path _file;
    std::string _text;
};

FigureLibrary::FigureLibrary(const std::filesystem::path& folder) {
    // Readers share the library, so a later file can use the names that earlier ones defined.
    for (const auto& file : ListFiles(folder, ".xml")) Reader(*this, file).Read();
}

const FigureModel* FigureLibrary::FindModel(std::string_view name) const {
    const auto found = _figures.find(name);
    return found == _figures.end() ? nullptr : &found->second;
}
