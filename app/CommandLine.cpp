#include "app/CommandLine.h"

#include "app/WordsCommand.h"
#include "app/WordsDecoder.h"
#include "ui/LocaleSeparators.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QLocale>

#include <cstdio>
#include <exception>
#include <string>
#include <vector>

namespace tutarix {

namespace {

// The file descriptors of standard input and output, the same on every system.
constexpr int StandardInput = 0;
constexpr int StandardOutput = 1;

int usageError(const QString& message) {
    std::fprintf(stderr, "tutarix: %s\nTry 'tutarix --help' for more information.\n",
                 qPrintable(message));
    return WordsCommand::Trouble;
}

int convertWords(const QCommandLineParser& parser, bool ytl, bool cLocale) {
    const WordsDecoder decoder;
    if (!decoder.isValid()) {
        std::fputs("tutarix: this Qt has no Windows-1254 decoder for the words\n", stderr);
        return WordsCommand::Trouble;
    }
    // The window's separators, or a plain decimal point with no grouping.
    const Separators separators =
        cLocale ? Separators{".", ""} : LocaleSeparators(QLocale::system());
    WordsCommand command(ytl ? Currency::Ytl : Currency::Tl, separators, decoder, StandardOutput);
    const QStringList arguments = parser.positionalArguments();
    if (arguments.isEmpty())
        return command.convertInput(StandardInput);
    std::vector<std::string> amounts;
    for (const QString& argument : arguments)
        amounts.push_back(argument.toStdString());
    return command.convertArguments(amounts);
}

} // namespace

int RunCommandLine(int& argc, char** argv) {
    QCoreApplication application(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("tutarix"));
    QCoreApplication::setApplicationVersion(QStringLiteral(TUTARIX_VERSION));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Calculator for the Turkish lira change of 2005 (1 YTL = 1,000,000 TL).\n"
        "Without arguments it opens its window. With --words it writes, for each amount\n"
        "given or else for each line of standard input, one line of four columns apart\n"
        "by tabs: the TL amount, the YTL amount, the TL words and the YTL words."));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    const QCommandLineOption words(
        QStringLiteral("words"),
        QStringLiteral("Converts the amounts and writes their words (no window, no display)."));
    const QCommandLineOption tl(QStringLiteral("tl"),
                                QStringLiteral("The amounts are in TL (the default)."));
    const QCommandLineOption ytl(
        QStringLiteral("ytl"),
        QStringLiteral("The amounts are in YTL; each goes on rounded to two decimals."));
    const QCommandLineOption cLocale(
        QStringLiteral("c-locale"),
        QStringLiteral("Amounts have a decimal point and no grouping (1500000.5), whatever the "
                       "locale; the output too."));
    parser.addOptions({words, tl, ytl, cLocale});
    parser.addPositionalArgument(
        QStringLiteral("amounts"),
        QStringLiteral("Amounts to convert, with the locale's separators; none: one a line from "
                       "standard input. Put -- before a negative one."),
        QStringLiteral("[amounts...]"));

    if (!parser.parse(QCoreApplication::arguments()))
        return usageError(parser.errorText());
    if (parser.isSet(help) || parser.isSet(QStringLiteral("help-all")))
        parser.showHelp();
    if (parser.isSet(version))
        parser.showVersion();
    if (!parser.isSet(words)) {
        for (const QCommandLineOption& only : {tl, ytl, cLocale}) {
            if (parser.isSet(only))
                return usageError(QStringLiteral("--%1 goes with --words").arg(only.names()[0]));
        }
        return usageError(QStringLiteral("amounts are converted with --words"));
    }
    if (parser.isSet(tl) && parser.isSet(ytl))
        return usageError(QStringLiteral("--tl and --ytl exclude each other"));

    try {
        return convertWords(parser, parser.isSet(ytl), parser.isSet(cLocale));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "tutarix: %s\n", e.what());
        return WordsCommand::Trouble;
    }
}

} // namespace tutarix
