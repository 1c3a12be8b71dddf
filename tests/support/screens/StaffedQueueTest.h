#pragma once

#include "army/generals/GeneralPicker.h"
#include "army/generals/Ku_bings.h"
#include "support/screens/ScreenTest.h"
#include "tables/Generals.h"

namespace test {

/// A test of a queue that generals are sent to.
/// The veteran has five queues of each kind: the first at work, the second done, the others empty.
class StaffedQueueTest : public ScreenTest {
protected:
    static QString nameOf(int general) { return Excel::Generals::row(general).name(); }

    static bool isOffered(int general) {
        return std::ranges::count(HX::generalPicker()->jldatas, general, &Veltor::bd::index) > 0;
    }

    /// Taps the picker's first row, and returns the number of the general in it.
    int pickFirst() {
        const int general = HX::generalPicker()->jldatas.at(0).index;
        tap(cell<engine::Button>(HX::generalPicker()->scrollPlane, 0));
        return general;
    }

    static std::string request(const QString& name, int queue, int general) {
        return base::format("{0}({1}, {2})", name, queue, general).toStdString();
    }
};

} // namespace test
