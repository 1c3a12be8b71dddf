/*
 * Replaces method bodies at run time and calls methods by name, using a small sample class for
 * both. The macro at the top of a patchable method hands the call to an installed patch, and the
 * rest of the body runs only when there is none. Patches stay installed until removed, so the
 * fixture clears them after each test.
 */
#include "base/Patch.h"
#include "base/Reflection.h"
#include "support/LogGuard.h"

#include <thread>

namespace sample {

struct Stack {
    Q_GADGET
    SCRIPT_FIELD(int, num, 1)
    SCRIPT_FIELD(std::vector<int>, marks)
};

class Chest : public QObject {
    Q_OBJECT

public:
    using Filter = std::function<bool(const Stack&)>;

    // Patching does not need Q_INVOKABLE: this method is left out of the reflection data and can
    // still be replaced by name.
    void open(int keys) {
        PATCHABLE(keys);
        opened += keys;
    }
    Q_INVOKABLE std::vector<sample::Stack> contents(const Filter& filter) const {
        PATCHABLE_R(std::vector<Stack>, filter);
        // Calling an empty std::function throws, so it is tested first. No filter gives one stack;
        // otherwise the filter judges a default stack and the result has one or none.
        return std::vector<Stack>(!filter || filter({}) ? 1 : 0);
    }
    Q_INVOKABLE static int price(int grade) {
        PATCHABLE_STATIC_R(int, grade);
        return grade * 10;
    }
    // An empty list throws at at(0), so callers must pass at least one stack.
    Q_INVOKABLE int count(const std::vector<sample::Stack>& stacks) const {
        return std::ssize(stacks) + stacks.at(0).num;
    }

    int opened = 0;
};
SCRIPT_CLASS(Chest)

} // namespace sample

namespace {

using sample::Chest;

class Patch : public testing::Test {
    void TearDown() override { base::patch::removeAll(); }
};

TEST_F(Patch, ReplacesAMethodThatWasNeverCalledAndRestoresIt) {
    Chest chest;
    QVariantList received;
    // The patch returns a list, which a void method has no use for.
    base::patch::install("sample::Chest::open", [&](const QVariantList& values) { return received = values; });
    chest.open(3);
    // For an instance method the object itself comes first and the arguments follow; a static
    // method passes its arguments alone.
    EXPECT_EQ(received, (QVariantList{QVariant::fromValue<QObject*>(&chest), 3}));
    EXPECT_EQ(chest.opened, 0);

    // Installing an empty function takes the patch away again.
    base::patch::install("sample::Chest::open", {});
    chest.open(3);
    EXPECT_EQ(chest.opened, 3);
    EXPECT_THROW(base::patch::install("sample::Chest::close", {}), base::Error);
}

TEST_F(Patch, CarriesRecordsListsAndFunctions) {
    base::patch::install("sample::Chest::contents", [](const QVariantList& values) {
        const QVariantMap stack{{"num", 5}, {"marks", QVariantList{1, 2}}};
        // The filter sits at index 1, behind the object. The map is turned into a Stack for the
        // C++ filter, whose num of 5 lets it through.
        return values[1].value<base::Callable>().call({stack}).toBool() ? QVariantList{stack} : QVariantList{};
    });
    const auto stacks = Chest().contents([](const sample::Stack& stack) { return stack.num == 5; });
    ASSERT_EQ(stacks.size(), 1u);
    EXPECT_EQ(stacks[0].marks, (std::vector{1, 2}));
}

TEST_F(Patch, AnErrorEndsThatCallOnly) {
    base::patch::install("sample::Chest::price", [](const QVariantList& values) {
        // Text cannot become an int, so grade 1 logs an error and returns 0, while grade 2 still
        // gets 7 from the same patch.
        return values[0] == 1 ? QVariant("no number") : QVariant(7);
    });
    test::expectError("patch of sample::Chest::price");
    EXPECT_EQ(Chest::price(1), 0);
    EXPECT_EQ(Chest::price(2), 7);
}

TEST_F(Patch, OtherThreadsRunTheBuiltInBody) {
    base::patch::install("sample::Chest::price", [](const QVariantList&) { return 7; });
    // The built-in body gives 2 * 10 = 20; the patch would have given 7.
    std::jthread([] { EXPECT_EQ(Chest::price(2), 20); }).join();
}

TEST(Reflection, CallsMethodsByNameAndChecksTheArguments) {
    const QMetaObject& type = *base::findClass("sample::Chest");
    const QMetaMethod price = base::findMethods(type, "price").at(0);
    EXPECT_EQ(base::invoke(nullptr, price, {4}), 40);
    EXPECT_THROW(base::invoke(nullptr, price, {}), base::Error);

    Chest chest;
    const QMetaMethod count = base::findMethods(type, "count").at(0);
    // One stack plus its num of 5 makes 6. A map with a key that Stack lacks is refused, not
    // ignored.
    EXPECT_EQ(base::invoke(&chest, count, {QVariant(QVariantList{QVariantMap{{"num", 5}}})}), 6);
    EXPECT_THROW(base::invoke(&chest, count, {QVariant(QVariantList{QVariantMap{{"size", 5}}})}), base::Error);

    const QMetaMethod contents = base::findMethods(type, "contents").at(0);
    const base::Callable refuse{[](const QVariantList&) { return false; }};
    EXPECT_EQ(base::invoke(&chest, contents, {QVariant::fromValue(refuse)}).value<QVariantList>().size(), 0);
    // A null value arrives as an empty filter, so the single stack is kept.
    EXPECT_EQ(base::invoke(&chest, contents, {QVariant()}).value<QVariantList>().size(), 1);
}

} // namespace

#include "PatchTest.moc"
