/*
 * Loads small scenes written as inline QML, steps the stage frame by frame and compares the
 * widgets' state with fixed expectations. Objects are found by type or by name, and frames() is
 * what lets time-driven behaviour run, so a change made by hand is looked at after at least one
 * frame wherever a widget reacts to it in its update. Some tests load a scene again for each case,
 * which gives every case new objects.
 */
#include "shell/rw/SmallScene.h"
#include "shell/startup/Loadshow.h"
#include "shell/widgets/GameFont.h"
#include "shell/widgets/OnFirstGame.h"
#include "shell/widgets/ProessBar.h"
#include "shell/widgets/UIAnamtion.h"

namespace test {
namespace {

class FrameworkWidgets : public SmallScene {
protected:
    void frames(int count = 1) {
        for (int frame = 0; frame < count; ++frame)
            engine::stage().frame();
    }

    static base::Ref<engine::Text> text(const QString& name) { return engine::findObject(name)->get<engine::Text>(); }
};

TEST_F(FrameworkWidgets, GameFontDrawsAsManyCharactersAsItHasSlots) {
    load(R"(Picture { id: a } Picture { id: b } Picture { id: c }
            GameFont {
                isShowPositive: true
                images: [a, b, c]
                font_sprites: ["font/positive", "font/negative", "word:1", "word:2", "word:3"]
            })");
    const auto font = engine::find<RW::GameFont>();
    EXPECT_EQ(font->value(), 0);
    // The sign takes the first of the three slots and leaves two for digits. So 1232 appears as
    // "+12", and value() reads back the 12 that is shown, not the number that was written.
    for (const auto& [written, shown, read] : {std::tuple{21, "+21", 21}, {-3, "-3", -3}, {1232, "+12", 12}}) {
        font->setValue(written);
        EXPECT_EQ(font->getStringBySpriteName(), shown);
        EXPECT_EQ(font->value(), read);
    }
    EXPECT_EQ(font->images[0]->sprite(), "font/positive");
}

TEST_F(FrameworkWidgets, OnEventTellsOfEachChangeOnce) {
    load(R"(TextWidget { id: watched; name: "watched" }
            SceneObject { id: mirror; name: "mirror"; active: false }
            OnEvent {
                observeObject: watched
                scene_onActive: Show { target: mirror }
                scene_onDeactive: Hide { target: mirror }
            })");
    const auto mirror = engine::findObject("mirror");
    // The mirror starts hidden while the watched text is visible, so finding it shown proves that
    // the initial state is told as well.
    frames();
    EXPECT_TRUE(mirror->isActive());
    text("watched")->hide();
    frames();
    EXPECT_FALSE(mirror->isActive());
    // The watched text stays hidden here. Were its state told on every frame instead of once for
    // each change, the mirror would be hidden again.
    mirror->show();
    frames();
    EXPECT_TRUE(mirror->isActive());
}

TEST_F(FrameworkWidgets, TheFirstRunLastsUntilItsFlagIsCleared) {
    // Each call builds the scene anew, so the flag must outlive the scene: loading alone does not
    // clear it, setFirstGame(false) does.
    const auto startsWithHint = [&] {
        load(R"(SceneObject { id: hint; name: "hint"; active: false }
                OnFirstGame { scene_onfirstGame: Show { target: hint } })");
        return engine::findObject("hint")->isActive();
    };
    EXPECT_TRUE(startsWithHint());
    EXPECT_TRUE(startsWithHint());
    engine::find<RW::OnFirstGame>()->setFirstGame(false);
    EXPECT_FALSE(startsWithHint());
}

TEST_F(FrameworkWidgets, TheBarFollowsItsTextsWithinTheTotal) {
    load(R"(Picture { id: fill } TextWidget { id: total } TextWidget { id: current }
            ProessBar { image: fill; total_txt: total; current_txt: current; isupdate: true })");
    const auto bar = engine::find<RW::ProessBar>();
    // The number is taken out of the text and held between 0 and the total: 10 of 50 fills 0.2,
    // and 80 is cut to 50 and fills 1. A total of 0 gives an empty bar, not a division by zero.
    for (const auto& [total, written, shown, fill] :
         {std::tuple{50, "已完成10个", "10", 0.2f}, {50, "80", "50", 1.f}, {0, "5", "0", 0.f}}) {
        bar->setTotal(total);
        bar->current_txt->setText(written);
        frames();
        EXPECT_EQ(bar->current_txt->text(), shown);
        EXPECT_FLOAT_EQ(bar->image->fillAmount(), fill);
    }
    bar->setTotal(50);
    bar->setCurrent(-3);
    EXPECT_EQ(bar->current(), 0);
}

TEST_F(FrameworkWidgets, SynchroTextJoinsTwoTextsEveryFrame) {
    // The pattern's first group takes the 12 out of "Lv12". The first method ignores the second
    // text.
    for (const auto& [method, joined] :
         {std::pair{"synchroFormat", "关羽"}, {"synchroFormat1", "关羽/12"}, {"synchroFormat3", "关羽 Lv12级"}}) {
        load(QByteArray(R"qml(
            TextWidget { id: first; text: "关羽" } TextWidget { id: second; text: "Lv12" }
            TextWidget {
                name: "joined"
                SynchroText {
                    id: sync; target: first; target2: second; target2_pattern: "v(\\d+)"; target2_i: 1
                    scene_onupdate: Call { target: sync; method: "METHOD" }
                }
            })qml")
                 .replace("METHOD", method));
        frames();
        EXPECT_EQ(text("joined")->text(), joined);
    }
}

TEST_F(FrameworkWidgets, AnAnimationLoopsOrHidesAtItsLastPicture) {
    for (const bool loops : {false, true}) {
        load(R"(Picture { sprite: "dice/1"; UIAnamtion { sprites: ["dice/1", "dice/2", "dice/3"] } })");
        const auto animation = engine::find<RW::UIAnamtion>();
        animation->isloop = loops;
        std::vector<int> changes;
        for (int frame = 1; frame <= 70; ++frame) {
            const int before = animation->frame();
            frames();
            if (animation->frame() != before)
                changes.push_back(frame);
        }
        // A picture lasts 21 frames. The changes at 22 and 43 reach the third picture; at 64 a
        // loop goes back to the first, while a single run hides its object and keeps its frame
        // number. Seventy frames end before the next change at 85.
        EXPECT_EQ(changes, loops ? (std::vector{22, 43, 64}) : (std::vector{22, 43}));
        EXPECT_EQ(animation->object().isActive(), loops);
    }
}

TEST_F(FrameworkWidgets, TheSpinnerTurnsAboutItsMiddle) {
    load("BusySpinner { active: true }");
    frames(15);
    const auto wheel = engine::find<HX::Loadshow>()->rotationer;
    // A quarter turn clockwise about the middle of a square 64 wide brings its top left corner
    // here. A turn about that corner would leave it in place.
    EXPECT_EQ(wheel->mapToItem(wheel->parentItem(), {0, 0}).toPoint(), QPoint(64, 0));
}

} // namespace
} // namespace test
