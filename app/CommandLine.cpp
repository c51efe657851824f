#include "app/CommandLine.h"

#include "app/CsvCommand.h"
#include "app/QuotedInput.h"
#include "app/RawIo.h"
#include "app/StandardStreams.h"
#include "app/WordsCommand.h"
#include "ui/support/LocaleSeparators.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QLocale>

#include <cerrno>
#include <cstdio>
#include <exception>
#include <optional>
#include <string>
#include <vector>

namespace tutarix {

namespace {

int UsageError(const std::string& message) {
    std::fprintf(stderr, "tutarix: %s\nTry 'tutarix --help' for more information.\n",
                 message.c_str());
    return WordsCommand::Trouble;
}

// The arguments exactly as given, one character for each byte. QCoreApplication decodes them as
// UTF-8, turning bytes that are not UTF-8 into U+FFFD, so that neither a message nor the reading
// could tell what was typed; the parser only compares the ASCII of option names, which is the
// same either way, and each text it hands back is turned into the very bytes again by Bytes().
QStringList ArgumentsAsGiven(int argc, char** argv) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLatin1(argv[i]));
    return arguments;
}

std::string Bytes(const QString& argument) {
    const QByteArray bytes = argument.toLatin1();
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

// Options that are not ours, each quoted as every text from the user is.
std::string UnknownOptions(const std::vector<std::string>& names) {
    if (names.size() == 1)
        return "Unknown option " + QuotedInput(names.front()) + ".";
    std::string list;
    for (const std::string& name : names)
        list += (list.empty() ? "" : ", ") + QuotedInput(name);
    return "Unknown options: " + list + ".";
}

// The parser's error; its others than unknown options (a value after an option that takes none)
// name only an option of ours.
std::string ParseError(const QCommandLineParser& parser) {
    std::vector<std::string> unknown;
    for (const QString& name : parser.unknownOptionNames())
        unknown.push_back(Bytes(name));
    return unknown.empty() ? Bytes(parser.errorText()) : UnknownOptions(unknown);
}

// The help or the version on standard output; a write that fails is an output error like any.
int Show(const StandardStreams& streams, const QString& text) {
    // A closed output may by now stand open on the null device, where a write succeeds. Without
    // this test the text would vanish and the status would be 0.
    if (streams.outputClosed()) {
        std::fputs("tutarix: cannot write the output: standard output is closed\n", stderr);
        return WordsCommand::Trouble;
    }
    const int error = rawio::WriteAll(StandardStreams::Output, text.toStdString());
    if (error == 0)
        return WordsCommand::Converted;
    // EPIPE means that the reader closed its end early, which needs no message; the status is
    // still 2.
    if (error != EPIPE)
        std::fprintf(stderr, "tutarix: cannot write the output: %s\n",
                     rawio::ErrorText(error).c_str());
    return WordsCommand::Trouble;
}

// How the amounts are read and written, from the options: the locale's separators, a decimal
// point with no grouping, or the decimal separator named and the other one for the thousands.
struct AmountForm {
    WordsCommand::Form form = WordsCommand::Form::Locale;
    Separators separators;
};

AmountForm FormOf(bool cLocale, const std::string& decimal) {
    if (cLocale)
        return {WordsCommand::Form::C, Separators{".", ""}};
    if (decimal == ",")
        return {WordsCommand::Form::Locale, Separators{",", "."}};
    if (decimal == ".")
        return {WordsCommand::Form::Locale, Separators{".", ","}};
    // The window's separators.
    return {WordsCommand::Form::Locale, LocaleSeparators(QLocale::system())};
}

int ConvertWords(const StandardStreams& streams, const QCommandLineParser& parser, bool ytl,
                 const AmountForm& form) {
    if (streams.outputClosed()) {
        std::fputs("tutarix: cannot write the output: standard output is closed\n", stderr);
        return WordsCommand::Trouble;
    }
    const QStringList arguments = parser.positionalArguments();
    if (arguments.isEmpty() && streams.inputClosed()) {
        std::fputs("tutarix: cannot read the input: standard input is closed\n", stderr);
        return WordsCommand::Trouble;
    }
    WordsCommand command(ytl ? Currency::Ytl : Currency::Tl, form.form, form.separators,
                         StandardStreams::Output);
    if (arguments.isEmpty())
        return command.convertInput(StandardStreams::Input);
    std::vector<std::string> amounts;
    for (const QString& argument : arguments)
        amounts.push_back(Bytes(argument));
    return command.convertArguments(amounts);
}

int ConvertCsv(const StandardStreams& streams, bool ytl, const AmountForm& form, char separator,
               const CsvCommand::Column& column) {
    if (streams.outputClosed()) {
        std::fputs("tutarix: cannot write the output: standard output is closed\n", stderr);
        return WordsCommand::Trouble;
    }
    if (streams.inputClosed()) {
        std::fputs("tutarix: cannot read the input: standard input is closed\n", stderr);
        return WordsCommand::Trouble;
    }
    CsvCommand command(ytl ? Currency::Ytl : Currency::Tl, form.form, form.separators, separator,
                       column, StandardStreams::Output);
    return command.convert(StandardStreams::Input);
}

// The separator that --separator names: a comma, a semicolon or a tab, written as it is or as
// "tab"; 0 for any other.
char SeparatorNamed(const std::string& value) {
    if (value == "," || value == ";" || value == "\t")
        return value.front();
    if (value == "tab")
        return '\t';
    return 0;
}

// The column that --column names: by its number from 1 where it is all digits, else by its
// header; nothing for a number out of range.
std::optional<CsvCommand::Column> ColumnNamed(const std::string& value) {
    CsvCommand::Column column;
    if (value.find_first_not_of("0123456789") != std::string::npos) {
        column.name = value;
        return column;
    }
    if (value.size() > 9 || std::stoul(value) == 0)
        return std::nullopt;
    column.number = std::stoul(value);
    return column;
}

// The first long option written with one dash ("-words"), which Qt's parser takes for the option
// itself; none where there is none. Here, as with getopt, one dash goes before one letter and
// two before a word: an option has one spelling, the one that the help shows.
std::optional<std::string> SingleDashWord(const QStringList& arguments) {
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        if (argument == QLatin1String("--"))
            break;
        if (argument.size() > 2 && argument.startsWith(u'-') && argument[1] != u'-')
            return Bytes(argument);
    }
    return std::nullopt;
}

} // namespace

