import Corvenna

Panel {
    property alias announcement: mailBox.announcement_MSG

    name: "MailManage"
    title: "邮件"
    tabs: PlainButton { id: showAnnouncement; text: "公告"; icon: "menu/announcement" }

    MailManage { id: mailBox; scrollPlane: mails; announcement_btn: showAnnouncement }
    RecyclingList { id: mails; cell: MailRow {} emptyText: "暂无邮件" }
}
