/*
 * Feeds movement, direction and space messages to the client and checks the entity fields, the
 * events and the position reports that go back. Payloads are little-endian hex: 00002041 is the
 * float 10 and db0f4940 is pi. Unpacked angles travel in radians and are stored in degrees. The
 * fixture's player is entity 7, and heard() and sent() hand out what has gathered since their last
 * call, so the order of the checks matters.
 */
#include "net/app/AppFixture.h"
#include "net/app/VLTMath.h"

namespace {

using namespace Veltor;
using namespace std::chrono_literals;

// Accepts a point less than 0.001 away from the expected one. The casts let callers pass integers,
// which would otherwise be narrowing inside the braces.
MATCHER_P3(IsNear, x, y, z, "") {
    *result_listener << "it is " << arg.x << ", " << arg.y << ", " << arg.z;
    return VLTMath::distance(arg, {static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)}) < 0.001F;
}

/// The player is in the world, and entity 20, of alias 0, stands at (1, 2, 3).
class Movement : public test::AppFixture {
protected:
    Movement() {
        createPlayerInWorld();
        createOther(20);
        other().position = {1, 2, 3};
        listenTo({"set_direction", "set_position", "updatePosition"});
    }

    Entity& other() const { return entity(20); }
};

TEST_F(Movement, EveryFormChangesWhatItCarriesAndNothingElse) {
    // Yaw 180 (packed: -180), pitch 90, roll 45. Directions are roll, pitch, yaw.
    const struct {
        // On the wire the order is yaw, pitch, roll, the reverse of the stored vector. Packed
        // angles take one signed byte, 128 steps for 180 degrees: 40 is 64 steps, so 90 degrees. A
        // 9 in `direction` is the starting value and marks an angle the form does not carry.
        const char *plain, *packed;
        Vector3 direction;
    } turns[] = {
        {"", "", {9, 9, 9}},
        {"db0f4940 db0fc93f db0f493f", "80 40 20", {45, 90, 180}},
        {"db0f4940 db0fc93f", "80 40", {9, 90, 180}},
        {"db0f4940 db0f493f", "80 20", {45, 9, 180}},
        {"db0fc93f db0f493f", "40 20", {45, 90, 9}},
        {"db0f4940", "80", {9, 9, 180}},
        {"db0fc93f", "40", {9, 90, 9}},
        {"db0f493f", "20", {45, 9, 9}},
    };
    const struct {
        // Plain positions are absolute, packed ones are offsets from the server position (100, 5,
        // 200): x 102 is +2 and z 199 is -1. A form without height keeps the entity's own 2 when
        // plain but takes the server's 5 when packed. It also puts the entity on the ground, while
        // a form with height lifts it off.
        const char *plain, *packed;
        Vector3 absolute, relative;
        std::optional<bool> isOnGround;
    } moves[] = {
        {"", "", {1, 2, 3}, {1, 2, 3}, {}},
        {"00002041 0000a041", "100880", {10, 2, 20}, {102, 5, 199}, true},
        {"00002041 0000a040 0000a041", "100880 0088", {10, 5, 20}, {102, 3, 199}, false},
    };
    app->_entityServerPos = {100, 5, 200};

    // Each encoding has 3 * 8 - 1 = 23 forms, so the plain ones take 17 to 39 and the packed ones
    // 40 to 62. Reordering the rows of either table would break this numbering.
    quint16 id = 17; // the forms are numbered in the order of these loops
    for (const bool isPacked : {false, true}) {
        for (const auto& move : moves) {
            for (const auto& turn : turns) {
                // There is no form that carries neither a move nor a turn, so the id must not
                // advance here.
                if (!*move.plain && !*turn.plain)
                    continue;
                SCOPED_TRACE(id);
                // Starts the flag at the opposite of the expected result, so a message that fails
                // to set it is noticed. Forms that only turn must leave it alone, and they are
                // tried with both values.
                const bool wasOnGround = !move.isOnGround.value_or(isPacked);
                other().position = {1, 2, 3};
                other().direction = {9, 9, 9};
                other().isOnGround = wasOnGround;
                push(id++,
                     hex("00") + (isPacked ? hex(move.packed) + hex(turn.packed) : hex(move.plain) + hex(turn.plain)));

                const auto [roll, pitch, yaw] = turn.direction;
                // The signed byte 80 is -128, so a packed half turn comes out as -180.
                EXPECT_THAT(other().direction, IsNear(roll, pitch, isPacked && yaw == 180 ? -yaw : yaw));
                EXPECT_EQ(other().position, isPacked ? move.relative : move.absolute);
                EXPECT_EQ(other().isOnGround, move.isOnGround.value_or(wasOnGround));
                EXPECT_EQ(heard().remove(' '), QString(*turn.plain ? "set_direction(#20)" : "") +
                                                   (*move.plain ? "updatePosition(#20)" : ""));
            }
        }
    }
}

TEST_F(Movement, AnExplicitSetTurnsAnEntityOnlyInTheWorld) {
    // This message gives the angles in stored order: pi comes first and ends up in the first
    // component, the roll.
    push(12, "07000000 00002041 0000a040 0000a041 db0f4940 00000000 00000000");
    EXPECT_THAT(app->player()->direction, IsNear(180, 0, 0));
    EXPECT_THAT(app->_entityServerPos, IsNear(10, 5, 20));
    EXPECT_EQ(heard(), "set_direction(#7) set_position(#7)");

    // After this message the player still exists, but a set now changes only the recorded server
    // position. The direction stays at 180 and no event is fired.
    push(508, "07000000");
    push(12, "07000000 0000803f 0000803f 0000803f db0fc93f 00000000 00000000");
    EXPECT_THAT(app->player()->direction, IsNear(180, 0, 0));
    EXPECT_THAT(app->_entityServerPos, IsNear(1, 1, 1));
    EXPECT_EQ(heard(), "");
}

