/*
 * Applies a frame rate to the running application and saves it as a preference, which is read back
 * clamped to the range of the choices.
 */
#include "foundation/time/FrameRate.h"

#include <algorithm>

#include "engine/core/Application.h"
#include "platform/store/PreferenceStore.h"

int FrameRate::Stored() {
    return std::clamp(PreferenceStore::Instance().GetInt("Frame", CHOICES.back()), CHOICES.front(), CHOICES.back());
}

void FrameRate::SetFrame(int frame) {
    Application::Instance().TargetFrameRate = frame;
    PreferenceStore::Instance().SetInt("Frame", frame);
}
