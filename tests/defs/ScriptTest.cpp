/*
 * Drives the player from Lua: scripts read its fields, send requests, reach the connection and
 * listen for events. The constructor sets up the globals player and Event that the scripts use,
 * with player pointing at the fixture's own object.
 */
#include "defs/PlayerFixture.h"
#include "net/events/Event.h"
#include "platform/lua/Environment.h"

using namespace Veltor;
using test::hex;

namespace {

class Script : public test::PlayerFixture {
protected:
    Script() {
        base::patch::removeAll(); // these tests listen on the real bus
        lua->addFunction("player", [this] { return &player; });
        lua->run("player = game.player(); Event = game.class('Veltor::Event')");
    }

    // Optional so that a test can destroy the environment early and see what becomes of its
    // listeners.
    std::optional<platform::lua::Environment> lua{std::in_place};
};

TEST_F(Script, ReadsThePlayersFieldsAndSendsARequestWithARecord) {
    player.playername = "关羽";
    player.bds = {{.index = 7, .zbw = {.index = 3}}};
    // Lua counts from 1, so bds[1] is the first general. The table for the record gives its fields
    // by name.
    lua->run(R"(assert(player.playername == "关羽")
                local general = player.bds[1]
                player.baseEntityCall:setchuzhan({general.index, -1}, {index = general.zbw.index, value = 4}))");
    EXPECT_EQ(takeSent(), hex("2e01 1c00 e9030000 0000 2100  02000000 07000000 ffffffff  03000000 04000000"));
}

TEST_F(Script, ReachesTheConnection) {
    connection->connected = true;
    lua->run("game.class('Veltor::VeltorApp').getSingleton():networkInterface():close()");
    EXPECT_FALSE(connection->connected);
}

TEST_F(Script, HearsEventsUntilItDeregistersOrIsReleased) {
    lua->run(R"(function count(items) player.jinqian = player.jinqian + items[1].num end
                Event.registerOut("onLoot", count))");
    const std::vector<bagitem> loot{{.num = 5}};
    Event::fireOut("onLoot", loot);
    lua->run("assert(Event.deregisterOut('onLoot', count))");
    Event::fireOut("onLoot", loot);
    lua->run("Event.registerOut('onLoot', count)");
    lua.reset();
    Event::fireOut("onLoot", loot);
    // The event fires three times with 5, but only the first finds a listener: the second follows
    // deregisterOut, the third the release of the environment.
    EXPECT_EQ(player.jinqian, 5);
}

} // namespace
