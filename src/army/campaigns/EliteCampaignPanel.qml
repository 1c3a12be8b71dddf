import Corvenna

CampaignPanelFrame {
    id: panel
    name: "spe_zhanyiSet"
    isElite: true
    cell: CampaignRowFrame {
        id: row

        Spe_ZhanyiItem { portrait: row.boss; title_txt: row.title; content_txt: row.defenders; current_img: row.marker; select_btn: row.choose }
    }

    Spe_zhanyiSet { zhanyiPlane: panel.list; nor_btn: panel.normalTab; spe_btn: panel.eliteTab }
}
