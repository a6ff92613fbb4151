#pragma once

class QObject;
class QWidget;

// Enter and the keypad's Enter press the focused push button under `root`, as
// Space does, as on the platform the form was designed for; no button is a
// default button, so Enter elsewhere still does what the focused widget does.
// Returns the event filter that does it, which `root` owns.
QObject* letEnterPressButtons(QWidget* root);
