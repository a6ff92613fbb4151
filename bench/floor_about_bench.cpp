// Run under callgrind with --collect-atstart=no: counts the floor's first
// switch to the about panel, the toolkit's share of the program's.
#include "floor.h"
#include "menu_clicks.h"

#include <QApplication>
#include <QTest>

#include <valgrind/callgrind.h>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    prepareApplication(app);
    Floor floor;
    Ui::TForm1& ui = floor.ui;
    QObject::connect(ui.N2, &QAction::triggered, [&ui] {
        applyDesignPropertiesBelow(ui.Panel4);
        ui.Panel1->hide();
        ui.Panel4->show();
    });
    if (!QTest::qWaitForWindowExposed(&floor.window))
        return 1;

    CALLGRIND_TOGGLE_COLLECT;
    clickMenuItem(floor.window, "N2");
    QApplication::processEvents(); // the about panel painted
    CALLGRIND_TOGGLE_COLLECT;
    CALLGRIND_DUMP_STATS_AT("first switch to the about panel");
    return ui.Panel4->isVisible() ? 0 : 1;
}
