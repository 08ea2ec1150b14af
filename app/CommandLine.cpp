/*
 * Turns the argument list into a Request, and a Request into printed text and an exit code. parse
 * sets aside the options Qt takes, along with their values, and gives the rest to
 * QCommandLineParser; the outcome becomes an action, a full-screen choice or a problem with its
 * subject. answer then picks the stream and the text for that action. The option objects at
 * namespace scope serve both parse and firstUnknown, so the two agree on which names are known.
 */
#include "CommandLine.h"

#include "Localization.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <array>

namespace CommandLine {

namespace {

// Names are stored without dashes, so one entry serves both -display and --display.
struct QtOption
{
    const char *name;
    const char *valueName; // nullptr: a switch
};

// What QCoreApplication, QGuiApplication and the xcb platform remove from
// argv in Qt 6.4, with one dash or two; -style and -qmljsdebugger also as name=value.
constexpr std::array<QtOption, 20> qtOptions{{
    {"platform", "platformName[:options]"},
    {"platformpluginpath", "path"},
    {"platformtheme", "theme"},
    {"plugin", "plugin"},
    {"qwindowgeometry", "geometry"},
    {"qwindowicon", "icon"},
    {"qwindowtitle", "title"},
    {"geometry", "geometry"},
    {"icon", "icon"},
    {"title", "title"},
    {"session", "session"},
    {"style", "style"},
    {"qmljsdebugger", "arguments"},
    {"display", "display"},
    {"name", "name"},
    {"visual", "id"},
    {"reverse", nullptr},
    {"testability", nullptr},
    {"nograb", nullptr},
    {"dograb", nullptr},
}};

// Finds the entry whose name equals the whole argument after its dashes, or nullptr. A value
// joined with = makes the comparison fail: -style=x leaves "style=x", which is why parse also asks
// isQtOptionWithValueInside. A bare -- leaves an empty name and matches nothing.
const QtOption *qtOption(const QString &argument)
{
    if (!argument.startsWith(u'-') || argument.size() < 2)
        return nullptr;
    QStringView name = QStringView(argument).mid(argument.startsWith(QLatin1String("--")) ? 2 : 1);
    for (const QtOption &option : qtOptions) {
        if (name == QLatin1String(option.name))
            return &option;
    }
    return nullptr;
}

// Other options do not pass in the joined form: --platform=x stays among the game's arguments and
// ends as an unknown option.
bool isQtOptionWithValueInside(const QString &argument)
{
    for (const char *prefix : {"-style=", "--style=", "-qmljsdebugger=", "--qmljsdebugger="}) {
        if (argument.startsWith(QLatin1String(prefix)))
            return true;
    }
    return false;
}

const QCommandLineOption helpOption(QStringList{QStringLiteral("h"), QStringLiteral("help")});
const QCommandLineOption helpAllOption(QStringLiteral("help-all"));
const QCommandLineOption versionOption(QStringList{QStringLiteral("v"), QStringLiteral("version")});
const QCommandLineOption fullScreenOption(QStringLiteral("fullscreen"));
const QCommandLineOption windowedOption(QStringLiteral("windowed"));

// The first argument that names none of the game's options, as typed.
QString firstUnknown(const QStringList &arguments)
{
    // The parser reports unknown names without their dashes and values, so the arguments are
    // scanned again to quote the user's own spelling. The list must hold the same options that
    // parse registers.
    const QList<QCommandLineOption> known{helpOption, helpAllOption, versionOption, fullScreenOption, windowedOption};
    for (const QString &argument : arguments) {
        // What follows -- is positional, never an option.
        if (argument == QLatin1String("--"))
            break;
        if (!argument.startsWith(u'-') || argument.size() < 2)
            continue;
        QString name = argument.mid(argument.startsWith(QLatin1String("--")) ? 2 : 1);
        // Only the part before = is compared, while the whole argument is returned: --foo=1 is
        // looked up as "foo" and reported as --foo=1.
        name = name.section(u'=', 0, 0);
        bool found = false;
        for (const QCommandLineOption &option : known)
            found = found || option.names().contains(name);
        if (!found)
            return argument;
    }
    return QString();
}

// Indented options with their descriptions, wrapped to 79 columns.
QString optionTable(const QList<std::pair<QString, QString>> &rows)
{
    qsizetype width = 0;
    for (const auto &row : rows)
        width = std::max(width, row.first.size());
    // Two spaces before the names and two after the longest one. With "-v, --version" as the
    // longest, width is 13, indent 17 and room 62, which together fill the 79 columns. The minimum
    // of 30 keeps very long names from squeezing the descriptions, at the price of wider lines.
    const qsizetype indent = 2 + width + 2;
    const qsizetype room = std::max<qsizetype>(79 - indent, 30);
    QString text;
    for (const auto &[names, description] : rows) {
        QString line = QStringLiteral("  ") + names.leftJustified(width + 2);
        // Counts description characters on the current line, without the indent.
        qsizetype used = 0;
        for (const QString &word : description.split(u' ', Qt::SkipEmptyParts)) {
            // With room 62 and 58 used, a word of 4 needs 63 and moves to the next line. A word
            // longer than room still gets a line to itself, because nothing breaks while used is
            // 0.
            if (used > 0 && used + 1 + word.size() > room) {
                text += line + u'\n';
                line = QString(indent, u' ');
                used = 0;
            }
            if (used > 0) {
                line += u' ';
                ++used;
            }
            line += word;
            used += word.size();
        }
        text += line + u'\n';
    }
    return text;
}

// Fills lines up to 79 characters without an indent; the result ends in a newline even for an
// empty paragraph.
QString wrapped(const QString &paragraph)
{
    QString text;
    QString line;
    for (const QString &word : paragraph.split(u' ', Qt::SkipEmptyParts)) {
        if (!line.isEmpty() && line.size() + 1 + word.size() > 79) {
            text += line + u'\n';
            line.clear();
        }
        line += (line.isEmpty() ? QString() : QStringLiteral(" ")) + word;
    }
    return text + line + u'\n';
}

// Converts to the locale's encoding for the terminal, and flushes so the text is out before the
// caller goes on or exits.
void print(FILE *stream, const QString &text)
{
    std::fputs(text.toLocal8Bit().constData(), stream);
    std::fflush(stream);
}

} // namespace

// Without options the Request keeps its defaults: launch, and follow the stored setting. A Qt
// option lacking its value returns at once, ahead of any other mistake or a --help on the same
// line.
Request parse(const QStringList &arguments)
{
    Request request;
    // Qt's own options (and their values) are Qt's business; the rest is ours.
    QStringList ours;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString &argument = arguments.at(i);
        // The program's name is kept unexamined, since the parser skips the first entry of its
        // list.
        if (i == 0) {
            ours.append(argument);
            continue;
        }
        // The -- is passed on with the rest, so the parser takes what follows as positional: after
        // it, even -platform is reported as an unexpected argument.
        if (argument == QLatin1String("--")) {
            ours.append(arguments.mid(i));
            break;
        }
        if (isQtOptionWithValueInside(argument))
            continue;
        if (const QtOption *option = qtOption(argument)) {
            if (option->valueName) {
                if (i + 1 >= arguments.size()) {
                    request.action = Action::Error;
                    request.problem = Problem::MissingValue;
                    request.subject = argument;
                    return request;
                }
                // The next argument is the value whatever it looks like: in "-platform
                // --fullscreen" the second word is consumed and asks for no full screen.
                ++i;
            }
            continue;
        }
        ours.append(argument);
    }

