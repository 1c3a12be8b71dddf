#pragma once

#include "engine/Engine.h"

namespace HX {

class Jiangku_buduiItem;

/// Holds one handler for a pick of a general. The screens that pick a general empty it.
class CallBack : public engine::Component {
    Q_OBJECT
    QML_ELEMENT

public:
    std::function<void(Jiangku_buduiItem* cell)> onjkselectcallback;
};

} // namespace HX
