// Pure geometry and steps of the instrument windows: the resistance box knobs, the
// multimeter's controls and needle, and the enlarged dial's needle. No toolkit here.
#pragma once

#include <string>

#include "app/model.h"

// ---- Resistance box ----

struct KnobHit {
    std::string knob;  // "小数钮", "个位钮", "十位钮", "百位钮", "千位钮", or empty
    int sector = -1;   // 0..9, -1 off every ring
};
KnobHit HitTestResistanceKnob(int x, int y);
// The digit in force after the digit shown in sector `from` was dragged to sector `to`.
int TurnKnobDigit(int digit, int from, int to);

struct BoxDigits {
    int thousands = 0, hundreds = 0, tens = 0, units = 0, tenths = 0;
};
// The five knob digits of a value as its text shows them (no rounding, digits beyond
// the knobs ignored).
BoxDigits SplitResistanceDigits(double resistance);
double DigitsToResistance(const BoxDigits& d);

// ---- Multimeter window ----

enum class MeterControl { None, Selector, OhmKnob, ZeroKnob };
struct MeterControlHit {
    MeterControl control = MeterControl::None;
    bool upper = false;
};
MeterControlHit HitTestMultimeterControl(int x, int y);
int StepSelector(int position, bool upper);           // 20 wraps to 1, 1 to 20
double StepOhmFullScale(double fullScale, bool upper);  // 84..96 in steps of 0.6
double StepZeroAngle(double angle, bool upper);         // 219..231 in steps of 0.6
int StepZeroKnobIndex(int index, bool upper);           // 10 wraps to 1, 1 to 10
// Offset of the ohm full scale for the random draw k (1..8).
double OhmFullScaleOffset(int k);
bool IsOhmPosition(int position);

// Needle angle of the window's multimeter (degrees, clamped to 219..321).
double MultimeterNeedleAngle(const ComponentRecord& meter);
struct NeedleLine {
    int x0, y0, x1, y1;
};
NeedleLine MultimeterNeedleLine(double angleDegrees, int pivotX, int pivotY, int length);

// ---- Enlarged dial ----

double DialNeedleAngle(const std::string& kind, double range, double reading);
// Tip of the dial's needle (pivot (227, 273), length 220).
void DialNeedleTip(double angleDegrees, int* x, int* y);
