#pragma once

#include <QByteArray>
#include <QImage>
#include <QProcess>
#include <QString>
#include <QStringList>

namespace tutarix::test {

// What poppler's tools read from a PDF, as a user's viewer or search would find it. Each gives
// an empty result when its tool does not run (scripts/setup.sh installs poppler-utils).
class PdfTools {
public:
    // The text of the page with its runs of blanks and line breaks made single blanks, so that
    // wrapped words read on.
    static QString text(const QString& pdf) {
        return QString::fromUtf8(run("pdftotext", {"-layout", "-enc", "UTF-8", pdf, "-"}))
            .simplified();
    }

    static QString info(const QString& pdf) { return QString::fromUtf8(run("pdfinfo", {pdf})); }
    static QString fonts(const QString& pdf) { return QString::fromUtf8(run("pdffonts", {pdf})); }

    // The first page as pdftoppm renders it at `dpi`, through a PNG file in `folder`.
    static QImage page(const QString& pdf, int dpi, const QString& folder) {
        const QString png = folder + "/page";
        run("pdftoppm", {"-r", QString::number(dpi), "-png", "-singlefile", pdf, png});
        return QImage(png + ".png");
    }

private:
    static QByteArray run(const QString& tool, const QStringList& arguments) {
        QProcess process;
        process.start(tool, arguments);
        if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit ||
            process.exitCode() != 0) {
            qWarning("%s did not run: %s", qPrintable(tool),
                     process.readAllStandardError().constData());
            return {};
        }
        return process.readAllStandardOutput();
    }
};

} // namespace tutarix::test
