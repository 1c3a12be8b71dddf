#pragma once

#include "support/screens/ScreenTest.h"

namespace test {

/// A leg of the tour, `corvenna-tour OUTDIR`: it reaches panels and popups by tapping, and takes a picture of each.
/// The tour fails on any logged error and, when it is run whole, on any panel or popup that no picture shows.
class Tour : public GameTest {
protected:
    /// Writes OUTDIR/<name>.png, and says which texts in it are elided.
    void picture(const QString& name);
};

} // namespace test
