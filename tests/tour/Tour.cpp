/*
 * Takes the pictures and keeps a tally of which panels and popups they have shown. Each picture
 * updates the tally from the live scene, and after the last test an environment fails the run for
 * whatever stayed unseen.
 */
#include "tour/Tour.h"

#include "shell/rw/UIControle.h"

#include <QDir>

#include <iostream>

namespace test {
namespace {

/// Whether each panel and popup met so far has been in a picture.
std::map<QString, bool> isSeen;

/// A popup is known by the close button of its frame.
void noteSights() {
    const auto navigation = engine::find<RW::UIControle>();
    for (const auto& panel : navigation->uiItems)
        isSeen["the panel " + panel->object().name()] |= panel->object().isVisible();
    // `operator[]` starts a new entry at false and `|=` only ever raises it, so a popup met hidden
    // counts as missing until a later picture shows it.
    for (const auto& object : engine::stage().root().allInChildren<engine::SceneObject>()) {
        if (object->property("closeButton").isValid()) {
            // QML adds a suffix to generated class names: Frame_QMLTYPE_12 becomes Frame.
            const QString type = QString(object->metaObject()->className()).section("_QML", 0, 0);
            isSeen[base::format("the popup {0} in {1}", type, object->path())] |= object->isVisible();
        }
    }
}

class Completeness : public testing::Environment {
    void TearDown() override {
        const auto& run = *testing::UnitTest::GetInstance();
        // A filtered run skips legs, so what it has not seen proves nothing.
        if (run.test_to_run_count() < run.total_test_count())
            return;
        for (const auto& [sight, wasSeen] : isSeen)
            EXPECT_TRUE(wasSeen) << "no picture shows " << sight.toStdString();
    }
};

// Registered during static initialization, before the tests run; GoogleTest owns and deletes the
// object.
[[maybe_unused]] const auto* const completeness = testing::AddGlobalTestEnvironment(new Completeness);

} // namespace

void Tour::picture(const QString& name) {
    const QDir folder(QCoreApplication::arguments().value(1));
    ASSERT_EQ(QCoreApplication::arguments().size(), 2) << "usage: corvenna-tour OUTDIR [--gtest_filter=Tour.Mail]";
    ASSERT_TRUE(folder.mkpath("."));
    render();
    ASSERT_TRUE(engine::stage().window().grabWindow().save(folder.filePath(name + ".png"), nullptr, 80));
    if (!name.startsWith(u"new-")) // those panels are not reached by taps
        noteSights();
    for (const auto& text : engine::stage().root().allInChildren<engine::Text>()) {
        if (text->isVisible() && text->isElided())
            std::cout << qUtf8Printable(base::format("{0}: elided: {1}\n", name, text->text().left(40)));
    }
}

} // namespace test
