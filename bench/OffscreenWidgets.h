#pragma once

#include "ui/controls/AppFonts.h"

#include <QApplication>
#include <QTest>
#include <QWidget>

#include <benchmark/benchmark.h>

// Widgets measured on the offscreen platform, so that no display is needed and nothing reaches
// a screen.

// Shows `window` as the active window, which a keyboard event needs to reach its focus widget.
inline void ShowActive(QWidget& window) {
    window.show();
    QApplication::setActiveWindow(&window);
    if (!QTest::qWaitForWindowActive(&window))
        qFatal("the window did not become active");
}

// Lets `window` settle, then stops its painting: nothing is painted or counted as painting
// while measuring.
inline void StopPainting(QWidget& window) {
    QCoreApplication::processEvents();
    window.setUpdatesEnabled(false);
}

// The benchmarks' main: the application with the program's faces, then the benchmarks that the
// arguments select.
inline int RunOffscreenBenchmarks(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    tutarix::AppFonts::registerBundledFaces();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