    QCommandLineParser parser;
    // Makes -fullscreen mean --fullscreen instead of a run of one-letter options.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.addOptions({helpOption, helpAllOption, versionOption, fullScreenOption, windowedOption});
    // parse() only reports failure; process() would print its own message and end the program.
    // Stray positional arguments do not count as failure, hence the separate test below.
    const bool parsed = parser.parse(ours);
    if (!parsed || !parser.positionalArguments().isEmpty()) {
        request.action = Action::Error;
        if (!parser.unknownOptionNames().isEmpty()) {
            request.problem = Problem::UnknownOption;
            request.subject = firstUnknown(ours.mid(1));
        } else if (!parsed) {
            // A switch given a value, as in --fullscreen=yes.
            request.problem = Problem::UnexpectedValue;
            // No name is unknown here and none of the five options takes a value, so the first
            // dashed argument with = is the one refused.
            for (const QString &argument : ours.mid(1)) {
                if (argument.startsWith(u'-') && argument.contains(u'=')) {
                    request.subject = argument;
                    break;
                }
            }
        } else {
            request.problem = Problem::UnexpectedArgument;
            request.subject = parser.positionalArguments().constFirst();
        }
        return request;
    }
    // The order sets the precedence: help wins over version, and both win over the conflict, so
    // --help with --fullscreen and --windowed still prints the help.
    if (parser.isSet(helpAllOption)) {
        request.action = Action::HelpAll;
    } else if (parser.isSet(helpOption)) {
        request.action = Action::Help;
    } else if (parser.isSet(versionOption)) {
        request.action = Action::Version;
    } else if (parser.isSet(fullScreenOption) && parser.isSet(windowedOption)) {
        request.action = Action::Error;
        request.problem = Problem::Conflict;
    } else if (parser.isSet(fullScreenOption)) {
        request.fullScreen = true;
    } else if (parser.isSet(windowedOption)) {
        request.fullScreen = false;
    }
    return request;
}

