/*
 * Runs Lua chunks against the sample classes and checks both directions: scripts that use C++
 * objects, and C++ methods whose bodies scripts replace. The fixture makes its own chest the
 * Chest::Instance and defines the Lua globals Chest and chest. One environment serves a whole
 * test, so globals set in one run() are there in the next. An error in a chunk reaches the caller
 * as base::Error, whereas an error inside a patch called from C++ is logged and the call returns a
 * default value.
 */
#include "platform/lua/Environment.h"
#include "Samples.h"
#include "support/LogGuard.h"

#include <qqml.h>

#include <gmock/gmock.h>

#include <thread>

namespace sample {
SCRIPT_CLASS(Chest)
SCRIPT_CLASS(Key)
} // namespace sample

namespace {

using namespace sample;
using platform::lua::Environment;
using testing::HasSubstr;

class Lua : public testing::Test {
protected:
    // The members are built before this body runs, so the environment exists by the time the
    // script is run, and Instance has to be set first because the script fetches it.
    Lua() {
        qmlRegisterAnonymousType<Key>("Sample", 1);
        Chest::Instance = &chest;
        run("Chest = game.class('sample::Chest'); chest = Chest.instance()");
    }

    void run(const QByteArray& script) { lua->run(script); }

    std::string errorOf(const QByteArray& script) {
        try {
            run(script);
            return "no error";
        } catch (const base::Error& error) {
            return error.what();
        }
    }

    // Declared before the environment, so it is destroyed after it and scripts released at the end
    // still find a living chest.
    Chest chest;
    std::unique_ptr<Environment> lua = std::make_unique<Environment>();
};

TEST_F(Lua, ReplacesAndRestoresMethods) {
    // The patch replaces the body entirely, which is why opened stays 0 below. Patching with nil
    // brings the built-in body back, so price(4) is 40 again.
    run(R"(game.patch("sample::Chest::open", function(self, times) self.label = "开" .. times end)
           game.patch("sample::Chest::price", function(count) return count + 1 end))");
    chest.open(3);
    EXPECT_EQ(chest.label, "开3");
    EXPECT_EQ(chest.opened, 0);
    EXPECT_EQ(Chest::price(4), 5);

    run("game.patch('sample::Chest::price', nil)");
    EXPECT_EQ(Chest::price(4), 40);
}

TEST_F(Lua, APatchCanLiftItselfToRunTheBuiltInBody) {
    // While the patch is installed, Chest.price would lead back into it, so it removes itself,
    // calls the built-in body and installs itself again. For 4 that gives 40 // 2 = 20. The second
    // call, 60 // 2 = 30, shows that the patch is back in place.
    run(R"(local function discounted(count)
               game.patch("sample::Chest::price", nil)
               local full = Chest.price(count)
               game.patch("sample::Chest::price", discounted)
               return full // 2
           end
           game.patch("sample::Chest::price", discounted))");
    EXPECT_EQ(Chest::price(4), 20);
    EXPECT_EQ(Chest::price(6), 30);
}

TEST_F(Lua, AnErrorInAPatchEndsThatCallOnly) {
    // A count of 1 raises an error on the chunk's second line, hence chunk:2 in the message. A
    // count of 2 returns a table that cannot become an int. Both calls yield 0, and the patch
    // stays installed for the third.
    run(R"(game.patch("sample::Chest::price", function(count)
               if count == 1 then error("too cheap") end
               if count == 2 then return {} end
               return 7
           end))");
    test::expectError("patch of sample::Chest::price: chunk:2: too cheap");
    test::expectError("cannot use QVariantList as int");
    EXPECT_EQ(Chest::price(1), 0);
    EXPECT_EQ(Chest::price(2), 0);
    EXPECT_EQ(Chest::price(3), 7);
}

TEST_F(Lua, APatchThatCallsItselfForEverIsAnErrorNotACrash) {
    // The method calls its own patch without end, so the recursion has to be stopped and logged
    // before the native stack runs out.
    run("game.patch('sample::Chest::open', function(self) self:open() end)");
    test::expectError("patch of sample::Chest::open");
    chest.open();
}

