#pragma once

#include "engine/animation/FigureModel.h"

/// Each bone's transform in the figure's own space.
using Pose = std::array<Affine, FigureModel::MAX_BONES>;

/// Plays the clips of one figure. Time passing only moves a clock; bones are posed when asked for.
class Animator {
public:
    /// Starts in state 0, `headStart` seconds into it, so that a crowd does not breathe in step.
    explicit Animator(const FigureModel& model, float headStart = 0);

    /// Fades to the state's clip, once a clip that plays only once is over. A state without a clip shows state 0's.
    void SetState(int state);
    int State() const { return _state; }
    /// Plays the trigger's clip from its start. Throws std::out_of_range for an unknown name, as Play does.
    void SetTrigger(const std::string& name) { Start(_model->Triggers.at(name)); }
    /// Plays any clip of the skeleton, until it ends or the state is set.
    void Play(const std::string& clip) { Start(_model->Clips.at(clip)); }
    /// The rate of paced clips; 1 is as written.
    void SetSpeed(float speed);

    /// Returns the event of a clip that has just ended, or nothing.
    std::string_view Advance(float seconds);
    void ComputePose(Pose& pose) const;

    const FigureModel& Model() const { return *_model; }
    const Clip& CurrentClip() const { return *_clip; }

private:
    const Clip* StateClip() const;
    void Start(const Clip* clip);

    const FigureModel* _model;
    int _state = 0;
    float _speed = 1;
    const Clip* _clip;
    float _time;
    /// The clip being faded out, held at the time that it was left.
    const Clip* _previous;
    float _previousTime = 0;
    float _fadeLeft = 0;
};
