/*
 * Keeps a clock for the current clip and a short fade from the one before it. Start swaps clips,
 * Advance moves both clocks, and ComputePose reads them without changing anything. A clip that
 * does not loop gives way to the state's clip when it ends.
 */
#include "engine/animation/Animator.h"

namespace {

constexpr float FADE_SECONDS = 0.1f;
// Slower than this, a walker would seem to slide.
constexpr float SLOWEST_PACE = 0.6f;

Affine Place(const Bone& bone, const BoneMotion& motion) {
    const auto [x, y, turn, width, height] = motion.Values;
    return Affine::From(bone.Position + Vec2{x, y}, bone.Turn + turn, Vec2{width, height} * bone.Scale);
}

}  // namespace

// StateClip reads the model and the state, so both must be declared before the clip in the class.
Animator::Animator(const FigureModel& model, float headStart)
    : _model(&model), _clip(StateClip()), _time(std::fmod(headStart, _clip->Seconds)), _previous(_clip) {}

void Animator::SetState(int state) {
    _state = state;
    // A clip that plays once is left alone here; Advance picks up the new state when it ends.
    if (_clip->Loops && _clip != StateClip()) Start(StateClip());
}

void Animator::SetSpeed(float speed) {
    _speed = std::max(speed, SLOWEST_PACE);
}

std::string_view Animator::Advance(float seconds) {
    _fadeLeft = std::max(_fadeLeft - seconds, 0.f);
    _time += _clip->Paced ? seconds * _speed : seconds;
    if (_time < _clip->Seconds) return {};
    if (_clip->Loops) {
        _time = std::fmod(_time, _clip->Seconds);
        return {};
    }
    Start(StateClip());
    // Start has just moved the ended clip into _previous, so its event is read from there.
    return _previous->EndEvent;
}

void Animator::ComputePose(Pose& pose) const {
    std::array<BoneMotion, FigureModel::MAX_BONES> motions;
    // With 0.025 seconds left of 0.1, the old clip weighs 0.25 and the new one 0.75.
    const float faded = _fadeLeft / FADE_SECONDS;
    _clip->Apply(_time, 1 - faded, motions);
    if (faded > 0) _previous->Apply(_previousTime, faded, motions);

    for (size_t i = 0; i < _model->Bones.size(); ++i) {
        const Bone& bone = _model->Bones[i];
        pose[i] = Place(bone, motions[i]);
        // Parents precede children in Bones, so the parent's pose is already complete here.
        if (!bone.Parent) continue;
        const Affine& parent = pose[*bone.Parent];
        if (bone.Upright) {
            pose[i].Origin = parent * pose[i].Origin;
        } else {
            pose[i] = parent * pose[i];
        }
    }
}

const Clip* Animator::StateClip() const {
    const auto found = _model->States.find(_state);
    return found == _model->States.end() ? _model->States.at(0) : found->second;
}

void Animator::Start(const Clip* clip) {
    _previous = _clip;
    _previousTime = _time;
    _fadeLeft = FADE_SECONDS;
    _clip = clip;
    _time = 0;
}
