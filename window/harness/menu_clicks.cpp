/*
 * Finds menu bar items by object name, to click them with the mouse or to tell where they lie in
 * the window.
 */
#include "menu_clicks.h"

#include <QAction>
#include <QMainWindow>
#include <QMenuBar>
#include <QTest>

namespace {

QAction* menuItem(const QMainWindow& window, const QString& name)
{
    auto* action = window.findChild<QAction*>(name);
    // findChild searches the whole window, so an action of that name outside the menu bar is
    // turned away here.
    return action && window.menuBar()->actions().contains(action) ? action : nullptr;
}

} // namespace

bool clickMenuItem(const QMainWindow& window, const QString& name)
{
    QAction* action = menuItem(window, name);
    if (!action)
        return false;
    QMenuBar* bar = window.menuBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(action).center());
    return true;
}

QPoint centreOf(const QMainWindow& window, const QString& name)
{
    // A menu item is an action without a widget, so its place comes from the bar.
    if (QAction* action = menuItem(window, name)) {
        QMenuBar* bar = window.menuBar();
        return bar->mapTo(&window, bar->actionGeometry(action).center());
    }
    if (auto* widget = window.findChild<QWidget*>(name))
        return widget->mapTo(&window, widget->rect().center());
    return {-1, -1};
}
