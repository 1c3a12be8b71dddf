/*
 * Draws and shows a new player's name, talents and three starting generals, then asks the server
 * to create the role. Three buttons each draw one part anew, and start presses them once for a
 * first set. The name and the talents live only in their widgets, from which create reads them
 * back; the generals' numbers are kept in fields. After the request, create opens the loading
 * panel and starts loading the main scene.
 */
#include "shell/startup/CreateRoleManage.h"

#include "army/troops/BuduiItem.h"
#include "shell/Game.h"
#include "shell/Screen.h"
#include "shell/rw/Util.h"
#include "shell/startup/LoadManage.h"
#include "tables/Generals.h"
#include "tables/RoleNames.h"

namespace HX {
namespace {

using RW::Util;

constexpr int talentLimit = 100;
constexpr int mostTalentsInAll = 120;
// The labels serve as search patterns in the caption, so they must match its text exactly and hold
// no special pattern characters.
constexpr char affairsLabel[] = "内政:";
constexpr char warLabel[] = "军事:";

// Takes only starters with exactly baseStar stars, so the table needs at least one for each of 3,
// 4 and 5.
int drawStarter(int baseStar) {
    std::vector<int> candidates;
    for (const Excel::GeneralRow& general : Excel::Generals::rows()) {
        if (general.canBeStarter() && general.baseStar() == baseStar)
            candidates.push_back(general.number());
    }
    return Util::ramdonInList(candidates);
}

} // namespace

void CreateRoleManage::start() {
    PATCHABLE();
    playerNmae_btn->onClick.add(this, &CreateRoleManage::drawName);
    pro_btn->onClick.add(this, &CreateRoleManage::drawTalents);
    jiangling_btn->onClick.add(this, &CreateRoleManage::drawGenerals);
    OK_btn->onClick.add(this, &CreateRoleManage::create);
    // This follows the adding of the handlers, or these presses would draw nothing.
    for (const auto& button : {playerNmae_btn, pro_btn, jiangling_btn})
        button->onClick.invoke();
}

void CreateRoleManage::drawName() {
    const QString surname = Util::ramdonInList(Excel::RoleNames::surnames());
    setPlayerName(surname + Util::ramdonInList(Excel::RoleNames::givenNames()));
}

// Each draw is 0 to 99. After 80 and 70 the war talent becomes min(120 - 80, 70) = 40; after 30
// and 70 both stay. The cut cannot make it negative, as it leaves at least 120 - 99 = 21.
void CreateRoleManage::drawTalents() {
    setNeizheng(Util::ramdon(0, talentLimit));
    setJunshi(Util::ramdon(0, talentLimit));
    // The war talent gives way, as the caption reads it back.
    setJunshi(std::min(mostTalentsInAll - neizheng(), junshi()));
}

void CreateRoleManage::drawGenerals() {
    setJiangling_1_index(drawStarter(3));
    setJiangling_2_index(drawStarter(4));
    setJiangling_3_index(drawStarter(5));
}

void CreateRoleManage::create() {
    // Blanks are trimmed only for this test; the name is sent as typed.
    if (playerName().trimmed().isEmpty())
        return;
    requests().createRole(playerName(), jiangling_1_index(), jiangling_2_index(), jiangling_3_index(), neizheng(),
                          junshi());
    openPanel("loading");
    const auto loading = engine::find<LoadManage>();
    loading->startTask(loading->loadScene(shell::Game::MainScene));
}

QString CreateRoleManage::playerName() const {
    PATCHABLE_R(QString);
    return playerNmae_txt->text();
}

void CreateRoleManage::setPlayerName(const QString& name) {
    PATCHABLE(name);
    playerNmae_txt->setText(name);
}

int CreateRoleManage::jiangling_1_index() const {
    PATCHABLE_R(int);
    return _jiangling_1_index;
}

void CreateRoleManage::setJiangling_1_index(int general) {
    PATCHABLE(general);
    _jiangling_1_index = general;
    showGeneral(general, *jiangling_1_name_txt, *jiangling_1_logo_img);
}

int CreateRoleManage::jiangling_2_index() const {
    PATCHABLE_R(int);
    return _jiangling_2_index;
}

void CreateRoleManage::setJiangling_2_index(int general) {
    PATCHABLE(general);
    _jiangling_2_index = general;
    showGeneral(general, *jiangling_2_name_txt, *jiangling_2_logo_img);
}

int CreateRoleManage::jiangling_3_index() const {
    PATCHABLE_R(int);
    return _jiangling_3_index;
}

void CreateRoleManage::setJiangling_3_index(int general) {
    PATCHABLE(general);
    _jiangling_3_index = general;
    showGeneral(general, *jiangling_3_name_txt, *jiangling_3_logo_img);
}

void CreateRoleManage::showGeneral(int general, engine::Text& name, engine::Image& logo) const {
    name.setText(Excel::Generals::row(general).name());
    // bingzhongOfIndex counts from 1 and logos from 0, so a result of 1 shows logos[0].
    logo.setSprite(base::at(logos, BuduiItem::bingzhongOfIndex(general) - 1));
}

int CreateRoleManage::neizheng() const {
    PATCHABLE_R(int);
    return talent(affairsLabel);
}

void CreateRoleManage::setNeizheng(int points) {
    PATCHABLE(points);
    setTalent(affairsLabel, points);
}

int CreateRoleManage::junshi() const {
    PATCHABLE_R(int);
    return talent(warLabel);
}

void CreateRoleManage::setJunshi(int points) {
    PATCHABLE(points);
    setTalent(warLabel, points);
}

int CreateRoleManage::talent(const QString& label) const {
    // Group 1 is the digits alone: "内政:80" gives 80. Without the label the text found is empty,
    // and parsing it throws.
    return base::parseInt(Util::get(neizheng_junshi_txt->text(), label + R"((\d+))", 1));
}

void CreateRoleManage::setTalent(const QString& label, int points) {
    const QString caption = neizheng_junshi_txt->text();
    // The label is part of the match, so it is written back: 45 turns "内政:80" into "内政:45".
    neizheng_junshi_txt->setText(Util::set(caption, label + R"(\d+)", 0, label + base::toText(points)));
}

} // namespace HX

#include "moc_CreateRoleManage.cpp"
