#pragma once

// Qt Quick's accessibility (Qt 6.4) never reports a disabled item as disabled,
// and QML has no property for it. This installs an accessibility factory that
// wraps Qt Quick's own interface of each item: everything is Qt's, except that
// the state is disabled while the item is. Safe to call more than once; call
// after the QGuiApplication is made, so that it is asked before Qt Quick's.
void installAccessibleState();
