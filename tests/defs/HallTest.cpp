#include "defs/EntityDef.h"
#include "defs/HallBase.h"
#include "defs/PlayerFixture.h"

using namespace Veltor;
using test::hex;

namespace {

using Hall = test::PlayerFixture;

struct HallEntity : HallBase {
    void update(const char* bytes) {
        MemoryStream stream(hex(bytes));
        onUpdatePropertys(stream);
    }
};

TEST_F(Hall, DecodesOnlyTheBuiltInPropertiesOnceItHasAModule) {
    HallEntity hall;
    EXPECT_THROW(hall.update(""), base::Error);
    EntityDef::moduledefs["Hall"] = EntityDef::moduledefs.at("Account");

    // The space, a property that the hall lacks and whose value is therefore not read, then the position.
    hall.update("00 03 09000000  00 29  00 01 0000803f 00000040 00004040");
    EXPECT_EQ(hall.position, (Vector3{1, 2, 3}));
    EXPECT_EQ(takeEvents(), QStringList{});

    hall.inWorld = true;
    hall.callPropertysSetMethods();
    EXPECT_EQ(takeEvents(), (QStringList{"set_direction", "set_position"}));

    MemoryStream call(hex("00 21 03000000"));
    hall.onRemoteMethodCall(call);
    EXPECT_EQ(call.length(), 4u) << "it has no server calls, and reads no argument";

    // The replay asks for the direction by its alias, whatever the names say.
    EntityDef::moduledefs.at("Hall")->idpropertys.erase(2);
    EXPECT_THROW(hall.callPropertysSetMethods(), base::Error);
    EXPECT_EQ(takeEvents(), QStringList{});
}

} // namespace
