import Corvenna

ListRow {
    CZComfirm { desc_txt: description; ok_btn: confirm; del_btn: remove }

    Paragraph { id: description; fontSize: Theme.noteSize }
    ColumnLayout {
        spacing: 0

        PlainButton { id: confirm; text: "确认" }
        PlainButton { id: remove; text: "删除" }
    }
}
