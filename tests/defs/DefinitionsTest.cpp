/*
 * Checks the tables of EntityDef, the basic codecs and the server error texts. Most tests use the
 * player fixture for the definitions it brings with it, then look rows up by name and by id and
 * compare the codec objects themselves, not merely their types. Tests that change a table or patch
 * a function have to rebuild the definitions afterwards for the change to show. The codecs are
 * tried in both directions, with values that fit, values that are converted and values that are
 * refused.
 */
#include "base/Error.h"
#include "defs/Codecs.h"
#include "defs/EntityDef.h"
#include "defs/PlayerFixture.h"
#include "defs/ServerErrorDescrs.h"

using namespace Veltor;
using test::hex;

namespace {

using Definitions = test::PlayerFixture;

// The tables are maps, so two rows with the same key would collapse into one and lower a count.
// The 167 methods are the 38 that the client receives and the 129 base ones.
TEST_F(Definitions, NoRowSharesItsNameOrIdWithAnother) {
    // There are three more names than codecs because a codec can go by several names, as PY_LIST
    // does for id 10.
    EXPECT_EQ(EntityDef::datatype2id.size(), 115u);
    EXPECT_EQ(EntityDef::id2datatypes.size(), 112u);
    EXPECT_EQ(EntityDef::datatypes.at("PY_LIST"), EntityDef::id2datatypes.at(10));

    const ScriptModule& module = *EntityDef::idmoduledefs.at(1);
    EXPECT_EQ(module.entityScript, &Account::staticMetaObject);
    EXPECT_EQ(module.idpropertys.size(), 95u);
    EXPECT_EQ(module.methods.size(), 167u);
    EXPECT_EQ(module.idmethods.size(), 38u);
    EXPECT_EQ(module.idbase_methods.size(), 129u);
    EXPECT_FALSE(module.idbase_methods.contains(20));
    const auto& byId = EntityDef::id2datatypes;
    EXPECT_EQ(module.idmethods.at(32)->args, (std::vector{byId.at(24), byId.at(8), byId.at(94)}));

    EXPECT_EQ(module.propertys.at("_xunlianchangLevel")->defaultVal, -1);
    EXPECT_EQ(module.propertys.at("dbid")->defaultVal.typeId(), QMetaType::ULongLong);
    EXPECT_FALSE(module.propertys.at("baihu")->defaultVal.isValid());
}

// The replaced entries are decoys. If initScriptModules() found the codecs by type name, the new
// objects would turn up among the arguments instead of those held by id.
TEST_F(Definitions, AMethodTakesTheCodecsOfItsArgumentsByTypeId) {
    EntityDef::datatypes["INT32"] = std::make_shared<DATATYPE_INT32>();
    EntityDef::datatypes["AnonymousArray_94"] = std::make_shared<DATATYPE_AnonymousArray_94>();
    EntityDef::initScriptModules();
    const auto& byId = EntityDef::id2datatypes;
    EXPECT_EQ(EntityDef::moduledefs.at("Account")->idmethods.at(32)->args,
              (std::vector{byId.at(24), byId.at(8), byId.at(94)}));
}

TEST_F(Definitions, AResetBuildsEveryTableAgainFromNewObjects) {
    const auto oldModule = EntityDef::moduledefs.at("Account");
    // This shared pointer keeps the old codec alive through the reset, so a new one cannot be
    // given the same address and the comparison below means something.
    const auto oldCodec = EntityDef::id2datatypes.at(24);
    EXPECT_TRUE(EntityDef::reset());
    EXPECT_NE(EntityDef::moduledefs.at("Account"), oldModule);
    EXPECT_NE(EntityDef::id2datatypes.at(24), oldCodec);
    EXPECT_EQ(EntityDef::idmoduledefs.at(1), EntityDef::moduledefs.at("Account"));
    EXPECT_EQ(EntityDef::moduledefs.size(), 1u);
    EXPECT_EQ(EntityDef::datatype2id.size(), 115u);
    EXPECT_EQ(EntityDef::moduledefs.at("Account")->methods.size(), 167u);
}

TEST_F(Definitions, ARecordOrAListPropertyTakesItsDefaultFromItsCodec) {
    // The patch must be in place before the reset, because the defaults are worked out while the
    // definitions are built. VIP_gift keeps 0, since its codec has a parser of its own.
    base::patch::install("Veltor::DATATYPE_BASE::parseDefaultValStr", [](const QVariantList&) { return QVariant(7); });
    EntityDef::reset();
    const auto& properties = EntityDef::moduledefs.at("Account")->propertys;
    EXPECT_EQ(properties.at("baihu")->defaultVal, 7);
    EXPECT_EQ(properties.at("jingjiTargeted")->defaultVal, 7);
    EXPECT_EQ(properties.at("VIP_gift")->defaultVal, 0);
}

// Fitting and being writable are separate answers. A value may fail isSameType and still be
// converted, as " -2 " is for INT16, or be refused with an error.
TEST_F(Definitions, BasicCodecsCheckAndConvert) {
    constexpr double infinity = std::numeric_limits<double>::infinity();
    const struct {
        const char* type;
        QVariant value;
        // The answer expected of isSameType. The range is judged before rounding: 127.4 exceeds
        // 127 and does not fit INT8, yet it is written as 7f. Halves round to the even neighbour,
        // so 253.5 and 254.5 both become 254.
        bool fits;
        /// Null when the value cannot be written.
        const char* bytes;
    } cases[] = {
        {"UINT8", 255, true, "ff"},
        {"UINT8", 256, false, nullptr},
        {"UINT8", -1, false, nullptr},
        {"UINT8", 254.5, true, "fe"},
        {"UINT8", 253.5, true, "fe"},
        {"UINT8", true, true, "01"},
        {"INT8", 126.6, true, "7f"},
        {"INT8", 127.4, false, "7f"},
        {"INT16", " -2 ", false, "feff"},
        {"INT32", {}, false, "00000000"},
        {"INT32", QByteArray("1"), false, nullptr},
        {"INT64", 0x1p63, false, nullptr},
        {"INT64", ~quint64{0}, false, nullptr},
        {"UINT64", ~quint64{0}, true, "ffffffffffffffff"},
        {"FLOAT", 1, false, "0000803f"},
        {"FLOAT", 1.0, true, "0000803f"},
        {"FLOAT", 1e39, false, "0000807f"},
        {"FLOAT", "1e39", false, "0000807f"},
        {"DOUBLE", infinity, false, "000000000000f07f"},
        {"STRING", 123, false, "31323300"},
        {"UNICODE", "关", true, "03000000 e585b3"},
        {"UNICODE", 1, false, nullptr},
        {"ENTITYCALL", QByteArray("a"), true, "01000000 61"},
        {"BLOB", "a", false, nullptr},
        {"VECTOR2", QVariant::fromValue(Vector2{1, 2}), true, "0000803f 00000040"},
        {"VECTOR3", QVariant::fromValue(Vector2{1, 2}), false, nullptr},
    };
    for (const auto& [type, value, fits, bytes] : cases) {
        SCOPED_TRACE(qPrintable(type + (" of " + value.toString())));
        const DATATYPE_BASE& codec = *EntityDef::datatypes.at(type);
        EXPECT_EQ(codec.isSameType(value), fits);
        Bundle bundle;
        if (bytes)
            codec.addToStream(bundle, value);
        else
            EXPECT_THROW(codec.addToStream(bundle, value), base::Error);
        // For a null, hex() gives an empty array, so a refused value must have left nothing in the
        // bundle.
        EXPECT_EQ(bundle.stream->getbuffer(), hex(bytes));
    }
    // For these the check itself throws instead of answering false, so a caller cannot rely on
    // isSameType alone to screen any value.
    for (const QVariant& incomparable : QVariantList{QChar('a'), infinity, std::nan(""), 1e29})
        EXPECT_THROW(DATATYPE_INT32().isSameType(incomparable), base::Error);

    // The length is 1 and the byte ff is not valid UTF-8. Reading replaces it and does not throw.
    MemoryStream malformed(hex("01000000 ff"));
    EXPECT_EQ(DATATYPE_UNICODE().createFromStream(malformed), QString(QChar::ReplacementCharacter));
}

// Out of range counts as not parsing: 200 for INT8 and -1 for UINT32 give 0. A FLOAT default of
// 1e39 gives 0 too, although writing that value gives infinity.
TEST(BasicCodec, ATextThatDoesNotParseGivesTheZeroDefault) {
    EXPECT_EQ(DATATYPE_INT8().parseDefaultValStr("-5"), -5);
    EXPECT_EQ(DATATYPE_INT8().parseDefaultValStr("200"), 0);
    EXPECT_EQ(DATATYPE_UINT32().parseDefaultValStr("-1"), 0);
    EXPECT_EQ(DATATYPE_DOUBLE().parseDefaultValStr("2.5e1"), 25);
    EXPECT_EQ(DATATYPE_FLOAT().parseDefaultValStr("1e39"), 0.0f);
    EXPECT_EQ(DATATYPE_STRING().parseDefaultValStr("a"), "a");
    EXPECT_EQ(DATATYPE_BLOB().parseDefaultValStr("a"), QByteArray());
}

// The table is shared between objects, so a second constructor throws while it is filled. Clear()
// empties it for all of them, which also lets a later construction fill it again.
TEST(ServerErrors, AreFilledOnceAndUnknownCodesAreEmpty) {
    const ServerErrorDescrs table;
    EXPECT_THROW(ServerErrorDescrs(), base::Error);
    EXPECT_EQ(table.serverErrStr(4), "SERVER_ERR_NAME_PASSWORD[用户名或者密码不正确。]");
    EXPECT_EQ(table.serverErr(37).id, 37);
    EXPECT_EQ(table.serverErrStr(38), "");
    table.Clear();
    EXPECT_EQ(table.serverErrStr(4), "");
}

} // namespace
