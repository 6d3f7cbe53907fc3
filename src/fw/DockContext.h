// Dragging a control bar by its gripper to another side of its frame: the band of the side it
// would dock on shows while the pointer moves; releasing the button there docks it. Released
// anywhere else, or given up with Escape, the right button or a lost capture, the bar stays.
#pragma once

#include "fw/ControlBar.h"

namespace fw {

// Runs the drag from the button press at `start` (screen) until the button is released.
void TrackDockDrag(CControlBar &bar, POINT start);

}  // namespace fw
