#pragma once

#include <QPoint>
#include <QString>

class QMainWindow;

// Clicks the top-level item `name` (an object name: N1, N2, ...) of the
// window's menu bar with the mouse; false when there is no such item.
bool clickMenuItem(const QMainWindow& window, const QString& name);

// The centre of a named control or menu item in the window's coordinates,
// or (-1, -1) when the window has none of that name.
QPoint centreOf(const QMainWindow& window, const QString& name);