TEST_F(Lua, ReadsAndWritesFieldsAndCallsMethods) {
    // open() uses the C++ default of 1. In Lua 4 / 2 is the float 2.0, which is accepted as an int
    // because it is whole, so opened becomes 3. The last line calls a C++ method from inside a
    // coroutine.
    run(R"(assert(chest.grade == 1 and chest.capacity == 12)
           chest.grade = 0
           chest:open()
           chest:open(4 / 2)
           assert(math.type(chest.opened) == "integer")
           assert(chest:describe(1) == "number" and chest:describe("1") == "text")
           assert(chest:describe({num = 1}) == "stack")
           assert(coroutine.wrap(function() coroutine.yield(Chest.price(2)) end)() == 20))");
    EXPECT_EQ(chest.grade, Chest::Grade::Wood);
    EXPECT_EQ(chest.opened, 3);
}

TEST_F(Lua, ReachesStaticFieldsThroughTheClass) {
    // Instance is a static field and current a property with a static getter, and both give the
    // same object. Writing nil empties the reference, which then reads as nil.
    run("assert(Chest.Instance == chest and Chest.current == chest); Chest.Instance = nil");
    EXPECT_FALSE(Chest::Instance);
    run("assert(Chest.instance() == nil)");
}

TEST_F(Lua, RecordsAndListsAreCopies) {
    chest.stacks = {{5, {7, 8}}};
    // The globals stacks and first are kept for the second chunk. Changing num in the script's
    // copy to 6 leaves the chest's own record at 5.
    run(R"(stacks = chest.stacks
           first = chest:firstStack()
           assert(#stacks == 1 and stacks[1].marks[2] == 8 and stacks[1]:doubled() == 10 and stacks[1] == first)
           stacks[1].num = 6)");
    EXPECT_EQ(chest.stacks[0].num, 5);

    chest.stacks = {};
    // A table stands for a record, and fields it leaves out keep their defaults: {marks = {9}}
    // gets num 1. The first entry has num 6 from the change to the copy above.
    run(R"(assert(chest:firstStack() == nil)
           chest.stacks = {stacks[1], first, {marks = {9}}, {}})");
    EXPECT_EQ(chest.stacks, (std::vector<Stack>{{6, {7, 8}}, {5, {7, 8}}, {1, {9}}, {}}));
}

TEST_F(Lua, EveryKindOfReferenceIsTheObjectItself) {
    chest.shared = std::make_shared<Key>();
    // rawequal bypasses any comparison method, so it proves that the pointer, the reference and
    // the list hand back the very same Lua value, not a second wrapper for the same object.
    run(R"(assert(chest.pointer == nil and chest.reference == nil and #chest.keys == 0)
           local key = chest.shared
           key.teeth = 5
           chest.pointer, chest.reference, chest.keys = key, key, {key, key}
           assert(rawequal(chest.pointer, key) and rawequal(chest.reference, key) and rawequal(chest.keys[2], key))
           assert(chest:teethOf(key) == 5))");
    EXPECT_EQ(chest.pointer, chest.shared.get());
    EXPECT_EQ(chest.reference.get(), chest.shared.get());
    EXPECT_EQ(chest.keyList, QList<Key*>(2, chest.pointer));
}

TEST_F(Lua, ADestroyedObjectIsAnError) {
    chest.shared = std::make_shared<Key>();
    run("key = chest.shared");
    // The script's global key does not keep the object alive. This drops the last owner, and each
    // use must then raise an error instead of touching freed memory.
    chest.shared.reset();
    for (const char* use : {"return key.teeth", "key.teeth = 1", "chest:teethOf(key)", "chest.keys = {key}"})
        EXPECT_THAT(errorOf(use), HasSubstr("the object has been destroyed")) << use;
}

TEST_F(Lua, WhatIsLentToAPatchIsDeadAfterTheCall) {
    // The global kept outlives the call although the ledger was only lent for it. During the call
    // the script may pass the ledger on to another method, which adds " twice". The raw string
    // leaves the escapes to Lua, so a zero byte crosses as data.
    run(R"(game.patch("sample::Chest::audit", function(self, ledger)
               kept = ledger
               ledger:note("\xff\0")
               ledger:note("账")
               self:auditAgain(ledger)
           end))");
    Ledger ledger;
    chest.audit(ledger);
    EXPECT_EQ(ledger.entries, QByteArray("\xff\0", 2) + "账 twice");
    for (const char* use : {"return kept.entries", "kept:note('x')", "chest:auditAgain(kept)"})
        EXPECT_THAT(errorOf(use), HasSubstr("a call that has ended")) << use;
}

