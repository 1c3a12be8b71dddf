/*
 * Sends a test mail with a picture attached, from the password-reset account to itself.
 */
#include "shell/startup/SendMail.h"

#include "base/Log.h"
#include "base/Text.h"
#include "platform/Smtp.h"

#include <QFile>

namespace HX {

void SendMail::SendEmail() {
    PATCHABLE();
    QFile picture("screen.png");
    // Opened before the mail is put together, so an unreadable picture ends the check with an
    // error and nothing is sent.
    if (!picture.open(QIODevice::ReadOnly))
        throw base::Error(base::format("{0} cannot be read: {1}", picture.fileName(), picture.errorString()));
    const platform::Config::MailAccount& sender = platform::config().mail.resetSender;
    platform::smtp::send({.sender = sender,
                          .recipients = {sender.address},
                          .subject = "Test Mail",
                          .body = "This mail tests the sending of mail.",
                          .attachments = {{picture.fileName(), picture.readAll()}}});
    base::log::info("success");
}

} // namespace HX

#include "moc_SendMail.cpp"
