#include "shell/rw/UIControle.h"
#include "support/Network.h"
#include "tour/Tour.h"

namespace test {

/// The other legs show how each panel is reached; this one shows what each says to a player who has nothing yet.
TEST_F(Tour, NewPlayer) {
    startGame();
    logIn(server, standin::account::newcomer);
    HX::requests().createRole("初出茅庐", 1, 150, 300, 5, 5);
    settle();
    enterMainScene(standin::account::newcomer);
    for (const auto& panel : engine::find<RW::UIControle>()->uiItems) {
        open(panel->object().name());
        picture("new-" + panel->object().name());
    }
    wait(3); // the toasts that the panels above have raised
    tapMenu("主公");
    picture("new-beasts");
    for (const auto& [tab, name] : {std::pair{"融合", "fusion"}, {"孵化", "incubation"}, {"重生", "rebirth"}}) {
        tap(tab);
        picture(QString("new-beasts-") + name);
    }
}

} // namespace test
