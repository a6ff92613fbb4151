#pragma once

class QWidget;

// Enter and the keypad's Enter press the focused push button under `root`, as
// Space does, as on the platform the form was designed for; no button is a
// default button, so Enter elsewhere still does what the focused widget does.
void letEnterPressButtons(QWidget* root);
