// The readings of the meters in words, appended to the solver's message after a solve.
// Functions of the model: no canvas and no control is touched.
#pragma once

#include <string>

#include "app/model.h"

// Piece of one meter: three spaces, its name without "理想" and its message; empty when
// it has nothing to say (outside every solved circuit without a wire, or not a meter).
std::string MeterStatusPiece(const ComponentRecord& meter, bool wired);
// The multimeter's message, beginning with three spaces and "多用表1", or empty.
std::string MultimeterStatusPiece(const ComponentRecord& multimeter, bool wired);
// previous + voltmeter pieces + galvanometer pieces + ammeter pieces + the multimeter's
// message, in the order of gComponents within each group; "提示：" goes in front when
// the result is not empty and holds neither "提示：" nor "错误：". Each component's piece is
// kept for ComponentReadingText (app/services.h).
std::string StatusWithMeterReadings(const std::string& previous);
