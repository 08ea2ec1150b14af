#pragma once

#include <QColor>
#include <QPalette>

// A dark palette as a desktop's dark theme hands it to the application; by
// default a plain dark one, or the colours of a particular theme.
struct DarkColours
{
    QColor window{40, 40, 42};
    QColor text{235, 235, 240};
    QColor base{28, 28, 30};
    QColor button{60, 60, 64};
    QColor highlight{10, 132, 255};
};

inline QPalette darkPalette(const DarkColours &colours = {})
{
    QPalette p;
    p.setColor(QPalette::Window, colours.window);
    p.setColor(QPalette::WindowText, colours.text);
    p.setColor(QPalette::Base, colours.base);
    p.setColor(QPalette::Text, colours.text);
    p.setColor(QPalette::Button, colours.button);
    p.setColor(QPalette::ButtonText, colours.text);
    p.setColor(QPalette::Highlight, colours.highlight);
    return p;
}
