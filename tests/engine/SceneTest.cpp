/*
 * Runs small QML scenes on a stage and checks when components start, what lookups find, how time
 * is counted, and how loads and clicks behave when something goes wrong. load() builds a scene,
 * frames() moves it on, and Probe components write what happens to them into Probe::notes. Those
 * notes are shared by all probes, so tests empty them after a load before looking at later events.
 */
#include "engine/StageFixture.h"

namespace test {
namespace {

using Scene = StageFixture;
using testing::ElementsAre;

// Counts before it waits, so the first step is taken as soon as the task starts. It never returns
// by itself and ends with its owner; the counter must live that long.
engine::Task count(int* steps) {
    while (true) {
        ++*steps;
        co_await engine::seconds(0.5);
    }
}

TEST_F(Scene, ComponentsStartOnceChildrenFirstAndOnlyWhenActive) {
    load(R"(Probe {}
        SceneObject { name: "a"; Probe {} Item { SceneObject { name: "inner"; Probe {} } } }
        SceneObject { name: "hidden"; active: false; Probe {} }
        SceneObject { name: "popup"; active: false; startsWithScene: true; Probe {} })");
    // Taking the notes out leaves the list empty for the second half. popup starts because of
    // startsWithScene although it is inactive; hidden does not.
    EXPECT_THAT(std::exchange(Probe::notes, {}),
                ElementsAre("inner starts", "a starts", "popup starts", "scene starts"));
    EXPECT_FALSE(named("popup")->isActive());

    // Made active twice but expected to start once.
    for (const bool isActive : {true, false, true})
        named("hidden")->setActive(isActive);
    named("popup")->show();
    EXPECT_THAT(Probe::notes, ElementsAre("hidden starts"));
    EXPECT_TRUE(named("popup")->isVisible());

    named("a")->hide();
    // Hiding a parent leaves the child's own flag as it was; only the state in the hierarchy
    // changes.
    EXPECT_TRUE(named("inner")->isActive());
    EXPECT_FALSE(named("inner")->isActiveInHierarchy());
}

TEST_F(Scene, LookupsSeeHiddenObjectsAndSkipUnnamedOnes) {
    load(R"(SceneObject { active: false
                ColumnLayout { SceneObject { name: "a"; Probe {} Card { Label { name: "b" } } } } }
            SceneObject { name: "c"; Probe {} })");
    // Layouts, cards and the unnamed object add nothing to the path, and being inactive does not
    // keep an object from being found.
    EXPECT_EQ(stage.scene()->child("a/b")->path(), "scene/a/b");
    EXPECT_EQ(stage.scene()->childObjects().size(), 2u);
    EXPECT_EQ(named("b")->inParents<Probe>(), named<Probe>("a"));
    EXPECT_EQ(engine::find<Probe>(), named<Probe>("a"));

    named("a")->destroy();
    EXPECT_EQ(engine::find<Probe>(), named<Probe>("c"));
    // A search without a result gives a handle that throws when used, not at the search.
    EXPECT_THROW(engine::find<Needy>()->object(), base::Error);
}

TEST_F(Scene, FramesStepsAndTasksFollowTheClockAndDieWithTheirObject) {
    load(R"(SceneObject { name: "a"; Probe {} })");
    const auto probe = named<Probe>("a");
    int taskSteps = 0;
    const engine::Task task = probe->startTask(count(&taskSteps));
    EXPECT_EQ(taskSteps, 1);
    frames(60);
    // Sixty frames make one second: 50 fixed steps, and two more task steps at 0.5 and 1.0 after
    // the first.
    EXPECT_EQ(std::tuple(probe->frames, probe->steps, taskSteps), std::tuple(60, 50, 3));

    // Disabling the component stops its frames but not its task, which takes its fourth step
    // within the next half second.
    probe->setEnabled(false);
    named("a")->setInView(false);
    frames(30);
    EXPECT_EQ(std::tuple(probe->frames, taskSteps), std::tuple(60, 4));

    // Hiding ends the task for good, and showing the object again does not bring it back.
    named("a")->hide();
    named("a")->show();
    frames(60);
    EXPECT_FALSE(task.isRunning());
    EXPECT_EQ(taskSteps, 4);
}

TEST_F(Scene, AnAsynchronousLoadWaitsForLeaveAndSparesWhatIsKept) {
    load(R"(Probe {} SceneObject { name: "driver"; Probe {} })");
    stage.keep(*named("driver"));
    Probe::notes.clear();
    const auto loading = stage.loadSceneAsync(1);
    loading->allowSceneActivation = false;
    while (loading->progress() < engine::SceneLoad::builtProgress)
        frames();
    // The next scene is built but held back, so the old one has not ended and the new one has not
    // started.
    frames(5);
    EXPECT_THAT(Probe::notes, ElementsAre());

    loading->allowSceneActivation = true;
    frames();
    // driver has a probe too, but as it is kept it neither ends nor starts again.
    EXPECT_THAT(Probe::notes, ElementsAre("scene ends", "scene starts"));
    EXPECT_TRUE(named("driver")->isActiveInHierarchy());
}

TEST_F(Scene, FaultyWiringIsReportedAtTheLoadWithItsLine) {
    write(1, "\nNeedy {}");
    expectError("0.qml:3");
    write(0, R"(Probe { id: probe } PlainButton { actions: Call { target: probe; method: "mistyped" } })");
    stage.loadScene(0);
    const auto before = stage.scene();
    EXPECT_THAT([&] { stage.loadScene(1); }, testing::ThrowsMessage<base::Error>(testing::HasSubstr("1.qml:4")));
    // A load that fails leaves the running scene in place.
    EXPECT_EQ(stage.scene(), before);
}

TEST_F(Scene, HandlersMayThrowRebindOrDestroyTheirOwnButton) {
    load(R"(Probe { id: probe }
        PlainButton { name: "ok"; actions: Call { target: probe; method: "note"; argument: "wired" } })");
    const auto ok = named<engine::Button>("ok");
    Probe::notes.clear();
    expectError("on purpose");
    // The error is reported and the handlers after this one still run.
    ok->onClick.add([] { throw base::Error("on purpose"); });
    // Replaces the very list that it is being called from, then still uses its captured text, so a
    // running handler has to outlive its removal. The action wired in QML is kept, as the second
    // click notes it again.
    ok->onClick.add([ok, survivor = QString("rebinds")] {
        ok->onClick.set([ok] {
            // The button can still be used for the rest of the handler; the handle becomes empty
            // by the time the next frame is over.
            ok->destroy();
            Probe::notes.append(ok->name());
        });
        Probe::notes.append(survivor);
    });
    clickOn(*ok);
    clickOn(*ok);
    frames();
    EXPECT_THAT(Probe::notes, ElementsAre("scene wired", "rebinds", "scene wired", "ok"));
    EXPECT_FALSE(ok);
}

} // namespace
} // namespace test
