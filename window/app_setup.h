#pragma once

class QApplication;

// Makes the toolkit speak Russian and find a face for the form's fonts, and
// names the desktop entry the program's windows belong to.
void prepareApplication(QApplication& app);
