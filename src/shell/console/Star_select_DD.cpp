/*
 * Lists every general of the table in a dropdown, in the form that `ChongZhiServer::chosenNumber`
 * reads back, so the two must change together.
 */
#include "shell/console/Star_select_DD.h"

#include "army/troops/BuduiItem.h"
#include "shell/rw/Util.h"
#include "tables/Generals.h"

namespace HX {

void Star_select_DD::start() {
    PATCHABLE();
    const QString stars = RW::Util::numToChinese(star_level);
    QStringList options;
    // Generals are numbered from 1, hence the loop includes `rowCount()` itself.
    for (int number = 1; number <= Excel::Generals::rowCount(); ++number) {
        const Excel::GeneralRow& general = BuduiItem::rowDataOf(number);
        options << base::format("{0}星{1}:{2}", stars, general.number(), general.name());
    }
    dpn->setOptions(options);
    dpn->setValue(0);
}

} // namespace HX

#include "moc_Star_select_DD.cpp"
