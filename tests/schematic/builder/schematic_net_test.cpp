// The stamps of the schematic index: a test of a pass that found nothing is kept only
// while nothing it read has changed, so every change must stamp the terminals whose
// context it changed, by the index's own rewrites and by the texts read back after a
// pass on the texts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "schematic/builder/schematic_net.h"
#include "tests/schematic/builder/circuit_fixture.h"

namespace {

// Terminals a kept test read (their nodes looked up) and the clock it was made at.
struct Read {
    std::vector<int> terms;
    uint32_t since = 0;
};

Read ReadNow(SchematicNet& net, std::vector<const char*> texts) {
    Read r;
    net.OpenReading(&r.terms);
    for (const char* t : texts) net.NodeOf(net.Term(t));
    net.CloseReading();
    r.since = net.Clock();
    return r;
}

const NodeList kFour = Nodes({"拟电源1∧|电灯1∧|电灯2∧|电灯3∧|", "电灯1∨|电灯2∨|电灯3∨|电阻1∧|电阻2∧|",
                              "电阻1∨|电阻2∨|拟电源1∨|"});

}  // namespace

TEST(SchematicNetStamps, RewritesOnTheIndex) {
    // A node of four that drops to three is read whole from now on: each of its terminals
    // counts as changed.
    SchematicNet net;
    ASSERT_TRUE(net.Load(kFour, 1));
    Read mate = ReadNow(net, {"电灯2∧"});
    net.Remove(net.Term("电灯3∧"));
    EXPECT_FALSE(net.Unchanged(mate.terms, mate.since)) << "a node of four dropped to three";

    // A terminal renamed in a node of more than three: the old name has left the node and
    // the new one has come.
    ASSERT_TRUE(net.Load(kFour, 1));
    Read old = ReadNow(net, {"电灯3∧"});
    Read renamed = ReadNow(net, {"拟组件2∧"});
    net.Rename(net.Term("电灯3∧"), net.Term("拟组件2∧"));
    EXPECT_FALSE(net.Unchanged(old.terms, old.since)) << "the old name";
    EXPECT_FALSE(net.Unchanged(renamed.terms, renamed.since)) << "the new name";

    // A terminal taken out of a node of five.
    ASSERT_TRUE(net.Load(kFour, 1));
    Read gone = ReadNow(net, {"电阻2∧"});
    net.Remove(net.Term("电阻2∧"));
    EXPECT_FALSE(net.Unchanged(gone.terms, gone.since)) << "a terminal taken out";
}

TEST(SchematicNetStamps, TextsReadBack) {
    // A pass on the texts renamed a terminal in the node of five and took one out of the
    // node of four, which now holds three.
    SchematicNet net;
    ASSERT_TRUE(net.Load(kFour, 1));
    Read old = ReadNow(net, {"电阻1∧"});
    Read renamed = ReadNow(net, {"拟组件2∧"});
    Read mate = ReadNow(net, {"电灯2∧"});
    const NodeList after = Nodes({"拟电源1∧|电灯1∧|电灯2∧|", "电灯1∨|电灯2∨|电灯3∨|拟组件2∧|电阻2∧|",
                                  "电阻1∨|电阻2∨|拟电源1∨|"});
    ASSERT_TRUE(net.Sync(after, 2));
    EXPECT_FALSE(net.Unchanged(old.terms, old.since)) << "the old name";
    EXPECT_FALSE(net.Unchanged(renamed.terms, renamed.since)) << "the new name";
    EXPECT_FALSE(net.Unchanged(mate.terms, mate.since)) << "a node of four dropped to three";
}
