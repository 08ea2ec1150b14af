#pragma once

#include <QString>
#include <QStringList>
#include <cstdio>
#include <optional>

// The game's own options. The command line is read before there is an
// application object, so that --help, --version and a mistake are answered
// without a display and without knocking on a running game. The options Qt
// itself takes (-platform, -display ...) are set aside here and left in argv
// for QGuiApplication, which removes them when it is made.
namespace CommandLine {

enum class Action { Launch, Help, HelpAll, Version, Error };
enum class Problem { None, UnknownOption, UnexpectedArgument, UnexpectedValue, MissingValue, Conflict };

struct Request
{
    Action action = Action::Launch;
    // For this launch only: true with --fullscreen, false with --windowed,
    // empty to follow the stored setting.
    std::optional<bool> fullScreen;
    Problem problem = Problem::None;
    QString subject; // the argument the problem is about, as typed
};

// arguments as the program got them, the program's name first.
Request parse(const QStringList &arguments);

// The texts, in the language of the installed translation tables.
QString helpText(const QString &program, bool withQtOptions);
QString versionText();
QString errorText(const QString &program, const Request &request);

// Prints what the request asks for (help and version to out, an error to err)
// and returns the exit code: 0, or 2 for a command line the game does not take.
int answer(const Request &request, const QString &program, FILE *out, FILE *err);

} // namespace CommandLine
