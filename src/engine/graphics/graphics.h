#pragma once

#include "engine/graphics/pixels.h"
#include "engine/host/letterbox.h"

namespace tavi::Graphics {

/// What the main camera sees at this moment, one pixel for each design pixel, whether or not this step is shown.
Pixels CaptureScreen(const Rect& area = {0, 0, kScreenWidth, kScreenHeight});

// The platform's side.

/// Draws what the main camera sees into the picture and the banner strip, and a plain border round them.
void DrawToWindow(const Letterbox& box);
/// Before each picture: loads a little of what is held but has not been drawn yet. A headless run does without.
void LoadSlice();
/// Of the last picture of a camera.
int DrawCallCount();

}  // namespace tavi::Graphics
