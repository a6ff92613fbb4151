// Renders the program's window to a PNG so anyone can look at it without a
// desktop:  QT_QPA_PLATFORM=offscreen render_window out.png [menu item]...
// Each further argument is the object name of a menu item to click first.
//
// With --where NAME..., prints instead "NAME X Y" for the centre of each named
// control or menu item in the window's coordinates, so that a test can click
// them from outside the program.
#include "app_setup.h"
#include "shown_form.h"

#include <QAction>
#include <QApplication>
#include <QMenuBar>

#include <cstdio>

QPoint Centre(const TForm1& form, const QMenuBar* bar, const QString& name)
{
    if (auto* action = form.findChild<QAction*>(name); action && bar)
        return bar->mapTo(&form, bar->actionGeometry(action).center());
    if (auto* widget = form.findChild<QWidget*>(name))
        return widget->mapTo(&form, widget->rect().center());
    return {-1, -1};
}

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    PrepareApplication(app);
    const QStringList args = QApplication::arguments();
    if (args.size() < 2) {
        std::fprintf(stderr, "usage: render_window OUT.png [MENU_ITEM]... | render_window --where NAME...\n");
        return 2;
    }

    ShownForm shown;
    if (!shown.Show())
        return 1;
    const TForm1& form = shown.form;
    auto* bar = form.findChild<QMenuBar*>();
    if (args[1] == "--where") {
        for (const QString& name : args.mid(2)) {
            const QPoint centre = Centre(form, bar, name);
            std::printf("%s %d %d\n", qPrintable(name), centre.x(), centre.y());
        }
        return 0;
    }
    for (const QString& item : args.mid(2)) {
        auto* action = form.findChild<QAction*>(item);
        if (!bar || !action) {
            std::fprintf(stderr, "no menu item %s\n", qPrintable(item));
            return 2;
        }
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(action).center());
    }
    return shown.form.grab().save(args[1]) ? 0 : 1;
}
