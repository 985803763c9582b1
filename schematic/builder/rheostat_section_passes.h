// The builder's passes around rheostats wired by all three terminals: tandem chains,
// elements across a section, and dangling elements at a rheostat or at a stack's ends.
// Each follows the pass protocol (node list, pseudo-element list, counter) and returns 1
// when it rewrote something.
#pragma once

#include "solver/passes.h"

int ReduceTandemRheostats(NodeList& nodes, PseudoList& pseudo, int& counter);
int ReduceRheostatParallelSection(NodeList& nodes, PseudoList& pseudo, int& counter);
int AttachDanglingToRheostat(NodeList& nodes, PseudoList& pseudo, int& counter);
int AbsorbDanglingAtStackEnds(NodeList& nodes, PseudoList& pseudo, int& counter);

// Every "○" of the text becomes "●" and every "●" becomes "○"; a "★" or "☆" already in
// the text comes out as "●" or "○".
std::string MirrorOuterSuffixes(const std::string& text);
