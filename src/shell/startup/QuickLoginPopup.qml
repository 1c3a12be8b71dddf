pragma ComponentBehavior: Bound
import Corvenna

// The developers' panel, which also holds the login scene's log.
PopupFrame {
    id: popup

    readonly property alias tools: tools
    readonly property alias log: log.log

    name: "quickLogin"
    title: "快速登录"
    startsWithScene: true

    TestServer { id: tools; btns: accounts; consol: log.log }
    SendMail { id: mailer }

    Heading { text: "测试帐号" }
    ScrollArea {
        Section {
            id: accounts

            Repeater {
                model: tools.accounts

                PlainButton {
                    id: button

                    required property string modelData

                    name: modelData
                    icon: "menu/lord"
                    Layout.fillWidth: true
                    actions: [Call { target: tools; method: "changeLogin"; argument: button }, Hide { target: popup }]
                }
            }
        }
    }
    Heading { text: "开发工具" }
    LogBox { id: log; lineCount: 4; implicitHeight: 112 }
    ButtonRow {
        PlainButton { text: "清除本机数据"; actions: Call { target: tools; method: "clear" } }
        PlainButton { text: "发送测试邮件"; actions: Call { target: mailer; method: "SendEmail" } }
    }
}
