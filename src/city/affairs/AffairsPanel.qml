import Corvenna

CityPanel {
    id: panel

    required property Comfirm_cacle_MSG confirmBox

    name: "NeizhengSkill"
    title: "内政"
    figureIcon: "menu/affairs"

    NeizhengSkill {
        zhanbei_liangshi: stockGrain.policy
        zhanbei_tiekuang: stockIron.policy
        zhanbei_jinqian: stockMoney.policy
        qianghua_zhaoJian: persuasion.policy
        qianghua_tiekuang: mining.policy
        qianghua_liangshi: harvest.policy
        upgrades_txt: panel.figure
        comfirm_Cacle_MSG: panel.confirmBox
    }
    ScrollArea {
        Note { text: "战备方针（三选一启用）" }
        PolicyRow { id: stockGrain; name: "policy_1"; picture: "policy/stock-grain" }
        PolicyRow { id: stockIron; name: "policy_2"; picture: "policy/stock-iron" }
        PolicyRow { id: stockMoney; name: "policy_3"; picture: "policy/stock-money" }
        Note { text: "强化方针（三选一启用）" }
        PolicyRow { id: persuasion; name: "policy_4"; picture: "policy/persuasion" }
        PolicyRow { id: mining; name: "policy_5"; picture: "policy/mining" }
        PolicyRow { id: harvest; name: "policy_6"; picture: "policy/harvest" }
    }
}