QString helpText(const QString &program, bool withQtOptions)
{
    QString text = Localization::format("cli_usage", {program}) + u'\n';
    text += Localization::text("cli_description") + QStringLiteral("\n\n");
    text += Localization::text("cli_options") + u'\n';
    text += optionTable({
        {QStringLiteral("-h, --help"), Localization::text("cli_option_help")},
        {QStringLiteral("--help-all"), Localization::text("cli_option_help_all")},
        {QStringLiteral("-v, --version"), Localization::text("cli_option_version")},
        {QStringLiteral("--fullscreen"), Localization::text("cli_option_fullscreen")},
        {QStringLiteral("--windowed"), Localization::text("cli_option_windowed")},
    });
    text += u'\n' + wrapped(Localization::text("cli_running_note"));
    if (withQtOptions) {
        text += u'\n' + Localization::text("cli_qt_options") + u'\n';
        // Shown with one dash and in table order, values in angle brackets: "-display <display>",
        // but plain "-reverse".
        for (const QtOption &option : qtOptions) {
            text += QStringLiteral("  -") + QLatin1String(option.name);
            if (option.valueName)
                text += QStringLiteral(" <") + QLatin1String(option.valueName) + u'>';
            text += u'\n';
        }
    }
    return text;
}

QString versionText()
{
    // VENDRALO_VERSION has to be a string literal, because it is joined to its neighbours at
    // compile time.
    return QStringLiteral("Vendralo " VENDRALO_VERSION "\n");
}

// Gives the problem's message and a line pointing to the help, or an empty string when there is no
// problem. A conflict concerns two options, so its message uses no subject.
QString errorText(const QString &program, const Request &request)
{
    QString message;
    switch (request.problem) {
    case Problem::UnknownOption:
        message = Localization::format("cli_unknown_option", {program, request.subject});
        break;
    case Problem::UnexpectedArgument:
        message = Localization::format("cli_unexpected_argument", {program, request.subject});
        break;
    case Problem::UnexpectedValue:
        message = Localization::format("cli_unexpected_value", {program, request.subject});
        break;
    case Problem::MissingValue:
        message = Localization::format("cli_missing_value", {program, request.subject});
        break;
    case Problem::Conflict:
        message = Localization::format("cli_conflicting_options", {program});
        break;
    case Problem::None:
        return QString();
    }
    return message + u'\n' + Localization::format("cli_try_help", {program}) + u'\n';
}

// A launch prints nothing and returns 0, just as answered help does, so the caller has to tell
// them apart by the action and not by the exit code.
int answer(const Request &request, const QString &program, FILE *out, FILE *err)
{
    switch (request.action) {
    case Action::Help:
    case Action::HelpAll:
        print(out, helpText(program, request.action == Action::HelpAll));
        return 0;
    case Action::Version:
        print(out, versionText());
        return 0;
    case Action::Error:
        print(err, errorText(program, request));
        return 2;
    case Action::Launch:
        break;
    }
    return 0;
}

} // namespace CommandLine
