#pragma once

#include "engine/Engine.h"

namespace HX {

class BuduiItem;

/// The shared quantity picker: a whole number from 0 to a bound. It does not know what is being counted.
class NumSelect : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    /// Written by the caller's change handler.
    SCENE_REF(engine::Text, title_txt)
    SCENE_REF(engine::Text, num_txt)
    SCENE_REF(engine::Button, add_btn)
    SCENE_REF(engine::Button, sub_btn)
    SCENE_REF(engine::Button, enter_btn)
    /// Hidden at every opening; a caller that needs it shows it again.
    SCENE_REF(engine::Button, other_btn)
    SCENE_REF(engine::Slider, slider)
    SCRIPT_FIELD(int, maxNum)
    /// Hidden at every opening; a caller that picks for a general fills it, which shows it.
    SCENE_REF(HX::BuduiItem, buduiItem)
    Q_PROPERTY(int selectNum READ selectNum WRITE setSelectNum)

public:
    using EnterHandler = std::function<void(int number, QObject* selecter)>;
    using ChangeHandler = std::function<void(HX::NumSelect* picker, int number)>;

    /// Opens the picker at 0. `selectNumChanged` runs at once, and after every change; `selecter` is handed back.
    Q_INVOKABLE void numOf(EnterHandler onNumSelect, QObject* selecter, int maxnum, ChangeHandler selectNumChanged);

    int selectNum() const;
    /// Keeps the number within 0 and the bound, and moves the slider to it.
    void setSelectNum(int number);

    ChangeHandler onSelectNumChanged;

private:
    void start() override;
    void onsliderchange();
    void enter();
    void showNumber(int number);
    /// The number, and the steps up and down that it leaves.
    void showSteps(int number);
    /// Lets the number be confirmed, and tells the listener of changes.
    void offer(int number);

    EnterHandler _onNumSelect;
    base::Ref<QObject> _selecter;
};

} // namespace HX
