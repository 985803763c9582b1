// Stand-ins for the neighbours' operations that have not landed yet.
#include "editor/editor.h"
#include "platform/controls.h"

void SwitchToSelectTool() {
    SetControlChecked("单选框_选择", true);
    gCurrentTool = "";
    SetControlText("提示编辑框", gLastStatus);
}
