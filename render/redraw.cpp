// Placeholder until the canvas rendering lands.
#include "app/model.h"
#include "app/model_queries.h"
#include "app/services.h"
#include "platform/controls.h"

void RedrawCanvas(int, int) {
    if (gComponents.Size() == 0) {
        ResetExperiment();
        return;
    }
    SetControlText("提示编辑框", gLastStatus);
}

void OnMotorTimer() {}
void LoadMeterTables() {}
