#pragma once

#include "base/Clock.h"
#include "engine/Engine.h"
#include "support/LogGuard.h"

#include <QTemporaryDir>

#include <gmock/gmock.h>

namespace test {

/// Notes each of its hooks in `Probe::notes`, and as a cell shows its index in its object's name.
class Probe : public engine::Component {
    Q_OBJECT
    SCENE_OPTIONAL_REF(engine::Text, label)

public:
    static inline QStringList notes;
    int frames = 0;
    int steps = 0;

public Q_SLOTS:
    void note(const QString& what) { notes.append(object().name() + u' ' + what); }
    void ScrollCellIndex(int index) { object().setName(QString::number(index)); }

private:
    void start() override { note("starts"); }
    void update() override { ++frames; }
    void fixedUpdate() override { ++steps; }
    void onDestroy() override { note("ends"); }
};

class Needy : public engine::Component {
    Q_OBJECT
    SCENE_REF(engine::Button, ok_btn)
};

/// A stage on a stepped clock, whose scenes a test writes itself.
class StageFixture : public testing::Test {
protected:
    StageFixture();

    /// Writes scene 0 or 1. Each can be loaded only with the first text written for it.
    void write(int buildIndex, const QByteArray& scene);
    void load(const QByteArray& scene);
    void frames(int count = 1);
    void render();
    void clickOn(const QQuickItem& item);

    template <class T = engine::SceneObject>
    base::Ref<T> named(const QString& name) {
        return engine::findObject(name)->get<T>();
    }

    base::clock::Manual clock;
    QTemporaryDir folder;
    engine::Stage stage;
};

} // namespace test
