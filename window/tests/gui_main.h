#pragma once

#include "app_setup.h"

#include <QApplication>
#include <QTest>

// A test main that sets the application up as the program does.
#define GUI_TEST_MAIN(TestClass)                        \
    int main(int argc, char* argv[])                    \
    {                                                   \
        QApplication app(argc, argv);                   \
        prepareApplication(app);                      \
        TestClass test;                                 \
        return QTest::qExec(&test, argc, argv);         \
    }
