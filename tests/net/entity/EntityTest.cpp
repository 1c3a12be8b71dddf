/*
 * Checks how remote calls of an entity are validated, gathered and sent, and how entity hooks,
 * script modules and component images cope with odd input. baseCall takes a method by name and
 * checks its arguments before anything goes out, while newCall and sendCall expose the steps of
 * starting and sending a call. Most tests compare the bytes sent with one known request.
 */
#include "base/Error.h"
#include "base/Patch.h"
#include "net/app/AppFixture.h"
#include "net/entity/EntityCall.h"
#include "net/entity/EntityComponent.h"
#include "net/entity/ScriptModule.h"

namespace {

using namespace Veltor;

// The bytes of `request` are message 302, length 12, entity 7, two zero bytes, method 2 and the
// argument 5: 4 + 2 + 2 + 4 = 12.
class EntityRuntime : public test::AppFixture {
protected:
    EntityRuntime() { createPlayer(); }

    /// The request `setcurentZhanyi(5)` of entity 7.
    const QByteArray request = hex("2e01 0c00 07000000 0000 0200 05000000");
};

TEST_F(EntityRuntime, ACallByNameThatDoesNotFitSendsNothingAndLeavesNothingBehind) {
    // The rows cover an unknown method, a wrong number of arguments, and text, NaN and an empty
    // variant in place of a number. In two of them good arguments precede the bad one, so a call
    // written as it is checked would leave a partial message.
    const struct {
        const char* method;
        QVariantList arguments;
        const char* error;
    } cases[] = {
        {"nothing", {}, "Account::baseCall(nothing), not found method!"},
        {"setcurentZhanyi", {1, 2}, "Account::baseCall(setcurentZhanyi): args(2!= 1) size is error!"},
        {"gxBuyOf", {1, "2"}, "Account::baseCall(method=gxBuyOf): args is error(arg1: Veltor.DATATYPE_INT32)!"},
        {"upgradeStar", {1, 2, qQNaN()}, "Account::baseCall(method=upgradeStar): args is error("},
        {"mythzb_setUpZB", {QVariant()}, "Account::baseCall(method=mythzb_setUpZB): args is error(arg0: "},
    };
    for (const auto& [method, arguments, error] : cases) {
        test::expectError(error);
        app->player()->baseCall(method, arguments);
        // A valid call follows at once, because leftovers of the refused one would show up in
        // front of its bytes.
        app->player()->baseCall("setcurentZhanyi", {5});
        EXPECT_EQ(sent(), request) << method;
    }
}

TEST_F(EntityRuntime, ACallByNameTakesTheEntityCallOnlyOnceTheCallFits) {
    int taken = 0;
    // Counts how often the entity call is fetched and returns an empty value in its place, which
    // makes the entity look as if it had no base.
    base::patch::install("Veltor::AccountBase::getBaseEntityCall", [&](const QVariantList&) {
        ++taken;
        return QVariant();
    });
    test::expectError("Account::baseCall(nothing), not found method!");
    app->player()->baseCall("nothing", {});
    EXPECT_EQ(taken, 0);
    app->player()->baseCall("setcurentZhanyi", {5});
    EXPECT_EQ(taken, 1);
    // The replacement refers to the local counter, so it must be gone before this test returns.
    base::patch::removeAll();
    EXPECT_EQ(sent(), "") << "an entity without a base sends nothing";
}

TEST_F(EntityRuntime, NoCallLeavesWhileTheClientIsOnTheLoginServer) {
    app->currserver = "loginapp";
    test::expectError("Account::baseCall(setcurentZhanyi), currserver=!loginapp");
    test::expectError("Account::newCall(setcurentZhanyi), currserver=!loginapp");
    app->player()->baseCall("setcurentZhanyi", {5});
    // On the login server newCall gives null, so there is nothing to write arguments to. The
    // sendCall after it finds no started call and sends nothing.
    EXPECT_EQ(app->player()->getBaseEntityCall()->newCall("setcurentZhanyi", 0), nullptr);
    app->player()->getBaseEntityCall()->sendCall();
    EXPECT_EQ(sent(), "");
}

TEST_F(EntityRuntime, StartedCallsWaitInOneBundleUntilItIsSent) {
    EntityCall& call = *app->player()->getBaseEntityCall();
    // Unlike baseCall, which logs an unknown name and returns, newCall throws.
    EXPECT_THROW(call.newCall("nothing", 0), base::Error);
    call.newCall("setcurentZhanyi", 0)->writeInt32(5);
    call.newCall("setcurentZhanyi", 0)->writeInt32(5);

    EntityCall cell(9, "Account");
    // Sends only the bundle passed in, which is the cell call's: message 205, length 4, entity 9.
    // The two calls started above keep waiting in the bundle of `call`.
    call.sendCall(cell.newCall());
    EXPECT_EQ(sent(), hex("cd00 0400 09000000"));
    call.sendCall();
    EXPECT_EQ(sent(), request + request);
    // The pointer is cleared on sending, so the next newCall starts a fresh bundle.
    EXPECT_EQ(call.bundle, nullptr);
}

TEST_F(EntityRuntime, AFailingHookStopsNeitherTheChangeNorItsEvent) {
    struct Faulty : Entity {
        void onEnterWorld() override { throw base::Error("broken"); }
        // Must not be reached: the exception from onEnterWorld skips the components' hook, while
        // the flag and the event below still follow.
        void onComponentsEnterworld() override { ADD_FAILURE(); }
    } faulty;
    faulty.className = "Faulty";
    listenTo({"onEnterWorld"});
    test::expectError("Faulty::onEnterWorld: error=broken");
    faulty.enterWorld();
    EXPECT_TRUE(faulty.inWorld);
    EXPECT_EQ(heard(), "onEnterWorld(#0)");
}

TEST_F(EntityRuntime, AModuleWithoutAnEntityClassCreatesNothing) {
    // The name belongs to a class that exists but is no entity, so the lookup has to check the
    // kind of class as well as its name.
    test::expectError("can't load(Veltor.VeltorApp)!");
    EXPECT_EQ(ScriptModule("VeltorApp").createEntity(1), nullptr);
}

TEST_F(EntityRuntime, AComponentImageEndsWithItsProperties) {
    struct Counting : EntityComponent {
        void onUpdatePropertys(quint16, MemoryStream&, int maxCount) override { counts.push_back(maxCount); }
        std::vector<int> counts;
    } component;
    // Two images lie back to back, the first with 0 properties and the second with 3. The first
    // must end right after its count, or the second would be read from the wrong place. Its zero
    // count never reaches onUpdatePropertys, so only 3 is recorded. Of 02000100 only the first two
    // bytes make up the type, 2.
    MemoryStream images(hex("01000000 07000000 ffff 0000  02000100 08000000 ffff 0300"));
    component.createFromStream(images);
    component.createFromStream(images);
    EXPECT_THAT(component.counts, testing::ElementsAre(3));
    EXPECT_EQ(component.componentType, 2);
    EXPECT_EQ(component.ownerID, 8);
}

} // namespace
