/*
 * Holds the state behind a panel's controls and signals changes to whatever is bound to it. Most
 * setters return early when nothing changes, so a binding that writes the same value back causes
 * no further signal. The pop-up keeps titles and separators in one list but counts its selection
 * over the titles alone.
 */
#include "PreferencesControls.h"

#include <QVariantMap>

void TextFieldControl::setText(const QString &text)
{
    if (text == m_text)
        return;
    m_text = text;
    emit textChanged();
}

StepperControl::StepperControl(int minimum, int maximum, QObject *parent)
    : QObject(parent), m_minimum(minimum), m_maximum(maximum)
{
}

void StepperControl::setValue(int value)
{
    // Takes any value, even one outside minimum and maximum; clamping is left to the caller, and
    // setRange() does not adjust the value either.
    m_value = value;
    emit valueChanged();
}

void StepperControl::setRange(int minimum, int maximum)
{
    if (minimum == m_minimum && maximum == m_maximum)
        return;
    m_minimum = minimum;
    m_maximum = maximum;
    emit rangeChanged();
}

void StepperControl::setEnabled(bool enabled)
{
    if (enabled == m_enabled)
        return;
    m_enabled = enabled;
    emit enabledChanged();
}

void CheckBoxControl::setChecked(bool checked)
{
    if (checked == m_checked)
        return;
    m_checked = checked;
    emit checkedChanged();
}

void CheckBoxControl::setEnabled(bool enabled)
{
    if (enabled == m_enabled)
        return;
    m_enabled = enabled;
    emit enabledChanged();
}

PopUpControl::PopUpControl(std::function<QString(const QString &)> displayText, QObject *parent)
    : QObject(parent), m_displayText(std::move(displayText))
{
}

void PopUpControl::removeAllItems()
{
    m_items.clear();
    // Reset together with the items, before either signal, so a listener never sees an old index
    // against an empty list.
    m_selected = -1;
    emit entriesChanged();
    emit selectionChanged();
}

void PopUpControl::addItem(const QString &title)
{
    if (itemTitles().contains(title))
        return;
    m_items.append({title, false});
    emit entriesChanged();
}

void PopUpControl::addSeparator()
{
    m_items.append({QString(), true});
    emit entriesChanged();
}

QStringList PopUpControl::itemTitles() const
{
    QStringList titles;
    for (const Item &item : m_items) {
        if (!item.separator)
            titles.append(item.title);
    }
    return titles;
}

int PopUpControl::separatorCount() const
{
    return static_cast<int>(std::count_if(m_items.begin(), m_items.end(), [](const Item &i) { return i.separator; }));
}

bool PopUpControl::selectItemWithTitle(const QString &title)
{
    // The index comes from the titles without separators, to match entries(): with Kids, a
    // separator and Trip, Trip is 1, not 2. When nothing matches, the previous selection stays.
    const int index = static_cast<int>(itemTitles().indexOf(title));
    if (index < 0)
        return false;
    m_selected = index;
    emit selectionChanged();
    return true;
}

std::optional<QString> PopUpControl::selectedTitle() const
{
    const QStringList titles = itemTitles();
    if (m_selected < 0 || m_selected >= titles.size())
        return std::nullopt;
    return titles.at(m_selected);
}

QVariantList PopUpControl::entries() const
{
    QVariantList out;
    bool separatorPending = false;
    for (const Item &item : m_items) {
        if (item.separator) {
            // A separator is passed on as a flag on the next titled entry. Several in a row
            // therefore show as one, and one at the end of the list does not show.
            separatorPending = true;
            continue;
        }
        out.append(QVariantMap{{QStringLiteral("title"), item.title},
                               {QStringLiteral("text"), m_displayText ? m_displayText(item.title) : item.title},
                               {QStringLiteral("separatorAbove"), separatorPending}});
        separatorPending = false;
    }
    return out;
}

void PopUpControl::selectEntry(int index)
{
    // An index out of range, including -1, leaves the selection as it was.
    if (index < 0 || index >= itemTitles().size())
        return;
    m_selected = index;
    emit selectionChanged();
}
