#pragma once

#include "army/campaigns/ZhanyiSet.h"

namespace HX {

/// The list of the elite campaigns.
class Spe_zhanyiSet : public HX::ZhanyiSet {
    Q_OBJECT
    QML_ELEMENT

private:
    void start() override;
};

} // namespace HX
