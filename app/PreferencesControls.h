#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <functional>
#include <optional>

// The state of the panel's controls, held by the controller so that its
// operations can be driven without a window. The QML panel binds its controls
// to these and writes user changes back before calling the controller's actions.

class TextFieldControl : public QObject
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
public:
    using QObject::QObject;
    QString text() const { return m_text; }
    void setText(const QString &text);

signals:
    void textChanged();

private:
    QString m_text;
};

class StepperControl : public QObject
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(int value READ value WRITE setValue NOTIFY valueChanged)
    Q_PROPERTY(int minimum READ minimum NOTIFY rangeChanged)
    Q_PROPERTY(int maximum READ maximum NOTIFY rangeChanged)
    Q_PROPERTY(bool enabled READ isEnabled NOTIFY enabledChanged)
public:
    StepperControl(int minimum, int maximum, QObject *parent = nullptr);
    int value() const { return m_value; }
    // Always announced, so that a control whose own value was pulled back is redrawn.
    void setValue(int value);
    int minimum() const { return m_minimum; }
    int maximum() const { return m_maximum; }
    void setRange(int minimum, int maximum);
    bool isEnabled() const { return m_enabled; }
    void setEnabled(bool enabled);

signals:
    void valueChanged();
    void rangeChanged();
    void enabledChanged();

private:
    int m_value = 0;
    int m_minimum;
    int m_maximum;
    bool m_enabled = true;
};

class CheckBoxControl : public QObject
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(bool checked READ isChecked WRITE setChecked NOTIFY checkedChanged)
    Q_PROPERTY(bool enabled READ isEnabled NOTIFY enabledChanged)
public:
    using QObject::QObject;
    bool isChecked() const { return m_checked; }
    void setChecked(bool checked);
    bool isEnabled() const { return m_enabled; }
    void setEnabled(bool enabled);

signals:
    void checkedChanged();
    void enabledChanged();

private:
    bool m_checked = false;
    bool m_enabled = true;
};

// A pop-up menu of titled entries and separators with one selected entry.
class PopUpControl : public QObject
{
    Q_OBJECT
    QML_ANONYMOUS
    // The selectable entries for the view: {title, text, separatorAbove}.
    Q_PROPERTY(QVariantList entries READ entries NOTIFY entriesChanged)
    // Index into entries; -1 when nothing is selected.
    Q_PROPERTY(int currentIndex READ currentIndex NOTIFY selectionChanged)
public:
    explicit PopUpControl(std::function<QString(const QString &)> displayText, QObject *parent = nullptr);

    void removeAllItems();
    // Does nothing when an entry of that title is already there.
    void addItem(const QString &title);
    void addSeparator();
    // Titles of the entries, separators left out.
    QStringList itemTitles() const;
    int separatorCount() const;
    // Selects the entry of that title; false when there is none.
    bool selectItemWithTitle(const QString &title);
    std::optional<QString> selectedTitle() const;

    QVariantList entries() const;
    int currentIndex() const { return m_selected; }
    // The user picked entries()[index].
    Q_INVOKABLE void selectEntry(int index);

signals:
    void entriesChanged();
    void selectionChanged();

private:
    struct Item
    {
        QString title;
        bool separator = false;
    };
    std::function<QString(const QString &)> m_displayText;
    QList<Item> m_items;
    int m_selected = -1; // index among the titled entries
};
