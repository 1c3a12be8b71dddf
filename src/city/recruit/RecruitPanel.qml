import Corvenna

Panel {
    name: "zhaojiangManage"
    title: "招将"

    ZhaojiangPlane { id: draws; btn_1: common.paid; btn_1_free: common.free; btn_2: fine.paid; btn_2_free: fine.free }

    Picture { sprite: "decor/recruit"; implicitHeight: 285; Layout.fillWidth: true }
    RowLayout {
        spacing: Theme.gap

        RecruitCard {
            id: common
            screen: draws
            method: "choujiang_1"
            title: "张榜招贤"
            icon: "seal:贤:3"
            yields: "三至四星武将一名"
            currency: "resource/silver"
            price: "100"
        }
        RecruitCard { id: fine; screen: draws; method: "choujiang_2"; title: "登门求将"; icon: "seal:将:4"; yields: "四至五星武将一名"; price: "100" }
        RecruitCard { screen: draws; method: "choujiang_3"; title: "群英来投"; icon: "seal:英:5"; yields: "四至五星武将十名"; price: "900" }
    }
}
