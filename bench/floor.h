#pragma once

// The floor: the program's window with its menu, panels, controls and static
// texts, and nothing of the program behind them. The cost of the toolkit itself.
#include "app_setup.h"
#include "design_properties.h"
#include "ui_floor_form.h"

#include <QMainWindow>

struct Floor {
    Floor()
    {
        ui.setupUi(&window);
        applyDesignPropertiesBelow(ui.Panel1);
        window.move(window.property("designedPosition").toPoint());
        window.show();
    }

    QMainWindow window;
    Ui::TForm1 ui;
};