TEST_F(Lua, FunctionsCrossInBothDirections) {
    // The C++ filter arrives as a Lua function and a Lua table goes back as a list of records. The
    // filter that accepts num 5 yields one record, the one that refuses yields none.
    run(R"(game.patch("sample::Chest::select", function(self, filter)
               return filter({num = 5}) and {{num = 5}} or {}
           end)
           local function sum(a, b) return a + b end
           chest:listen(sum)
           chest:listen(sum)
           assert(chest:firstListener() == sum))");
    // The local sum is out of scope once its chunk has ended, so from here on the chest's
    // listeners alone keep it alive.
    run("collectgarbage()");
    EXPECT_EQ(chest.select([](const Stack& stack) { return stack.num == 5; }).size(), 1u);
    EXPECT_EQ(chest.select([](const Stack&) { return false; }).size(), 0u);
    EXPECT_EQ(chest.listeners[0].call({2, 3}), 5);
    EXPECT_EQ(chest.listeners[0].target, chest.listeners[1].target);
    // A script function may be called only on its own thread. Elsewhere the call throws.
    std::jthread([&] { EXPECT_THROW(chest.listeners[0].call({2, 3}), base::Error); }).join();
}

TEST_F(Lua, AFunctionThatTheGameDropsIsCollected) {
    // The closure captures a table whose finaliser sets isCollected, which shows when the closure
    // itself has gone. It must survive while the chest holds it and go once the listeners are
    // cleared.
    run(R"(local captured = setmetatable({}, {__gc = function() isCollected = true end})
           chest:listen(function() return captured end))");
    run("chest:listen(print); collectgarbage(); assert(not isCollected)");
    chest.listeners.clear();
    run("chest:listen(print); collectgarbage(); assert(isCollected)");
}

TEST_F(Lua, MistakesAreErrorsThatNameTheirCause) {
    // The scripts share one environment and one chest. chest.open(1) passes 1 where the object
    // belongs, unlike chest:open(1). The table that contains itself would be converted without end
    // but for a limit on depth, and error({}) throws a value that is not text.
    const std::pair<const char*, const char*> cases[] = {
        {"game.patch('sample::Chest::close', print)", "chunk:1: there is no patch slot \"sample::Chest::close\""},
        {"game.patch('sample::Chest::open', 5)", "cannot use"},
        {"game.class('sample::Barrel')", "there is no class \"sample::Barrel\""},
        {"return chest.lid", "sample::Chest has no member \"lid\""},
        {"chest.lid = 1", "has no member \"lid\""},
        {"chest.capacity = 1", "capacity cannot be written"},
        {"chest.open(1)", "open needs its object"},
        {"chest.open(Chest)", "open is not static"},
        {"Chest.open(1)", "open is not static"},
        {"return Chest.label", "label is not static"},
        {"chest:open(1, 2)", "arguments, not 2"},
        {"chest:open(1.5)", "cannot use double as int"},
        {"chest:open(coroutine.create(print))", "cannot hand a thread"},
        {"chest:teethOf(chest)", "as base::Ref<sample::Key>"},
        {"chest:teethOf(nil)", "there is no sample::Key"},
        {"chest:auditAgain(chest)", "as sample::Ledger&"},
        {"chest.pointer = chest", "as sample::Key*"},
        {"chest.keys = {chest}", "this list of objects"},
        {"chest.stacks = {{size = 1}}", "has no field \"size\""},
        {"chest.stacks = {[2] = {}}", "neither a list nor a record"},
        {"local loop = {}; loop[1] = loop; chest.stacks = loop", "nested too deeply"},
        {"error({})", "table"},
        {"this is not Lua", "chunk:1:"},
    };
    for (const auto& [script, cause] : cases)
        EXPECT_THAT(errorOf(script), HasSubstr(cause)) << script;
    // These are ordinary Lua errors, so a script can catch them with pcall.
    run("assert(not pcall(chest.teethOf, chest, nil))");
}

