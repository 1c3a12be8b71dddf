import Corvenna

Panel {
    name: "MailManage"
    title: "邮件"

    MailManage { scrollPlane: mails }
    RecyclingList { id: mails; cell: MailRow {} emptyText: "暂无邮件" }
}
