// Small records for the settings-panel tests, and selecting one into the panel.
#pragma once

#include "app/model.h"
#include "app/services.h"

namespace panel_fixture {

// Builds a record from positional values in the order name, kind, state, voltage, resistance,
// rated current, rated voltage, rated power, hidden, option. For example, Make("电动机1", "电动机", 0,
// 0, 99, 0, 6) gives resistance 99 and rated voltage 6, with everything else 0.
inline ComponentRecord Make(const char* name, const char* kind, int state = 0,
                            double voltage = 0, double resistance = 0, double ratedCurrent = 0,
                            double ratedVoltage = 0, double ratedPower = 0, int hidden = 0,
                            int option = 0) {
    ComponentRecord r;
    r.name = name;
    r.kind = kind;
    r.state = state;
    r.voltage = voltage;
    r.resistance = resistance;
    r.ratedCurrent = ratedCurrent;
    r.ratedVoltage = ratedVoltage;
    r.ratedPower = ratedPower;
    r.valueHidden = hidden;
    r.option = option;
    return r;
}

// Appends the record and shows the new last index in the settings panel. The first record appended
// is gComponents[1], which is why the tests index from 1.
inline int Select(const ComponentRecord& r) {
    gComponents.Append(r);
    ShowComponentSettings(gComponents.Size());
    return gComponents.Size();
}

}  // namespace panel_fixture
