/*
 * Shows one entry of the player's `hall_mails` and answers it by its position there, so a cell is
 * right only as long as the list keeps its order; `ChongZhiServer::on_hall_mailsChanged` refills
 * the list for that reason.
 */
#include "shell/console/CZComfirm.h"

#include "base/Clock.h"
#include "shell/Screen.h"
#include "shell/main/MainUIData.h"

namespace HX {
namespace {

// The values are sent to the server: 0 deletes, 1 confirms.
enum Verdict { Delete, Confirm };

} // namespace

void CZComfirm::ScrollCellIndex(int idx) {
    PATCHABLE(idx);
    const Veltor::hall_mail& recharge = account()->hall_mails.at(idx);
    const int time = recharge.mail.valibDate;
    desc_txt->setText(base::format("序号{5}---(操作ID:{0} \t 充值ID:{1})\n{2} \n 充值时间({3}) \n 谷歌UTC时间({4})",
                                   recharge.senderID, recharge.receiveID, recharge.mail.content,
                                   MainUIData::fromTimedelta(time),
                                   MainUIData::fromTimedelta(time - base::clock::gameZoneOffsetSeconds), idx + 1));
    // Set rather than added, as a cell can be filled again for another index. Index 0 is shown as
    // 1 but sent as 0.
    del_btn->onClick.set([idx] { requests().handle_hall_mails(idx, Delete); });
    ok_btn->onClick.set([idx] { requests().handle_hall_mails(idx, Confirm); });
}

} // namespace HX

#include "moc_CZComfirm.cpp"
