// The records the builder's own passes make, shared by the passes on the node texts
// (text_passes.h) and the passes on the index (schematic_net.h): names, compositions,
// sizes and tags come from one place, so that both give the same records.
#pragma once

#include <string>
#include <vector>

#include "solver/passes.h"

std::string PseudoName(int n);
// The record number of a pseudo element's name; 0 for a real element or a number without
// a record.
int RecordIndex(const std::string& name, const PseudoList& pseudo);

// ---- Shorted elements and dangling groups ----

// Appends the "@" record of a shorted element; the caller rewrites the nodes.
void AppendShortedRecord(PseudoList& pseudo, int& counter, const std::string& element);
// Appends the "&" record of the dangling terminals of one node.
void AppendGroupRecord(PseudoList& pseudo, int& counter, const std::vector<std::string>& members);

// ---- Tandem chains ----

// Whether an element may take part in a tandem chain: a rheostat, or a chain of this pass.
bool TandemPart(const std::string& name, const PseudoList& pseudo);
// Appends the chain of A and B (straight: "○" with "○"), as the pass writes it.
void AppendTandemRecord(PseudoList& pseudo, int& counter, const std::string& a,
                        const std::string& b, bool straight);
// What a chain becomes when some of its terminals are free (bits 1 "◎", 2 "○", 4 "●"):
// its record is rewritten and `becomes` receives the new suffix of each terminal ("◎",
// "○", "●" order; "" for a terminal whose node is emptied or that is dropped). False when
// no row fits and the chain stays as it is.
bool CloseChainRecord(PseudoElement& record, int free, const char* becomes[3]);

// ---- Elements across a section ----

// Appends the section record for W with the slot terminals ("" for an empty slot); false
// when every slot is empty.
bool AppendSectionRecord(PseudoList& pseudo, int& counter, const std::string& w,
                         const std::string& whole, const std::string& first,
                         const std::string& second);

// ---- Dangling elements at a rheostat ----

// Appends the record for W with its dangling neighbours Z ("◎"), X ("○") and Y ("●"), ""
// for none; `becomes` receives the new suffixes of W◎, W○ and W● ("" drops the terminal)
// and `dropped` the neighbours to take out with their other terminals, in order. False
// when no row fits.
bool AppendDanglingRecord(PseudoList& pseudo, int& counter, const std::string& w,
                          const std::string& z, const std::string& x, const std::string& y,
                          const char* becomes[3], std::vector<std::string>& dropped);

// ---- Dangling elements at the ends of a one-sided element ----

// The glyph ("!" or "$") of a record that may take a dangling neighbour at one end, or
// nullptr.
const char* StackEndGlyph(const PseudoElement& record);
// Rewrites record `index` for the neighbour at its "∨" end (atDown) or its "∧" end; false
// when no row fits and nothing changed.
bool RewriteStackEndRecord(PseudoList& pseudo, int index, const char* glyph,
                           const std::string& neighbour, bool atDown);
