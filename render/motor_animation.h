// The motor animation on the timer "电机时钟": each tick moves the frame of every turning
// motor whose period has come round, and repaints only those motor pictures.
#pragma once

#include <vector>

#include "app/list.h"
#include "app/model.h"

// Advances the tick counters; gives the 1-based indices of the motors whose frame moved,
// in list order. A motor with period < 1 keeps its frame and its tick.
std::vector<int> AdvanceMotorFrames(List<MotorRecord>& motors);
