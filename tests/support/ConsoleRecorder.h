#pragma once

#include "ConsoleLine.h"

#include <QStringList>

// Collects the diagnostic lines written while it lives, instead of printing them.
class ConsoleRecorder
{
public:
    ConsoleRecorder()
    {
        m_previous = setConsoleSink([this](const QString &line) { lines.append(line); });
    }
    ~ConsoleRecorder() { setConsoleSink(std::move(m_previous)); }
    ConsoleRecorder(const ConsoleRecorder &) = delete;
    ConsoleRecorder &operator=(const ConsoleRecorder &) = delete;

    QStringList lines;

private:
    ConsoleSink m_previous;
};
