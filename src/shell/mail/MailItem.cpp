/*
 * Fills one cell with the mail at its row and ties its button to that row.
 */
#include "shell/mail/MailItem.h"

#include "shell/Screen.h"
#include "shell/main/MainUIData.h"

namespace HX {

void MailItem::ScrollCellIndex(int row) {
    PATCHABLE(row);
    mail = account()->mails.at(row);
    title_txt->setText(mail.title);
    content_txt->setText(mail.content);
    valibtime_txt->setText("有效期：" + MainUIData::fromTimedelta(mail.valibDate).toString(u"yyyy-MM-dd"));
    // Replaces the earlier click, so a refilled cell asks only for its present row.
    select_btn->onClick.set([row] {
        requests().handle_mail(row);
        base::log::info(base::format("handle_mail:{0}", row));
    });
}

} // namespace HX

#include "moc_MailItem.cpp"
