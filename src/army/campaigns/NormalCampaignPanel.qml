import Corvenna

CampaignPanelFrame {
    id: panel
    name: "zhanyiSet"
    cell: CampaignRowFrame {
        id: row

        ZhanyiItem { portrait: row.boss; title_txt: row.title; content_txt: row.defenders; current_img: row.marker; select_btn: row.choose }
    }

    ZhanyiSet { zhanyiPlane: panel.list; nor_btn: panel.normalTab; spe_btn: panel.eliteTab }
}
