#pragma once

class QApplication;

// Makes the toolkit speak Russian and find a face for the form's fonts.
void prepareApplication(QApplication& app);
