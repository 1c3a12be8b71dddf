/*
 * Checks the markup parser on its own, then drives labels, icons, toggles, sliders, text fields,
 * dropdowns and lists in small QML scenes. A test loads a scene, fetches its widgets by object
 * name and acts through setters or through mouse and key events sent to the window. Results are
 * read from widget state, from grabbed pixels or from a local log that the listeners append to.
 * Listeners are added after the load, so what a scene sets while loading is not logged.
 */
#include "engine/StageFixture.h"
#include "engine/widgets/Markup.h"
#include "ui/Sprites.h"

#include <QDirIterator>
#include <QTest>

namespace test {
namespace {

using Widgets = StageFixture;
using testing::ElementsAre;

TEST(Markup, KnowsTwoTagsAndTakesEverythingElseLiterally) {
    // A colour given by name stays in the text as it stands, while the closing tag after it is
    // dropped.
    const engine::Markup text("a <color=#ff0000>b<size=16>c</size></color>\n<img src=x>&amp;<color=red></color>");
    EXPECT_EQ(text.plain, "a bc\n<img src=x>&amp;<color=red>");
    using Span = engine::Markup::Span;
    // A span is start, length, colour and size. The b at 2 has size 0, as none is set; the c at 3
    // keeps the outer red and adds its own 16.
    EXPECT_THAT(text.spans, ElementsAre(Span{2, 1, Qt::red, 0}, Span{3, 1, Qt::red, 16}));
}

TEST_F(Widgets, TextIsDrawnInItsColoursAndElidedOnlyWhenShrinkingFails) {
    load(R"(Label { name: "text"; width: 100; height: 40; text: "<color=#ff0000>■■■■■</color>" })");
    const auto text = named<engine::Text>("text");
    const QImage picture = stage.window().grabWindow();
    // Row 20 is the middle of the 40-pixel label. The full width is searched, since the glyph
    // positions depend on the font.
    EXPECT_TRUE(
        std::ranges::any_of(std::views::iota(0, 100), [&](int x) { return picture.pixel(x, 20) == 0xffff0000; }));
    text->setText("运筹帷幄中");
    render();
    EXPECT_FALSE(text->isElided());
    // Five characters fit into 100 pixels, shrunk if need be; these thirteen do not, so the text
    // is cut.
    text->setText("运筹帷幄之中，决胜千里之外");
    render();
    EXPECT_TRUE(text->isElided());
}

TEST_F(Widgets, EveryPictureCanBeDrawnAndAMistypedOneIsAnError) {
    const QDir sprites(":/qt/qml/Corvenna/Ui/sprites");
    for (QDirIterator files(sprites.path(), QDir::Files, QDirIterator::Subdirectories); files.hasNext();) {
        // A sprite's name is its path below the folder without the last four characters, the dot
        // and extension.
        const QImage picture = ui::drawSprite(sprites.relativeFilePath(files.next()).chopped(4), {48, 48});
        QImage blank = picture;
        blank.fill(Qt::transparent);
        EXPECT_NE(picture, blank) << qPrintable(files.filePath());
    }
    expectError("no sprite \"troop/gun\"");
    load(R"(Icon { sprite: "troop/gun" })");
}

TEST_F(Widgets, TogglesAndSlidersFireOnRealChangesOnly) {
    load(R"(CheckToggle { name: "toggle" } NumberSlider { name: "slider"; y: 100 })");
    const auto toggle = named<engine::Toggle>("toggle");
    const auto slider = named<engine::Slider>("slider");
    std::vector<float> changes;
    toggle->onValueChanged.add([&] { changes.push_back(toggle->isOn()); });
    slider->onValueChanged.add([&] { changes.push_back(slider->value()); });

    toggle->setOn(false);
    toggle->setOn(true);
    clickOn(*toggle);
    toggle->setInteractable(false);
    clickOn(*toggle);
    slider->setValue(NAN);
    slider->setValue(7);
    clickOn(*slider);
    // The toggle starts off, so setOn(false) logs nothing; then come on, the click to off, and
    // silence once disabled. The slider ignores NAN, clamps 7 to 1 and takes 0.5 from a click at
    // its centre.
    EXPECT_THAT(changes, ElementsAre(1, 0, 1, 0.5));
}

TEST_F(Widgets, AFormTakesKeysAndTellsEditsFromWrites) {
    load(R"(TextField { name: "first"; takesFocus: true }
        TextField { name: "second"; y: 60; integerOnly: true; submit: ok }
        PlainButton { id: ok; name: "ok"; y: 120 })");
    const auto first = named<engine::InputField>("first");
    const auto second = named<engine::InputField>("second");
    QStringList events;
    first->onValueChanged.add([&] { events << "changed"; });
    first->onEdited.add([&] { events << "edited"; });
    named<engine::Button>("ok")->onClick.add([&] { events << "sent"; });

    first->setText("刘");
    // B reaches the first field and logs a change and an edit, where setText() logged only a
    // change. After Tab the integer field refuses X, and Return clicks the button named by
    // `submit`.
    for (const Qt::Key key : {Qt::Key_B, Qt::Key_Tab, Qt::Key_1, Qt::Key_X, Qt::Key_2, Qt::Key_Return})
        QTest::keyClick(&stage.window(), key);
    EXPECT_EQ(first->text(), "刘b");
    EXPECT_EQ(second->text(), "12");
    EXPECT_THAT(events, ElementsAre("changed", "changed", "edited", "sent"));
}

TEST_F(Widgets, ADropdownOpensItsOptionsAndClosesOnAChoice) {
    load(R"(Choice { name: "choice"; options: ["甲", "乙", "丙"] })");
    const auto choice = named<engine::Dropdown>("choice");
    clickOn(*choice);
    render();
    // The middle one of the three open options lies at the centre of the stage.
    clickOn(stage.root());
    EXPECT_EQ(choice->text(), "乙");
    EXPECT_FALSE(choice->isSelected());
}

TEST_F(Widgets, AListHoldsOnlyTheCellsInSight) {
    load(R"(RecyclingList { name: "list"; width: 300; height: 400; columns: 2
        cell: SceneObject { implicitHeight: 92; Probe {} } })");
    const auto list = named<engine::ScrollList>("list");
    const auto cellsAfterScrollingThrough = [&](int count) {
        list->refill(count);
        for (const float value : {0.0f, 0.337f, 0.5f, 1.0f})
            list->setScrollValue(value);
        EXPECT_EQ(list->cellAt(count - 1)->name(), QString::number(count - 1));
        return list->cellCount();
    };
    const int forHundred = cellsAfterScrollingThrough(100);
    EXPECT_EQ(cellsAfterScrollingThrough(10'000), forHundred);

    list->setInView(false);
    list->refill(3);
    // Cell 2 opens the second row of two columns: 92 of height plus a gap of 8 puts it at 100.
    EXPECT_EQ(list->cellAt(2)->position(), QPointF(0, 100));
    EXPECT_EQ(std::ranges::count_if(list->childObjects(), [](const auto& cell) { return cell->isActive(); }), 3);
}

TEST_F(Widgets, AListFollowsADragThatBeginsOnAButton) {
    load(R"(RecyclingList { name: "list"; width: 300; height: 400; cell: PlainButton { Probe {} } })");
    const auto list = named<engine::ScrollList>("list");
    list->refill(100);
    render();
    for (const auto& button : list->allInChildren<engine::Button>())
        button->onClick.add([] { ADD_FAILURE() << "a drag is no click"; });
    QTest::mousePress(&stage.window(), Qt::LeftButton, {}, {100, 350});
    for (int y = 330; y > 100; y -= 20)
        QTest::mouseMove(&stage.window(), {100, y});
    QTest::mouseRelease(&stage.window(), Qt::LeftButton, {}, {100, 110});
    // The pointer travels 240 pixels; asking for only 100 leaves room for the distance before a
    // drag is recognised.
    EXPECT_GT(list->offset(), 100);
    EXPECT_FALSE(list->cellAt(0));
}

} // namespace
} // namespace test