TEST_F(Lua, RequireAsksTheResolverOnceAndNobodyElse) {
    // Without a resolver the module is not found. That failure is not remembered, as the same name
    // loads once a resolver is set.
    EXPECT_THAT(errorOf("require 'util'"), HasSubstr("module 'util' not found"));
    lua->setResolver([](const QString& name) -> std::optional<QByteArray> {
        if (name != "util")
            return std::nullopt;
        return "runs = (runs or 0) + 1; return {answer = 42}";
    });
    // The module counts its own runs, so runs == 1 shows that the later calls got the stored
    // result.
    run("assert(require('util').answer == 42 and require('util') == require('util') and runs == 1)");
    EXPECT_THAT(errorOf("require 'io'"), HasSubstr("module 'io' not found"));
}

TEST_F(Lua, OnlyTextChunksLoad) {
    QByteArray bytecode;
    lua->addFunction("keep", [&](const QByteArray& bytes) { bytecode = bytes; });
    lua->setResolver([&](const QString&) { return bytecode; });
    run("dumped = string.dump(function() end); game.keep(dumped); assert(load('return 1')() == 1)");
    // The same bytecode is tried as a chunk, through load with binary mode, and as a module from
    // the resolver, which reads the variable when it is called.
    for (const QByteArray& script : QByteArrayList{bytecode, "assert(load(dumped, 'x', 'b'))", "require 'x'"})
        EXPECT_THAT(errorOf(script), HasSubstr("attempt to load a binary chunk"));
    run("assert(not (dofile or loadfile or io or debug or os.execute or package.loadlib))");
}

TEST_F(Lua, PrintGoesToTheLog) {
    run("print('found', chest, nil, 2)");
    EXPECT_TRUE(test::wasLogged("found\tsample::Chest\tnil\t2"));
}

TEST_F(Lua, ReleasingRestoresMethodsAndDisarmsFunctions) {
    // The finaliser runs while the environment closes and tries to install a patch at that late
    // moment. The built-in price must be back afterwards all the same.
    run(R"(game.patch("sample::Chest::price", function() return 1 end)
           chest:listen(function() chest:open() end)
           lastWords = setmetatable({}, {__gc = function() game.patch("sample::Chest::price", print) end}))");
    lua.reset();
    EXPECT_EQ(Chest::price(2), 20);
    // A function that outlives its environment does nothing and returns an empty value, so opened
    // stays 0.
    EXPECT_EQ(chest.listeners[0].call({}), QVariant());
    EXPECT_FALSE(chest.listeners[0].target);
    EXPECT_EQ(chest.opened, 0);
}

TEST_F(Lua, AScriptMayCauseItsOwnRelease) {
    // The patch destroys the environment that is running it, yet it must finish: its own patch is
    // gone, so Chest.price(2) is the built-in 20, and adding 1 gives 21. The next call finds no
    // patch and returns 20.
    lua->addFunction("quit", [&] { lua.reset(); });
    run("game.patch('sample::Chest::price', function(count) game.quit(); return Chest.price(count) + 1 end)");
    EXPECT_EQ(Chest::price(2), 21);
    EXPECT_EQ(Chest::price(2), 20);
}

} // namespace

#include "moc_Samples.cpp"
