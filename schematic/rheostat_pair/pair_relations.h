// The relations of one ordered pair (A, B) of three-terminal elements that every row of
// the rheostat-pair catalogue reads: which terminals share a node, which plain element
// hangs alone at each terminal, where the far ends of those elements meet, and which plain
// element is the third item of a three-item node joining two of these texts.
#pragma once

#include <string>

#include "solver/passes.h"

// The six terminals of a pair. Within one element the order is slider, circle, dot
// (index 0 "◎", 1 "○", 2 "●"); terminal t belongs to A for t < 3 and to B otherwise.
enum PairTerminal { kASlider, kACircle, kADot, kBSlider, kBCircle, kBDot };
inline constexpr int kPairTerminalCount = 6;

// Suffix of local index k (0 "◎", 1 "○", 2 "●").
const char* PairTerminalSuffix(int local);

struct PairRelations {
    std::string a, b;                    // element names of the pair
    std::string terminal[6];             // A◎ A○ A● B◎ B○ B●
    int j[3][3] = {};                    // [A local][B local]: some node holds both
    int j2[3][3] = {};                   // ... and has exactly two items
    std::string n[6];                    // neighbour terminal at each terminal
    std::string far[6];                  // O(n[t]): "※§※" where n[t] is empty
    int mFF[3][3] = {};                  // M(F(a),F(b))
    int mTF[3][3] = {};                  // M(a,F(b))
    int mFT[3][3] = {};                  // M(F(a),b)
    std::string tTT[3][3];               // T(a,b)
    std::string tTF[3][3];               // T(a,F(b))
    std::string tBF[3][3];               // [b][a]: T(b,F(a))
    std::string tFF[3][3];               // T(F(a),F(b))
};

// A text c that is neither a terminal of the pseudo source nor of a three-terminal element.
bool IsPlainTerminal(const std::string& c);

// Recomputes every value of the ordered pair (a, b) from the node list.
void ComputePairRelations(const NodeList& nodes, const std::string& a, const std::string& b,
                          PairRelations& r);
// The same values from the index of the node list, for the elements a and b.
class SchematicNet;
void ComputePairRelations(SchematicNet& net, int a, int b, PairRelations& r);
