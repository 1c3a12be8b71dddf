#pragma once

#include "engine/Engine.h"

namespace HX {

/// A slot in which an egg hatches into a beast. It is bought once; the server counts the time down.
class FuhuaItem : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    /// In gold.
    SCENE_VALUE(int, lock_price)
    SCENE_REF(engine::Button, bg_img)
    SCENE_REF(engine::Button, lock_img)
    /// The egg.
    SCENE_REF(engine::Image, mythzb_img)
    SCENE_REF(engine::Text, content_txt)
    SCENE_REF(engine::Button, complete_btn)
    SCENE_REF(engine::Button, takbe_btn)
    Q_PROPERTY(int index READ index)
    Q_PROPERTY(int state READ state)
    Q_PROPERTY(int time READ time)
    Q_PROPERTY(bool isfuhua READ isfuhua)
    Q_PROPERTY(bool iscomplete READ iscomplete)

public:
    /// From 1 to 3.
    int index() const;
    /// Below 0 the slot is locked, at 0 it is empty, above 0 it holds an egg.
    int state() const;
    /// The seconds that the egg still needs.
    int time() const;
    /// Whether there is an egg, hatching or done.
    bool isfuhua() const;
    bool iscomplete() const;

public Q_SLOTS:
    void init();
    /// Draws the remaining time.
    void oneventstring();
    /// Shows the egg and the button that suit the state.
    void init_time();

private:
    void start() override;
    /// The one of the three that the object's name picks: any with a 1 in its name has the first, then a 2, then the
    /// third.
    int ofThisSlot(int first, int second, int third) const;
    void putEggIn();
    void offerToOpen();
    void offerToFinish();
};

} // namespace HX