TEST_F(Movement, TheBasePositionMovesThePlayerOnlyWhileTheServerSteers) {
    push(13, "00002041 0000a040 0000a041");
    push(14, "db0f4940 db0fc93f db0f493f");
    EXPECT_EQ(heard(), "");
    EXPECT_THAT(app->player()->position, IsNear(0, 0, 0));

    // Hands the player over to the server's control, after which the base messages move him.
    push(524, "07000000 01");
    // Carries x and z only. The height 5 in the server position is left from message 13, which was
    // therefore recorded even while it did not move the player. The player keeps his own height of
    // 0.
    push(15, "0000803f 00000040");
    push(14, "db0f4940 db0fc93f db0f493f");
    EXPECT_EQ(heard(), "updatePosition(#7) set_direction(#7)");
    EXPECT_THAT(app->_entityServerPos, IsNear(1, 5, 2));
    EXPECT_THAT(app->player()->position, IsNear(1, 0, 2));
    EXPECT_THAT(app->player()->direction, IsNear(45, 90, 180));

    // A base position is taken whole, even a value that marks a missing component in a movement update.
    push(13, "ffff7f7f 0000a040 0000a041");
    push(14, "ffff7f7f db0fc93f db0f493f");
    EXPECT_EQ(app->player()->position.x, VLTMath::VLT_FLT_MAX);
    // The first float of message 14 is the yaw. Turning the largest float from radians into
    // degrees overflows to infinity.
    EXPECT_TRUE(std::isinf(app->player()->direction.z));
    EXPECT_EQ(heard(), "updatePosition(#7) set_direction(#7)");
}

TEST_F(Movement, MovesAreReportedOncePerPeriodInsideASpace) {
    const auto sentAfter = [&](std::chrono::milliseconds span) {
        clock.advance(span);
        app->update();
        return sent();
    };
    Entity& player = entity(playerId);
    player.position = {10, 5, 20};
    player.direction = {0, 180, 270};
    // Puts the player into space 3, the id that ends both reports below. The next message lets the
    // client steer entity 20, so that one is reported as well.
    push(509, "07000000 03000000");
    push(524, "14000000 01");
    EXPECT_EQ(sentAfter(99ms), "");
    // The player's report is message 27 with 12 + 12 + 1 + 4 = 29 bytes: position, direction,
    // ground flag and space. Message 28 adds the entity id in front, hence 33. The yaw of 270
    // degrees is sent as -90.
    EXPECT_EQ(sentAfter(51ms),
              hex("1b00 1d00 00002041 0000a040 0000a041 00000000 db0f4940 db0fc9bf 01 03000000"
                  "1c00 2100 14000000 0000803f 00000040 00004040 000000000000000000000000 01 03000000"));

    player.position.x += 1;
    // The first report was due at 100 ms but went out at 150. The next is still due at 200, so 199
    // ms sends nothing and 200 ms does. The 33 bytes are a 4-byte header and the player's 29, as
    // entity 20 has not moved.
    EXPECT_EQ(sentAfter(49ms), "");
    EXPECT_EQ(sentAfter(1ms).size(), 33) << "a late pass does not shift the next period";
    // A shift of half a thousandth is too small to count as a move.
    player.position.x += 0.0005F;
    EXPECT_EQ(sentAfter(100ms), "");

    // This step stays unreported through both checks below, so their silence comes from the
    // control flag and from the missing space, not from a player standing still.
    player.position.x += 1;
    player.isControlled = true;
    EXPECT_EQ(sentAfter(100ms), "");
    player.isControlled = false;
    app->spaceID = 0;
    EXPECT_EQ(sentAfter(100ms), "");
}

class Spaces : public Movement {};

TEST_F(Spaces, NewSpaceDataReplacesTheOldAndDropsTheOtherEntities) {
    push(66, hex("01000000") + string("old") + string("x"));
    listenTo({"addSpaceGeometryMapping", "onSetSpaceData", "onDelSpaceData"});
    // After the space id come key and value pairs up to the end of the message. The `_mapping` key
    // also reports the geometry, ahead of its own onSetSpaceData.
    push(65, hex("03000000") + string("_mapping") + string("map") + string("k") + string("v"));
    EXPECT_EQ(heard(), "addSpaceGeometryMapping(map) onSetSpaceData(3, _mapping, map) onSetSpaceData(3, k, v)");
    EXPECT_EQ(app->getSpaceData("old"), "");
    EXPECT_EQ(app->getSpaceData("k"), "v");
    EXPECT_TRUE(app->isLoadedGeometry);
    EXPECT_EQ(app->findEntity(20), nullptr);

    push(67, hex("03000000") + string("k"));
    EXPECT_EQ(heard(), "onDelSpaceData(3, k)");
    EXPECT_EQ(app->getSpaceData("k"), "");
}

TEST_F(Spaces, StreamedDataIsPassedOn) {
    listenTo({"onStreamDataStarted", "onStreamDataRecv", "onStreamDataCompleted"});
    // The id is a signed 16-bit number, so ffff is -1. The 2 that follows is the size, in the next
    // message the length of the two bytes abcd.
    push(514, hex("ffff 02000000") + string("file"));
    push(515, "ffff 02000000 abcd");
    push(516, "ffff");
    EXPECT_EQ(heard(), "onStreamDataStarted(-1, 2, file) onStreamDataRecv(-1, abcd) onStreamDataCompleted(-1)");
}

} // namespace
