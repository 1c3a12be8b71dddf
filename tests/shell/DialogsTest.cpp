/*
 * Drives the shell's dialogs with taps and slider moves and checks which callbacks run, when, and
 * with what values. The dialogs come from HX::hub() and are set up again for each question, so a
 * test can see what is left over from the previous use. Callbacks append to local lists, which are
 * compared at the end.
 */
#include "shell/dialogs/Confirm_msg.h"
#include "shell/dialogs/NumSelect.h"
#include "shell/main/MainUIData.h"
#include "support/screens/ScreenTest.h"

namespace test {
namespace {

using Dialogs = ScreenTest;

TEST_F(Dialogs, OkRunsOnlyTheLastQuestionsActionAndOnlyOnce) {
    QStringList done;
    HX::confirm("first", [&] { done << "first"; });
    HX::confirm("second", [&] { done << "second"; });
    // The position is taken while the button is on screen, so the second click lands on the same
    // spot after the dialog has closed.
    const QPoint ok = reach(*button("确定")).value();
    clickAt(ok);
    clickAt(ok);
    EXPECT_THAT(done, ElementsAre("second"));

    // The action asks a new question while the old one is being answered. Closing the old one must
    // not take the new one with it.
    HX::confirm("third", [&] { HX::confirm("fourth", [&] { done << "fourth"; }); });
    tap("确定");
    EXPECT_TRUE(shows("fourth"));
    tap("取消");
    EXPECT_FALSE(shows("fourth"));
    EXPECT_THAT(done, ElementsAre("second"));
}

TEST_F(Dialogs, ThreeWayDialogHidesBeforeGoingBackButAfterAChoice) {
    const auto dialog = HX::hub()->confirm_Msg_3;
    std::vector<bool> wasShown;
    // Records whether the dialog is still shown at the moment of the callback: hidden already for
    // going back, still shown for a choice.
    const auto note = [&] { wasShown.push_back(dialog->object().isActive()); };
    for (const char* caption : {"返回", "确定"}) {
        dialog->init("?");
        dialog->setBtnFalse(0, note);
        dialog->setBtncallback(2, "确定", note);
        EXPECT_FALSE(dialog->btn_2->isActive());
        tap(caption);
        EXPECT_FALSE(dialog->object().isActive());
    }
    EXPECT_THAT(wasShown, ElementsAre(false, true));
}

TEST_F(Dialogs, QuantityFollowsButtonsAndSliderWithinTheBound) {
    const auto picker = HX::hub()->numSelect;
    std::vector<int> changes, chosen;
    const auto openWith = [&](int bound) {
        picker->numOf([&](int number, QObject*) { chosen.push_back(number); }, nullptr, bound,
                      [&](HX::NumSelect*, int number) { changes.push_back(number); });
    };
    int heard = 0;
    picker->slider->onValueChanged.add([&] { ++heard; });
    openWith(7);
    // The quantity is still 0 here, and confirming it chooses nothing: the first entry in chosen
    // below is 7.
    tap(picker->enter_btn);
    tap(picker->add_btn);
    // 0.99 of 7 is 6.93, which is cut to 6.
    picker->slider->setValue(0.99f);
    EXPECT_THAT(changes, ElementsAre(0, 1, 6));
    slide(picker->slider, 1);
    EXPECT_FALSE(picker->add_btn->isInteractable());
    tap(picker->enter_btn);

    // A float cannot hold 16,777,219, which is 2^24 + 3, so the full slider has to yield the exact
    // bound and not a rounded product.
    openWith(16'777'219);
    slide(picker->slider, 1);
    tap(picker->enter_btn);
    EXPECT_THAT(chosen, ElementsAre(7, 16'777'219));

    EXPECT_EQ(heard, 0) << "a value written by the picker leaves only its own handler on the slider";

    openWith(-3);
    EXPECT_EQ(picker->selectNum(), -3);
    EXPECT_FALSE(picker->enter_btn->isInteractable());
    // Half of -3 is -1.5, which is cut towards zero to -1.
    slide(picker->slider, 0.5);
    EXPECT_EQ(picker->selectNum(), -1) << "the slider's share of a negative bound";
}

} // namespace
} // namespace test
