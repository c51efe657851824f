#pragma once

#include "ui/accessibility/Accessibility.h"

#include <QApplication>
#include <QTest>

// Like QTEST_MAIN, with the layout's 96 dots per inch whatever the test machine's screen, and the
// controls' accessible interfaces installed as the program installs them at start-up.
#define TUTARIX_QTEST_MAIN(TestClass)                                                              \
    int main(int argc, char** argv) {                                                              \
        QApplication app(argc, argv);                                                              \
        app.setAttribute(Qt::AA_Use96Dpi, true);                                                   \
        tutarix::InstallAccessibleInterfaces();                                                    \
        TestClass test;                                                                            \
        QTEST_SET_MAIN_SOURCE_PATH                                                                 \
        return QTest::qExec(&test, argc, argv);                                                    \
    }
