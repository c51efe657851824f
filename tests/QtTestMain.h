#pragma once

#include "ui/TApplication.h"

#include <QTest>

// Like QTEST_MAIN, with the program's own application object, so that errors escaping event
// handlers reach its error box (which the tests replace).
#define TUTARIX_QTEST_MAIN(TestClass)                                                              \
    int main(int argc, char** argv) {                                                              \
        tutarix::TApplication app(argc, argv);                                                     \
        app.setAttribute(Qt::AA_Use96Dpi, true);                                                   \
        TestClass test;                                                                            \
        QTEST_SET_MAIN_SOURCE_PATH                                                                 \
        return QTest::qExec(&test, argc, argv);                                                    \
    }
