/*
 * Swaps in a console sink that fills a list, and puts the previous one back on destruction.
 */
#pragma once

#include "ConsoleLine.h"

#include <QStringList>

// Collects the console lines printed while it lives.
class ConsoleCapture
{
public:
    ConsoleCapture()
    {
        m_previous = setConsoleSink([this](const QString &line) { lines.append(line); });
    }
    ~ConsoleCapture() { setConsoleSink(std::move(m_previous)); }
    // The sink holds this object's address, so a copy must not exist.
    ConsoleCapture(const ConsoleCapture &) = delete;
    ConsoleCapture &operator=(const ConsoleCapture &) = delete;

    QStringList lines;

private:
    ConsoleSink m_previous;
};
