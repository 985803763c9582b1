// The tool state machine of the experiment canvas "显示画板": placement, wires, probes,
// selection, drags, release, deletion and recolouring. The event handlers themselves are
// declared in app/services.h; these are the steps they share, open to tests.
#pragma once

#include <string>

#include "app/model.h"
#include "editor/hit_tests.h"
#include "editor/wire_paths.h"

// ---- Texts --------------------------------------------------------------------------

inline constexpr const char* kToolWire = "导线";
inline constexpr const char* kToolDelete = "删除元件及导线";
inline constexpr const char* kToolBrush = "导线染色";
inline constexpr const char* kToolSelect = "";
inline constexpr const char* kSelectedWire = "导线";
inline constexpr const char* kSelectedLooseWire = "半导线";
inline constexpr const char* kProbePlusTerminal = "多用表1∧";
inline constexpr const char* kProbeMinusTerminal = "多用表1∨";

inline constexpr const char* kWireToolHint =
    " 连接导线：  点击导线工具，在一接线柱上点击，移动鼠标到另一接线柱再次点击即完成导线连接。"
    "在连线途中单击空白区可生成游离导线。\r\n 取消连接：  在连线途中右击鼠标可取消连线，"
    "在非连线时右击鼠标可切换到选择工具。 移动导线：  用选择工具点击导线中段，"
    "再拖动导线端头到目标处放开鼠标即可。";
inline constexpr const char* kLooseWireSelectedHint =
    "单击导线任意点可选中此导线，再在此导线一端按下鼠标左键并拖动即可移动。";
inline constexpr const char* kWireSelectedHint =
    "单击导线任意点可选中此导线，再次在此导线一端按下鼠标左键并拖动即可移动。";
inline constexpr const char* kProbeTrimHint =
    " 提示：程序支持用表笔去接触导线端头，但不支持用导线去连接表笔。";
inline constexpr const char* kWireToProbeRefusal =
    "程序只允许用表笔去接触导线端头，不支持用导线去连接表笔。";
inline constexpr const char* kSecondSourceRefusal =
    "程序目前只支持一套电源的实验，您可以随意设置电源的类型和参数。";
inline constexpr const char* kSecondMultimeterRefusal = "程序目前只支持一个多用表的实验。";
inline constexpr const char* kComponentLimitRefusal =
    "实验中的元件已达1000个，程序不支持更多的元件，不能再放置元件。";
inline constexpr const char* kSerialsExhaustedRefusal =
    "此类元件的编号已经用完，不能再放置此类元件。";
inline constexpr const char* kWireLimitRefusal =
    "实验中的导线已达2000条，程序不支持更多的导线，不能再连接导线。";

// ---- Canvases -----------------------------------------------------------------------

// 导线画板 onto 元件画板 with AND (when wiresOver), then 元件画板 onto 显示画板.
void ComposeCanvases(bool wiresOver);

// ---- Placement ----------------------------------------------------------------------

// True when the tool text is one of the eleven placement tools.
bool IsPlacementTool(const std::string& tool);
// Places a component of the tool's kind for a press at (x, y).
void PlaceComponent(const std::string& tool, int x, int y);

// ---- Wires --------------------------------------------------------------------------

void WireToolPress(int x, int y);
void CancelPendingWire();
void FinishWireAtTerminal(const std::string& end, int x, int y);
void FinishWireAsLooseWire();

// ---- Probes -------------------------------------------------------------------------

// Picks up a probe under (x, y); true when one was picked up (the press ends).
bool PickUpProbe(int x, int y);
void PutDownProbe(int x, int y);

// ---- Select tool, drags, release ----------------------------------------------------

void SelectToolPress(int x, int y);
void SelectOrGrabWireAt(int x, int y);
void CollectWiresOfComponent(const ComponentRecord& c, List<AttachedWireItem>& from,
                             List<AttachedWireItem>& to, List<AttachedWireItem>& within,
                             List<AttachedWireItem>& loose);
void ClearWireSelection();
void ClearAttachedWireLists();
void DropDraggedWireEnd();

// ---- Delete tool and colour brush ---------------------------------------------------

void DeleteToolPress(int x, int y);
void DeleteComponentWithWires(int index);
void DeleteWireAt(int x, int y);
void PaintWireAt(int x, int y);
