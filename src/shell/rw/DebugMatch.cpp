/*
 * Hands a caption's current text, a pattern and a group number to `Util::get` and logs the result.
 */
#include "shell/rw/DebugMatch.h"

#include "base/Log.h"
#include "shell/rw/Util.h"

namespace RW {

void DebugMatch::match() {
    PATCHABLE();
    base::log::info(Util::get(total_txt->text(), total_pattern, total_i));
}

} // namespace RW

#include "moc_DebugMatch.cpp"