int NoDisplay() {
    std::fputs("tutarix: there is no display to show the window on; tutarix --words converts "
               "amounts without one\n",
               stderr);
    return WordsCommand::Trouble;
}

int RunCommandLine(int argc, char** argv) {
    const StandardStreams streams = StandardStreams::hold();
    const QStringList arguments = ArgumentsAsGiven(argc, argv);
    // Qt is given the program's name alone: the help names it by that name rather than by the
    // path it was started from, and Qt takes none of the arguments for itself.
    int qtArgc = 1;
    char name[] = "tutarix";
    char* qtArgv[] = {name, nullptr};
    QCoreApplication application(qtArgc, qtArgv);
    QCoreApplication::setApplicationName(QStringLiteral("tutarix"));
    QCoreApplication::setApplicationVersion(QStringLiteral(TUTARIX_VERSION));

    QCommandLineParser parser;
    // "-platform" is one unknown option, not eight unknown letters.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(QStringLiteral(
        "Calculator for the Turkish lira change of 2005 (1 YTL = 1,000,000 TL).\n"
        "Without arguments it opens its window. With --words it writes, for each amount\n"
        "given or else for each line of standard input, one line of four columns apart\n"
        "by tabs: the TL amount, the YTL amount, the TL words and the YTL words. An amount\n"
        "that fails gives an empty line, so that the lines stay beside the input's.\n"
        "\n"
        "With --csv it reads standard input as CSV (RFC 4180) and writes every row again,\n"
        "its own columns as they were and then the columns TL, YTL, TL Yazıyla and\n"
        "YTL Yazıyla, in UTF-8 with the input's separator. A first row without amounts is\n"
        "the header. A row whose amount fails keeps its columns and gets empty cells.\n"
        "\n"
        "A thousands separator stands only between groups of three digits (1.500.000,25 in a\n"
        "Turkish locale, 1,500,000.25 in an English one). Blanks and tabs around an amount,\n"
        "a byte-order mark before the first line and Windows line ends are skipped; a blank\n"
        "line gives a blank line.\n"
        "\n"
        "Exit status: 0 all converted, 1 some amount failed (a message on standard error\n"
        "names its line, or its row and column), 2 an option, the input or the output\n"
        "failed."));
    // Only the options that work: no --help-all, since Qt's own options are not taken here.
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Shows this help and exits."));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     QStringLiteral("Shows the version and exits."));
    const QCommandLineOption words(
        QStringLiteral("words"),
        QStringLiteral("Converts the amounts and writes their words (no window, no display)."));
    const QCommandLineOption tl(QStringLiteral("tl"),
                                QStringLiteral("The amounts are in TL (the default)."));
    const QCommandLineOption ytl(
        QStringLiteral("ytl"),
        QStringLiteral("The amounts are in YTL, each rounded to two decimals, halves away from "
                       "zero (1,005 gives 1,01; the window refuses a third decimal typed)."));
    const QCommandLineOption cLocale(
        QStringLiteral("c-locale"),
        QStringLiteral("Amounts have a decimal point and no grouping (1500000.5), whatever the "
                       "locale; the output too."));
    const QCommandLineOption csv(
        QStringLiteral("csv"),
        QStringLiteral("Reads standard input as CSV and writes it again with the converted "
                       "columns after its own."));
    const QCommandLineOption separator(
        QStringLiteral("separator"),
        QStringLiteral("The CSV's separator: , ; or tab (default: the one the first row has)."),
        QStringLiteral("separator"));
    const QCommandLineOption column(
        QStringLiteral("column"),
        QStringLiteral("The CSV's column of amounts, by its header or its number from 1 "
                       "(default: the only column that holds amounts)."),
        QStringLiteral("column"));
    const QCommandLineOption decimal(
        QStringLiteral("decimal"),
        QStringLiteral("The amounts' decimal separator, , or . (the thousands separator is the "
                       "other), whatever the locale; the output too."),
        QStringLiteral("separator"));
    parser.addOptions({help, version, words, tl, ytl, cLocale, csv, separator, column, decimal});
    parser.addPositionalArgument(
        QStringLiteral("amounts"),
        QStringLiteral("Amounts to convert, with the locale's separators; none: one a line from "
                       "standard input. Put -- before a negative one."),
        QStringLiteral("[amounts...]"));

    if (!parser.parse(arguments))
        return UsageError(ParseError(parser));
    // After a parse without errors, whatever starts with one dash before "--" is an option.
    if (const std::optional<std::string> word = SingleDashWord(arguments))
        return UsageError(UnknownOptions({*word}));
    if (parser.isSet(help))
        return Show(streams, parser.helpText());
    if (parser.isSet(version))
        return Show(streams, QStringLiteral("tutarix %1\n").arg(QStringLiteral(TUTARIX_VERSION)));
    if (!parser.isSet(words)) {
        for (const QCommandLineOption& only : {tl, ytl, cLocale, csv, separator, column, decimal}) {
            if (parser.isSet(only))
                return UsageError("--" + only.names()[0].toStdString() + " goes with --words");
        }
        return UsageError("amounts are converted with --words");
    }
    if (parser.isSet(tl) && parser.isSet(ytl))
        return UsageError("--tl and --ytl exclude each other");
    if (parser.isSet(cLocale) && parser.isSet(decimal))
        return UsageError("--c-locale and --decimal exclude each other");
    for (const QCommandLineOption& only : {separator, column}) {
        if (parser.isSet(only) && !parser.isSet(csv))
            return UsageError("--" + only.names()[0].toStdString() + " goes with --csv");
    }
    if (parser.isSet(csv) && !parser.positionalArguments().isEmpty())
        return UsageError("--csv reads standard input, not amounts given");
    const std::string decimalValue = Bytes(parser.value(decimal));
    if (parser.isSet(decimal) && decimalValue != "," && decimalValue != ".")
        return UsageError("--decimal takes , or ., not " + QuotedInput(decimalValue));
    const AmountForm form = FormOf(parser.isSet(cLocale), decimalValue);

    try {
        if (parser.isSet(csv)) {
            const std::string separatorValue = Bytes(parser.value(separator));
            const char separatorChar = parser.isSet(separator) ? SeparatorNamed(separatorValue) : 0;
            if (parser.isSet(separator) && separatorChar == 0)
                return UsageError("--separator takes , ; or tab, not " +
                                  QuotedInput(separatorValue));
            const std::string columnValue = Bytes(parser.value(column));
            std::optional<CsvCommand::Column> columnNamed = CsvCommand::Column{};
            if (parser.isSet(column))
                columnNamed = ColumnNamed(columnValue);
            if (!columnNamed || (parser.isSet(column) && columnValue.empty()))
                return UsageError("--column takes a header or a number from 1, not " +
                                  QuotedInput(columnValue));
            return ConvertCsv(streams, parser.isSet(ytl), form, separatorChar, *columnNamed);
        }
        return ConvertWords(streams, parser, parser.isSet(ytl), form);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "tutarix: %s\n", e.what());
        return WordsCommand::Trouble;
    }
}

} // namespace tutarix
